// The layout check: one game per screen and language, each in a child process with a fresh data
// folder, its faults printed one a line.
#include "app/LayoutCheck.h"

#include "app/CommandLine.h"
#include "app/GameComponents.h"
#include "app/LayoutInspector.h"
#include "app/LayoutTour.h"
#include "platform/backend/sdl/SdlApp.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/Device.h"
#include "platform/core/Engine.h"
#include "platform/sdk/ads/HouseAdNetwork.h"
#include "platform/sdk/analytics/LocalAnalyticsSdk.h"
#include "platform/storage/DataFiles.h"
#include "platform/storage/PreferenceStore.h"
#include "play/Manager.h"
#include "state/PlayerComfort.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

namespace pw {

namespace {

// Turns the arguments into a list of screens and languages, forks a child for each pair and builds
// the summary from the exit codes: 0 fits, 1 faults, 3 could not be checked. In the child, check()
// sets up the process-wide services, loads the first scene and lets LayoutTour walk the game; at
// each state the tour reports, LayoutInspector's faults are added to one vector. Those faults are
// printed through the child's own std::cout, while the parent writes to the streams it was given.
constexpr int kUsage = 64;

// %g drops trailing zeros, so 2.75 stays "2.75" and 47.0 becomes "47".
std::string ratioText(float r) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%g", r);
    return buf;
}

// A data folder of its own for one game, removed with it.
class ScratchFolder {
public:
    // mkdtemp fills in the X's of the pattern itself, so pattern holds the real name afterwards.
    // On failure path_ stays empty, which is how check() learns of it.
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "peekword-layout-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    ~ScratchFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    // A copy would remove the same folder while the other object still names it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace

std::string LayoutCheck::Screen::label() const {
    std::string out = std::to_string(width) + "x" + std::to_string(height);
    if (ratio != 1.0f) out.append("@").append(ratioText(ratio));
    if (!(safeArea == Insets{}))
        out += " safe " + ratioText(safeArea.left) + "," + ratioText(safeArea.top) + "," + ratioText(safeArea.right) +
               "," + ratioText(safeArea.bottom);
    return out;
}

std::vector<LayoutCheck::Screen> LayoutCheck::defaultScreens() {
    const std::pair<int, int> sizes[] = {{390, 844}, {360, 640}, {412, 915}, {430, 932}, {1080, 2340},
                                         {768, 1024}, {1024, 768}, {844, 390}, {540, 960}};
    std::vector<Screen> out;
    for (auto [w, h] : sizes) {
        Screen s;
        s.width = w;
        s.height = h;
        // 1080 / 2.75 is about 393 CSS pixels across, close to the 390 of the first size.
        s.ratio = w == 1080 ? 2.75f : 1.0f;
        out.push_back(s);
    }
    return out;
}

const std::vector<std::string>& LayoutCheck::languages() {
    static const std::vector<std::string> names{"English", "Norwegian"};
    return names;
}

bool LayoutCheck::parseScreen(const std::string& text, Screen& screen) {
    // Without an '@' this is npos: substr then takes the whole text, and the return below stops
    // before at + 1 is used. After a false the screen may be half filled, so callers drop it.
    const size_t at = text.find('@');
    if (!CommandLine::parseWindow(text.substr(0, at), screen.width, screen.height)) return false;
    screen.ratio = 1.0f;
    return at == std::string::npos || CommandLine::parsePixelRatio(text.substr(at + 1), screen.ratio);
}

bool LayoutCheck::check(const Screen& screen, const std::string& language, const std::string& resourcesDir,
                        std::vector<LayoutFault>& faults, std::string& error, const std::string& screenshots,
                        bool largeText) {
    ScratchFolder data;
    if (data.path().empty()) {
        error = "no temporary data folder";
        return false;
    }
    Log::setQuiet(true);
    DataFiles::setDirectory(data.path());
    PreferenceStore prefs(data.path());
    PreferenceStore::setCurrent(&prefs);
    LocalAnalyticsSdk analytics;
    AnalyticsSdk::setCurrent(&analytics);
    Random::InitState(1);
    Manager::shuffleSeed = 1;
    SdlApp app;
    SdlAppConfig config;
    config.resourcesDir = resourcesDir;
    config.headless = true;
    config.width = screen.width;
    config.height = screen.height;
    config.pixelRatio = screen.ratio;
    config.safeArea = screen.safeArea;
    if (!app.init(config, error)) return false;
    Device::setSystemLanguageOverride(language);
    prefs.SetString("localization", language);
    prefs.SetInt(PlayerComfort::kTextSizeKey, largeText ? 1 : 0);
    registerGameComponents();
    HouseAdOptions ads;
    ads.loadDelay = 0.1f;
    AdvertisingSdk::install(std::make_shared<HouseAdNetwork>(ads));
    if (!app.engine().loadSceneNow("Loading", &error)) return false;
    const std::string where = screen.label() + " " + language + (largeText ? " large text" : "") + ": ";
    LayoutInspector inspector(app.engine(), app.renderer());
    LayoutTour tour(app, [&](const std::string& state) {
        for (LayoutFault& f : inspector.inspect(where + state)) faults.push_back(std::move(f));
        if (screenshots.empty()) return;
        std::string file = screen.label() + "-" + language + (largeText ? "-large" : "") + "-" + state + ".png";
        for (char& ch : file)
            if (ch == ' ' || ch == ',' || ch == '@') ch = '_';
        app.renderer().saveScreenshot((std::filesystem::path(screenshots) / file).string());
    });
    const bool toured = tour.run(error);
    if (!toured) error = where + error;
    AdvertisingSdk::install(nullptr);
    AnalyticsSdk::setCurrent(nullptr);
    PreferenceStore::setCurrent(nullptr);
    return toured;
}

int LayoutCheck::run(const std::vector<std::string>& args, const std::string& resourcesDir, std::ostream& out,
                     std::ostream& err) {
    std::vector<Screen> screens;
    std::vector<std::string> langs;
    Insets safe;
    std::string screenshots;
    bool largeText = false;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--window" && hasValue) {
            Screen s;
            if (!parseScreen(args[++i], s)) {
                err << "check-layout: '" << args[i] << "' is not WIDTHxHEIGHT or WIDTHxHEIGHT@RATIO\n";
                return kUsage;
            }
            screens.push_back(s);
        } else if (a == "--screenshots" && hasValue) {
            screenshots = args[++i];
            std::error_code ec;
            std::filesystem::create_directories(screenshots, ec);
        } else if (a == "--text" && hasValue && (args[i + 1] == "normal" || args[i + 1] == "large")) {
            largeText = args[++i] == "large";
        } else if (a == "--lang" && hasValue) {
            langs.push_back(args[++i]);
        } else if (a == "--safe-area" && hasValue) {
            if (!CommandLine::parseInsets(args[++i], safe)) {
                err << "check-layout: '" << args[i] << "' is not LEFT,TOP,RIGHT,BOTTOM in CSS pixels\n";
                return kUsage;
            }
        } else {
            err << "usage: peekword check-layout [--window WxH[@RATIO]]... [--lang NAME] [--safe-area L,T,R,B] "
                   "[--screenshots DIR] [--text normal|large]\n";
            return kUsage;
        }
    }
    if (screens.empty()) screens = defaultScreens();
    if (langs.empty()) langs = languages();
    for (Screen& s : screens) s.safeArea = safe;
    int faults = 0;
    int failures = 0;
    for (const Screen& screen : screens) {
        for (const std::string& lang : langs) {
            out.flush();
            err.flush();
            std::fflush(nullptr);
            const pid_t child = fork();
            if (child < 0) {
                err << "check-layout: cannot start a check\n";
                return 1;
            }
            if (child == 0) {
                std::vector<LayoutFault> found;
                std::string error;
                const bool ok = check(screen, lang, resourcesDir, found, error, screenshots, largeText);
                for (const LayoutFault& f : found) std::cout << f.text() << "\n";
                if (!ok) std::cout << screen.label() << " " << lang << " | - | the check could not go on | " << error
                                   << "\n";
                std::cout.flush();
                std::_Exit(!ok ? 3 : found.empty() ? 0 : 1);
            }
            int status = 0;
            waitpid(child, &status, 0);
            const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 3;
            if (code == 3) ++failures;
            else if (code != 0) ++faults;
            out << screen.label() << " " << lang << (largeText ? " large text" : "") << ": " << (code == 0 ? "fits" : code == 3 ? "not checked" : "faults")
                << "\n";
        }
    }
    if (faults == 0 && failures == 0) {
        out << "every screen fits\n";
        return 0;
    }
    out << faults << " screen(s) with faults, " << failures << " not checked\n";
    return 1;
}

} // namespace pw
