// The tool commands of the program.
#include "app/Tools.h"

#include "app/AnalyticsStore.h"
#include "app/AnalyticsSummary.h"
#include "app/LayoutCheck.h"
#include "localization/LocalizationManager.h"
#include "platform/base/Random.h"
#include "platform/core/Engine.h"
#include "platform/sdk/analytics/AnalyticsService.h"
#include "platform/storage/PreferenceStore.h"
#include "state/ContentCheck.h"
#include "state/DailyCalendar.h"
#include "state/DailyPicture.h"
#include "state/GameGlobalManger.h"
#include "state/LevelData.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>

namespace pw {

namespace {

// Carries out the program's tool commands, which print a result or change a file and end without
// starting the game. The first word picks one handler, and the handler tells its forms apart by
// word count and second word, so a form that fits none ends in the usage text and 64. Handlers
// keep nothing between calls: each opens the store or files it needs, writes results to out and
// messages to err, and returns the exit code, with 0 for success.
constexpr int kUsage = 64;
// Returned by save when the input yields no level record, to set it apart from 1, which save write
// gives when a file cannot be read or written.
constexpr int kNoRecord = 2;

int usage(std::ostream& err, const std::string& what) {
    err << "usage: peekword " << what << "\n";
    return kUsage;
}

// Indents by two spaces and leaves non-ASCII letters as UTF-8. The replace handler puts U+FFFD in
// place of invalid UTF-8, where the library's default would throw in the middle of a tool command.
std::string dumpJson(const nlohmann::ordered_json& j) {
    return j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

// Looks at the first word only, after the empty test that makes args[0] valid. "prefs" with wrong
// words after it is still a tool command and gets the usage text instead of starting the game.
bool Tools::isToolCommand(const std::vector<std::string>& args) {
    return !args.empty() && (args[0] == "prefs" || args[0] == "save" || args[0] == "levels" ||
                              args[0] == "analytics" || args[0] == "check-layout" ||
                              args[0] == "daily");
}

int Tools::run(const std::vector<std::string>& args, const std::string& dataDir, const std::string& resourcesDir,
               std::ostream& out, std::ostream& err) {
    if (!isToolCommand(args)) return -1;
    if (args[0] == "prefs") return prefs(args, dataDir, out, err);
    if (args[0] == "save") return save(args, out, err);
    if (args[0] == "analytics") return analytics(args, dataDir, out, err);
    if (args[0] == "check-layout") return LayoutCheck::run(args, resourcesDir, out, err);
    if (args[0] == "daily") return daily(args, dataDir, resourcesDir, out, err);
    // Reached by elimination, as "levels" is the one accepted word without a test above. A word
    // added to isToolCommand needs its own branch here, or it would run levels.
    return levels(args, resourcesDir, out, err);
}

int Tools::prefs(const std::vector<std::string>& args, const std::string& dataDir, std::ostream& out,
                 std::ostream& err) {
    if (args.size() == 2 && args[1] == "dump") {
        PreferenceStore store(dataDir);
        // Tested before the dump, so that a folder without a store that can be opened gives exit
        // code 1 and not JSON.
        if (!store.isPersistent()) {
            err << "prefs dump: no preference store can be opened in " << dataDir << "\n";
            return 1;
        }
        out << dumpJson(store.toJson()) << "\n";
        return 0;
    }
    // The value is exactly one word, args[4]; text with spaces must arrive as a single quoted
    // argument or the count no longer matches.
    if (args.size() == 5 && args[1] == "set") {
        PreferenceStore store(dataDir);
        std::string error;
        if (!store.setFromText(args[2], args[3], args[4], &error)) {
            err << "prefs set " << args[2] << ": " << error << "\n";
            return 1;
        }
        return 0;
    }
    return usage(err, "prefs dump | prefs set KEY int|float|string VALUE");
}

int Tools::analytics(const std::vector<std::string>& args, const std::string& dataDir, std::ostream& out,
                     std::ostream& err) {
    if (args.size() != 1) return analyticsFromStore(args, out, err);
    const std::string path = dataDir + "/" + AnalyticsService::kFileName;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        err << "no analytics file at " << path << "\n";
        return 1;
    }
    out << path << ": ";
    AnalyticsSummary::read(in).print(out);
    return 0;
}

int Tools::analyticsFromStore(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const char* kWords = "analytics [--data-dir DIR] | analytics --from STORE_URL [--install ID] [--plot FILE.svg]";
    std::string from, install, plot;
    for (size_t i = 1; i < args.size(); ++i) {
        std::string* field = args[i] == "--from" ? &from : args[i] == "--install" ? &install : args[i] == "--plot" ? &plot : nullptr;
        if (!field || i + 1 >= args.size() || args[i + 1].empty() || !field->empty()) return usage(err, kWords);
        *field = args[++i];
    }
    if (from.empty()) return usage(err, kWords);
    if (!install.empty() && !AnalyticsStore::validInstall(install)) {
        err << "'" << install << "' is not an install id (letters, digits, - and _)\n";
        return kUsage;
    }
    std::map<std::string, std::vector<std::string>> lines;
    std::string error;
    if (!AnalyticsStore::read(from, install, lines, &error)) {
        err << "cannot read the store: " << error << "\n";
        return 1;
    }
    const AnalyticsStore store(lines);
    out << "the store" << (install.empty() ? "" : ", install " + install) << ": ";
    store.print(out);
    if (!plot.empty()) {
        std::ofstream file(plot, std::ios::binary | std::ios::trunc);
        file << store.plot();
        if (!file.flush()) {
            err << "cannot write " << plot << "\n";
            return 1;
        }
        out << "\nThe picture: " << plot << "\n";
    }
    return 0;
}

int Tools::save(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() == 3 && args[1] == "dump") {
        std::string why;
        auto record = LevelData::readFile(args[2], &why);
        if (!record) {
            err << args[2] << " holds no usable level record: " << why << "\n";
            return kNoRecord;
        }
        out << dumpJson(record->toJson()) << "\n";
        return 0;
    }
    if (args.size() == 4 && args[1] == "write") {
        const std::string& source = args[2];
        std::string text;
        // The source takes three forms, told apart by its first character: {"a":1} is parsed as it
        // stands, while [1] is opened as a file name. A file whose name starts with a brace or a
        // space needs a prefix such as ./ to be read as a file.
        if (source == "-") {
            text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        } else if (!source.empty() && (source[0] == '{' || source[0] == ' ' || source[0] == '\n')) {
            text = source;
        } else {
            std::ifstream in(source, std::ios::binary);
            if (!in) {
                err << "cannot read " << source << "\n";
                return 1;
            }
            text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        // With exceptions turned off, bad JSON comes back as a discarded value, which must be
        // tested before any use. The target file is not touched until the text has parsed and made
        // a record.
        nlohmann::ordered_json doc = nlohmann::ordered_json::parse(text, nullptr, false);
        if (doc.is_discarded()) {
            err << source << ": not valid JSON\n";
            return kNoRecord;
        }
        std::string why;
        auto record = LevelData::fromJson(doc, &why);
        if (!record) {
            err << source << " does not describe a level record: " << why << "\n";
            return kNoRecord;
        }
        std::string error;
        if (!record->writeFileAtomic(args[3], &error)) {
            err << "cannot write " << args[3] << ": " << error << "\n";
            return 1;
        }
        return 0;
    }
    return usage(err, "save dump FILE | save write JSON FILE");
}

int Tools::levels(const std::vector<std::string>& args, const std::string& resourcesDir, std::ostream& out,
                  std::ostream& err) {
    if (args.size() == 1) {
        // The answers of every shipped language, in the order of the alphabet table.
        std::vector<std::pair<std::string, nlohmann::json>> tables;
        for (const auto& [lang, alphabet] : ContentCheck::alphabets()) {
            std::ifstream in(resourcesDir + "/Localizations/" + lang + ".json", std::ios::binary);
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
            // A language file that is missing or malformed becomes an empty object, so its column
            // stays in place and shows MISSINGTEXT in each row.
            tables.emplace_back(lang, doc.is_object() ? doc : nlohmann::json::object());
        }
        const auto all = ContentCheck::levels(resourcesDir);
        for (const auto& lv : all) {
            out << lv.combined << "\t" << lv.key;
            for (const auto& [lang, table] : tables) {
                auto it = table.find(lv.key);
                out << "\t" << (it != table.end() && it->is_string() ? it->get<std::string>() : std::string("MISSINGTEXT"));
            }
            out << "\n";
        }
        // The total goes to err, which leaves only tab-separated rows in out.
        err << all.size() << " levels\n";
        return 0;
    }
    if (args.size() == 2 && args[1] == "--check") {
        int count = 0;
        const auto problems = ContentCheck::run(resourcesDir, &count);
        for (const std::string& p : problems) out << p << "\n";
        if (!problems.empty()) {
            err << "levels --check: " << problems.size() << " problem(s)\n";
            return 1;
        }
        out << "levels --check: " << count << " levels OK\n";
        return 0;
    }
    if ((args.size() == 2 || args.size() == 4) && args[1] == "make-list") {
        if (args.size() == 4) {
            uint32_t seed = 0;
            const std::string& s = args[3];
            // The number must fill the whole word and fit 32 bits: "12x" stops at the x, "-1" has
            // no digits to start from, and "4294967296" is out of range, so each of them ends in
            // the usage text.
            auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), seed);
            if (args[2] != "--seed" || ec != std::errc() || p != s.data() + s.size())
                return usage(err, "levels make-list [--seed N]");
            // Has to come before the list is made, since seeding afterwards could not affect it.
            Random::InitState(seed);
        }
        // Nothing below names this object, yet it is what receives the resources folder:
        // createRandomLevelList takes no path. It must stay alive during that call.
        Engine engine(resourcesDir);
        const std::vector<int> list = GameGlobalManger::createRandomLevelList();
        if (list.empty()) {
            err << "levels make-list: nothing written\n";
            return 1;
        }
        out << "wrote " << resourcesDir << "/levelsRandom3.json (" << list.size() << " levels)\n";
        return 0;
    }
    return usage(err, "levels | levels --check | levels make-list [--seed N]");
}

int Tools::daily(const std::vector<std::string>& args, const std::string& dataDir, const std::string& resourcesDir,
                 std::ostream& out, std::ostream& err) {
    CivilDate day = DailyPicture::today();
    if (args.size() == 3 && args[1] == "--today") {
        std::optional<CivilDate> given = parseIsoDate(args[2]);
        if (!given) return usage(err, "daily [--today YYYY-MM-DD]");
        day = *given;
    } else if (args.size() != 1) {
        return usage(err, "daily [--today YYYY-MM-DD]");
    }
    auto readAll = [&](const std::string& name) {
        std::ifstream in(resourcesDir + "/" + name + ".json", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const int level = DailyCalendar::levelFor(day, readAll(DailyCalendar::kAsset), readAll(DailyPicture::kLevelList));
    PreferenceStore store(dataDir);
    DailyPicture::migrate(store);
    // The language the game plays in: the stored choice, else the game's default.
    std::string language = store.GetString("localization");
    if (language.empty()) language = LocalizationManager::getDefaultLocale();
    DailyPicture daily(store, language);
    const bool solved = daily.solvedOn(day);
    nlohmann::ordered_json j;
    j["date"] = isoDate(day);
    j["language"] = language;
    j["combinedLevel"] = level;
    j["solved"] = solved;
    j["revealsUsed"] = solved ? nlohmann::ordered_json(daily.revealsUsed()) : nlohmann::ordered_json(nullptr);
    j["streak"] = daily.streakOn(day);
    j["bestStreak"] = daily.bestStreak();
    out << dumpJson(j) << "\n";
    return level == 0 ? 1 : 0;
}

} // namespace pw
