// The SDL system side: language codes to English names, the language override and the system's.
#include "platform/backend/sdl/SdlSystem.h"
#include "platform/base/Log.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

namespace pw {
namespace {

TEST(SdlSystem, LanguageCodesMapToEnglishNames) {
    struct Case {
        const char* code;
        const char* name;
    };
    const Case cases[] = {
        {"en", "English"},     {"en_US", "English"},   {"EN-gb", "English"}, {"nb", "Norwegian"},
        {"nn", "Norwegian"},   {"no", "Norwegian"},    {"nb_NO.UTF-8", "Norwegian"}, {"sv", "Swedish"},
        {"da", "Danish"},      {"de", "German"},       {"pt-BR", "Portuguese"}, {"fi", "Finnish"},
        {"xx", "Unknown"},     {"", "Unknown"},        {"C", "Unknown"},     {"english", "Unknown"},
    };
    for (const Case& c : cases) EXPECT_EQ(SdlSystem::languageName(c.code), c.name) << c.code;
}

// Sets an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = std::string(old);
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SdlSystem, SystemLanguageFollowsTheLocale) {
    ScopedEnv language("LANGUAGE", "nb_NO:en_US");
    ScopedEnv lang("LANG", "nb_NO.UTF-8");
    ScopedEnv all("LC_ALL", "nb_NO.UTF-8");
    SdlSystem system;
    EXPECT_EQ(system.systemLanguage(), "Norwegian");
    ScopedEnv language2("LANGUAGE", "de_DE");
    ScopedEnv lang2("LANG", "de_DE.UTF-8");
    ScopedEnv all2("LC_ALL", "de_DE.UTF-8");
    EXPECT_EQ(system.systemLanguage(), "German");
}

TEST(SdlSystem, AddressSchemes) {
    struct Case {
        const char* url;
        const char* scheme;
    };
    const Case cases[] = {{"market://details?id=org.peekword.game", "market"}, {"HTTPS://example.org", "https"},
                          {"file:///tmp/policy.html", "file"}, {"itms-apps://x", "itms-apps"},
                          {"no scheme", ""}, {"://x", ""}, {"1ab://x", ""}, {"", ""}, {"a b://x", ""}};
    for (const Case& c : cases) EXPECT_EQ(SdlSystem::schemeOf(c.url), c.scheme) << c.url;
    EXPECT_FALSE(SdlSystem::needsRegisteredHandler("https"));
    EXPECT_FALSE(SdlSystem::needsRegisteredHandler("file"));
    EXPECT_TRUE(SdlSystem::needsRegisteredHandler("market"));
}

// A desktop whose xdg-mime knows the given handler for every scheme (none when empty) and whose
// xdg-open writes the address it was given to a file.
class FakeDesktop {
public:
    explicit FakeDesktop(const std::string& handler)
        : path_("PATH", (dir_.path() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin")).c_str()) {
        script("xdg-mime", handler.empty() ? "exit 0" : "echo " + handler);
        script("xdg-open", "printf '%s' \"$1\" > '" + opened() + ".part' && mv '" + opened() + ".part' '" + opened() + "'");
    }
    std::string opened() const { return dir_.file("opened"); }
    // The address xdg-open was given, waiting a moment for it (SDL does not wait for the opener).
    std::string waitForOpened() const {
        for (int i = 0; i < 200 && !std::filesystem::exists(opened()); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(opened());
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    void script(const std::string& name, const std::string& body) {
        const std::string file = dir_.file(name);
        std::ofstream(file) << "#!/bin/sh\n" << body << "\n";
        std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    }
    test::TempDir dir_;
    ScopedEnv path_;
};

TEST(SdlSystem, AStoreAddressWithoutAnApplicationForItIsLoggedAndNothingOpens) {
    FakeDesktop desktop("");
    SdlSystem system;
    Log::Capture capture;
    EXPECT_FALSE(system.openURL("market://details?id=org.peekword.game"));
    EXPECT_TRUE(capture.contains("No application on this system opens market: addresses"));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(std::filesystem::exists(desktop.opened())) << "no other opener was tried";
    EXPECT_FALSE(system.openURL("not an address"));
}

TEST(SdlSystem, AddressesWithAnApplicationGoToTheSystemOpener) {
    {
        FakeDesktop desktop("store.desktop");
        SdlSystem system;
        EXPECT_TRUE(system.openURL("market://details?id=org.peekword.game"));
        EXPECT_EQ(desktop.waitForOpened(), "market://details?id=org.peekword.game");
    }
    FakeDesktop web("");
    SdlSystem system;
    EXPECT_TRUE(system.openURL("https://example.org/policy")) << "web addresses need no registered handler";
    EXPECT_EQ(web.waitForOpened(), "https://example.org/policy");
}

} // namespace
} // namespace pw
