// The tool commands: preferences, level save files, the level listing and the content checks;
// and the content checks themselves over the shipped resources and over broken copies.
#include "app/Tools.h"
#include "platform/base/Utf8.h"
#include "state/ContentCheck.h"
#include "state/DailyCalendar.h"
#include "support/ChildProcess.h"
#include "support/PngTestSupport.h"
#include "support/StateTestSupport.h"

#include <sys/stat.h>

#include <chrono>
#include <map>
#include <set>

using namespace pw;
using namespace pw::test;

namespace {

struct ToolRun {
    int code = 0;
    std::string out;
    std::string err;
};

ToolRun tool(const std::vector<std::string>& args, const std::string& dataDir,
             const std::string& resourcesDir = realResources()) {
    std::ostringstream out, err;
    ToolRun r;
    r.code = Tools::run(args, dataDir, resourcesDir, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

nlohmann::ordered_json manifest() { return nlohmann::ordered_json::parse(readText(fixture("manifest.json"))); }

std::map<std::string, std::string> table(const std::string& lang) {
    return nlohmann::json::parse(readText(realResources() + "/Localizations/" + lang + ".json"))
        .get<std::map<std::string, std::string>>();
}

} // namespace

TEST(Tools, OtherWordsAreNoToolCommand) {
    TempDir dir;
    EXPECT_EQ(tool({}, dir.path()).code, -1);
    EXPECT_EQ(tool({"--lang", "English"}, dir.path()).code, -1);
    EXPECT_NE(tool({"save"}, dir.path()).code, 0);
    EXPECT_NE(tool({"prefs", "drop"}, dir.path()).code, 0);
}

TEST(Tools, PrefsDumpFailsWhereNoDataFolderCanBeMade) {
    TempDir dir;
    writeText(dir.file("file"), "not a folder");
    const ToolRun r = tool({"prefs", "dump"}, dir.file("file/data"));
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("no preference store can be opened in " + dir.file("file/data")), std::string::npos) << r.err;
}

TEST(Tools, SaveDumpPrintsEachReferenceFileAsItsManifestEntry) {
    TempDir dir;
    const auto expected = manifest();
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        SCOPED_TRACE(it.key());
        ToolRun r = tool({"save", "dump", fixture(it.key())}, dir.path());
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(nlohmann::ordered_json::parse(r.out), it.value());
    }
}

TEST(Tools, SaveWriteOfTheDumpedJsonGivesTheReferenceBytes) {
    TempDir dir;
    const auto expected = manifest();
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        SCOPED_TRACE(it.key());
        const std::string json = dir.file(it.key() + ".json");
        writeText(json, it.value().dump());
        const std::string out = dir.file(it.key());
        ToolRun r = tool({"save", "write", json, out}, dir.path());
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(readText(out), readText(fixture(it.key())));
        ToolRun inlineJson = tool({"save", "write", it.value().dump(), out + ".2"}, dir.path());
        ASSERT_EQ(inlineJson.code, 0) << inlineJson.err;
        EXPECT_EQ(readText(out + ".2"), readText(fixture(it.key())));
    }
}

TEST(Tools, AFileWithoutAUsableRecordExitsWith2) {
    TempDir dir;
    writeText(dir.file("junk.dat"), "junk");
    ToolRun r = tool({"save", "dump", dir.file("junk.dat")}, dir.path());
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("holds no usable level record"), std::string::npos);
    EXPECT_TRUE(r.out.empty());
    EXPECT_EQ(tool({"save", "dump", dir.file("absent.dat")}, dir.path()).code, 2);
    EXPECT_EQ(tool({"save", "write", R"({"saveDataVersion": 13})", dir.file("x.dat")}, dir.path()).code, 2);
    EXPECT_FALSE(std::filesystem::exists(dir.file("x.dat")));
}

TEST(Tools, SaveDumpOfAFifoOrADeviceRefusesItWithoutWaiting) {
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.file("Data1_1English.dat").c_str(), 0644), 0);
    for (const std::string& path : {dir.file("Data1_1English.dat"), std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        const int status = exitStatusWithin(std::chrono::seconds(10), [&] {
            const ToolRun r = tool({"save", "dump", path}, dir.path());
            return r.code == 2 && r.err.find("not a regular file") != std::string::npos ? 0 : 1;
        });
        EXPECT_EQ(status, 0) << (status == -1 ? "save dump waited on the file" : "save dump did not refuse it");
    }
}

class ToolsAfterAStart : public StateTest {};

TEST_F(ToolsAfterAStart, PrefsDumpShowsTheStoredProgress) {
    GameGlobalManger* g = run();
    g->currency = 123;
    g->Save();
    ToolRun r = tool({"prefs", "dump"}, data.path());
    ASSERT_EQ(r.code, 0) << r.err;
    auto dump = nlohmann::json::parse(r.out);
    EXPECT_EQ(dump["currency"], 123);
    EXPECT_EQ(dump["EnglishcurrentCategoryIdx"], 1);
    EXPECT_EQ(dump["localization"], "English");
    EXPECT_EQ(dump["masterVolume"], 0.75);
    EXPECT_EQ(dump["saveDataVersion"], 13);

    ASSERT_EQ(tool({"prefs", "set", "currency", "int", "900"}, data.path()).code, 0);
    EXPECT_NE(tool({"prefs", "set", "currency", "int", "9x"}, data.path()).code, 0);
    PreferenceStore reopened(data.path());
    EXPECT_EQ(reopened.GetInt("currency"), 900);
}

TEST(Tools, LevelsListsEveryLevelWithItsAnswers) {
    TempDir dir;
    ToolRun r = tool({"levels"}, dir.path());
    ASSERT_EQ(r.code, 0);
    std::istringstream lines(r.out);
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);) rows.push_back(line);
    EXPECT_GE(rows.size(), static_cast<size_t>(ContentCheck::kMinLevelsTotal));
    const auto english = table("English");
    const auto norwegian = table("Norwegian");
    const auto levels = ContentCheck::levels(realResources());
    ASSERT_EQ(rows.size(), levels.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& lv = levels[i];
        EXPECT_EQ(rows[i], std::to_string(lv.combined) + "\t" + lv.key + "\t" + english.at(lv.key) + "\t" +
                               norwegian.at(lv.key));
    }
    EXPECT_EQ(rows.front().substr(0, 4), "101\t");
}

TEST(Tools, LevelsCheckPassesOnTheShippedContent) {
    TempDir dir;
    ToolRun r = tool({"levels", "--check"}, dir.path());
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("levels OK"), std::string::npos);
}

// The shipped content, checked directly: what the game will load.
TEST(ShippedContent, EveryPictureHasAnAnswerInBothLanguagesMadeOfItsDrawableLetters) {
    const auto levels = ContentCheck::levels(realResources());
    EXPECT_GE(levels.size(), static_cast<size_t>(ContentCheck::kMinLevelsTotal));
    for (const char* lang : {"English", "Norwegian"}) {
        const auto words = table(lang);
        const std::u32string drawable = utf8::decode(words.at("PossibleCharsToDraw"));
        for (const auto& lv : levels) {
            auto it = words.find(lv.key);
            ASSERT_NE(it, words.end()) << lang << " " << lv.key;
            EXPECT_EQ(ContentCheck::answerProblem(it->second, drawable), "") << lang << " " << lv.key << " " << it->second;
        }
    }
}

TEST(ShippedContent, KeysAreUniqueAndEveryListHoldsEveryLevelOnce) {
    const auto levels = ContentCheck::levels(realResources());
    std::set<std::string> keys;
    std::vector<int> all;
    std::map<int, const ContentCheck::Level*> byCombined;
    for (const auto& lv : levels) {
        EXPECT_TRUE(keys.insert(lv.key).second) << lv.key;
        all.push_back(lv.combined);
        byCombined[lv.combined] = &lv;
    }
    for (const auto& name : GameGlobalManger::levelLists) {
        SCOPED_TRACE(name);
        auto list = nlohmann::json::parse(readText(realResources() + "/" + name + ".json")).get<std::vector<int>>();
        if (name == "levelsSorted") {
            // Every shipment appends its levels in ascending order and a new level takes the next
            // number of its category, so each category runs 1, 2, 3, ... through the whole list
            // however many times content has shipped; what has not shipped yet is ascending.
            const auto record = nlohmann::json::parse(readText(realResources() + "/" + ContentCheck::kRecordFile));
            const auto cut = list.begin() + static_cast<std::ptrdiff_t>(record["lists"][name].size());
            EXPECT_TRUE(std::is_sorted(cut, list.end()));
            std::map<int, int> lastNumber;  // category -> number of its level listed last
            for (int combined : list) {
                auto it = byCombined.find(combined);
                if (it == byCombined.end()) continue;  // reported by the comparison with every level below
                int& last = lastNumber[it->second->categoryIdx];
                EXPECT_EQ(it->second->number, last + 1) << combined;
                last = it->second->number;
            }
        }
        std::sort(list.begin(), list.end());
        EXPECT_EQ(list, all);
    }
    EXPECT_TRUE(ContentCheck::run(realResources()).empty());
}

TEST(ContentCheckTest, AnswersAreCheckedForLengthSpacesAndLetters) {
    const std::u32string letters = U"ABCDEFGHIJKLMNOPQRSTUVWXYZÆØÅ";
    struct Case {
        std::string answer;
        std::string problem;  // a fragment, or "" for a valid answer
    };
    for (const Case& c : {Case{"BRANNBIL", ""}, Case{"SØTE BÆR", ""}, Case{"ABCDEFGHIJKLMN", ""},
                          Case{"ABCDEFGHIJKLMNO", "length 15"}, Case{"", "length 0"}, Case{" HUND", "spaces"},
                          Case{"FIRE  ENGINE", "spaces"}, Case{"DOG ", "spaces"}, Case{"Dog", "not drawable: og"},
                          Case{"NAÏVE", "not drawable: Ï"}, Case{"\xff", "UTF-8"}}) {
        SCOPED_TRACE(c.answer);
        const std::string why = ContentCheck::answerProblem(c.answer, letters);
        if (c.problem.empty()) EXPECT_EQ(why, "");
        else EXPECT_NE(why.find(c.problem), std::string::npos) << why;
    }
}

// A small content folder that passes every check except the size rules, to break one thing at
// a time.
class BrokenContent : public ::testing::Test {
public:
    void SetUp() override { build(); }
    void build() {
        resDir = std::make_unique<TempDir>();
        TempDir& res = *resDir;
        const std::string png = realResources() + "/Levels/3_Dyr/1_DOG.png";
        std::map<std::string, std::string> en = {{"PossibleCharsToDraw", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"}};
        std::map<std::string, std::string> no = {{"PossibleCharsToDraw", "ABCDEFGHIJKLMNOPQRSTUVWXYZÆØÅ"}};
        for (const auto& key : ContentCheck::labelKeys()) en[key] = no[key] = key;
        std::vector<int> all;
        for (size_t c = 0; c < GameGlobalManger::categoryPaths.size(); ++c) {
            const std::string folder = res.file("Levels/" + GameGlobalManger::categoryPaths[c]);
            std::filesystem::create_directories(folder);
            if (c == 0) continue;
            const std::string name = GameGlobalManger::getCategoryNameFromPath(GameGlobalManger::categoryPaths[c]);
            en[name] = no[name] = name;
            for (int n = 1; n <= 2; ++n) {
                const std::string key = std::string("K") + char('A' + c) + char('A' + n);
                std::filesystem::copy_file(png, folder + "/" + std::to_string(n) + "_" + key + ".png");
                en[key] = "DOG";
                no[key] = "HUND";
                all.push_back(static_cast<int>(c) * 100 + n);
            }
        }
        writeText(res.file("Localizations/English.json"), nlohmann::json(en).dump());
        writeText(res.file("Localizations/Norwegian.json"), nlohmann::json(no).dump());
        for (const auto& name : GameGlobalManger::levelLists) writeText(res.file(name + ".json"), nlohmann::json(all).dump());
        for (const char* gauge : {"UI_Fill_Green", "UI_Fill_Orange"})
            std::filesystem::copy_file(realResources() + "/" + gauge + ".png", res.file(std::string(gauge) + ".png"));
        setCalendar({{"2026-01-01", static_cast<int>(all.size())}});
        setRecord(nlohmann::json::object(), {});
        baseline = problems();
    }
    std::set<std::string> problems() {
        auto v = ContentCheck::run(resDir->path());
        return {v.begin(), v.end()};
    }
    // Problems that the change brought (and that were not there before).
    std::vector<std::string> added() {
        std::vector<std::string> out;
        for (const auto& p : problems())
            if (!baseline.count(p)) out.push_back(p);
        return out;
    }
    bool reports(const std::string& fragment) {
        for (const auto& p : added())
            if (p.find(fragment) != std::string::npos) return true;
        return false;
    }
    void setWord(const std::string& lang, const std::string& key, const std::string& value) {
        auto doc = nlohmann::json::parse(readText(file("Localizations/" + lang + ".json")));
        if (value.empty()) doc.erase(key);
        else doc[key] = value;
        writeText(file("Localizations/" + lang + ".json"), doc.dump());
    }
    // A record of what has shipped: the levels' first keys, the list prefixes, renames and limits.
    void setRecord(const nlohmann::json& shipped, const nlohmann::json& lists,
                   const nlohmann::json& renames = nlohmann::json::array(),
                   const nlohmann::json& familyLimits = nlohmann::json::object(),
                   const std::vector<std::pair<std::string, int>>& daily = {}) {
        auto object = [](const nlohmann::json& j) { return j.is_null() ? nlohmann::json::object() : j; };
        nlohmann::json record = {{"shipped", object(shipped)}, {"renames", renames}, {"lists", object(lists)},
                                 {"familyLimits", familyLimits}};
        if (!daily.empty()) record["daily"] = eras(daily);
        writeText(file(ContentCheck::kRecordFile), record.dump());
    }
    // The daily's calendar: its eras, each a date and the number of sorted levels from then on.
    static nlohmann::json eras(const std::vector<std::pair<std::string, int>>& eras) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& [from, levels] : eras) out.push_back({{"from", from}, {"levels", levels}});
        return out;
    }
    void setCalendar(const std::vector<std::pair<std::string, int>>& daily) {
        writeText(file(std::string(DailyCalendar::kAsset) + ".json"), nlohmann::json{{"eras", eras(daily)}}.dump());
    }
    std::vector<int> list(const std::string& name) const {
        return nlohmann::json::parse(readText(file(name + ".json"))).get<std::vector<int>>();
    }
    std::string file(const std::string& name) const { return resDir->file(name); }
    std::unique_ptr<TempDir> resDir;
    std::set<std::string> baseline;
};

TEST_F(BrokenContent, OnlyTheSizeRulesFailOnTheSmallCopy) {
    for (const auto& p : baseline)
        EXPECT_TRUE(p.find("at least") != std::string::npos || p.find("default") != std::string::npos ||
                    p.find("position") != std::string::npos)
            << p;
}

TEST_F(BrokenContent, EachFaultIsReported) {
    struct Case {
        const char* what;
        std::function<void(BrokenContent&)> breakIt;
        const char* report;
    };
    const std::string dyr = "Levels/3_Dyr/";
    const std::vector<Case> cases = {
        {"missing answer", [](BrokenContent& t) { t.setWord("Norwegian", "KDB", ""); }, "no Norwegian answer for KDB"},
        {"answer with a foreign letter", [](BrokenContent& t) { t.setWord("English", "KDB", "HUNDÆ"); }, "not drawable: Æ"},
        {"answer too long", [](BrokenContent& t) { t.setWord("English", "KDB", "ABCDEFGHIJKLMNOP"); }, "length 16"},
        {"drawable letters without Å", [](BrokenContent& t) { t.setWord("Norwegian", "PossibleCharsToDraw", "ABCDEFGHIJKLMNOPQRSTUVWXYZÆØ"); },
         "lacks letters of the alphabet: Å"},
        {"missing label", [](BrokenContent& t) { t.setWord("English", "ClaimBonus", ""); }, "label ClaimBonus missing"},
        {"duplicate key", [dyr](BrokenContent& t) {
             std::filesystem::rename(t.file(dyr + "2_KDC.png"), t.file(dyr + "2_KBB.png"));
         }, "key KBB also used by"},
        {"gap in the numbers", [dyr](BrokenContent& t) {
             std::filesystem::rename(t.file(dyr + "2_KDC.png"), t.file(dyr + "3_KDC.png"));
         }, "not 1..2 without gaps"},
        {"bad picture name", [dyr](BrokenContent& t) { writeText(t.file(dyr + "03_KDX.png"), "x"); }, "name is not"},
        {"not a picture", [dyr](BrokenContent& t) { writeText(t.file(dyr + "3_KDX.png"), "x"); }, "not a PNG file"},
        {"picture on an opaque background", [dyr](BrokenContent& t) {
             writeText(t.file(dyr + "2_KDC.png"), rgbaPng(512, 512, [](int x, int y) {
                           return std::array<uint8_t, 4>{255, 255, 255, uint8_t(x == 0 && y == 0 ? 128 : 0)};
                       }));
         }, "Levels/3_Dyr/2_KDC.png: background is not transparent (top-left alpha 128)"},
        {"picture data that does not decompress", [dyr](BrokenContent& t) {
             const std::string garbage = "not zlib data";
             writeText(t.file(dyr + "2_KDC.png"), rgbaPng(512, 512, [](int, int) { return std::array<uint8_t, 4>{}; }, &garbage));
         }, "Levels/3_Dyr/2_KDC.png: picture data cannot be decompressed"},
        {"picture in category 0", [](BrokenContent& t) { writeText(t.file("Levels/0_empty/1_X.png"), "x"); }, "must be empty"},
        {"level twice in a list", [](BrokenContent& t) { writeText(t.file("levelsRandom.json"), "[101, 101]"); }, "more than once: 101"},
        {"unknown level in a list", [](BrokenContent& t) { writeText(t.file("levelsRandom3.json"), "[999]"); }, "without a picture: 999"},
        {"sorted list out of order", [](BrokenContent& t) {
             auto list = nlohmann::json::parse(readText(t.file("levelsSorted.json"))).get<std::vector<int>>();
             std::swap(list[0], list[1]);
             writeText(t.file("levelsSorted.json"), nlohmann::json(list).dump());
         }, "levelsSorted.json: not in ascending order"},
        {"list that is no list", [](BrokenContent& t) { writeText(t.file("levelsRandom.json"), "{}"); }, "not a JSON array"},
        {"missing gauge", [](BrokenContent& t) { std::filesystem::remove(t.file("UI_Fill_Green.png")); }, "UI_Fill_Green.png"},
        {"shipped level with another key", [dyr](BrokenContent& t) {
             t.setRecord({{"301", "KDB"}, {"302", "KDC"}}, {});
             std::filesystem::rename(t.file(dyr + "2_KDC.png"), t.file(dyr + "2_KDX.png"));
             t.setWord("English", "KDX", "DOG");
             t.setWord("Norwegian", "KDX", "HUND");
         }, "shipped level 302 holds KDX instead of KDC"},
        {"shipped level gone", [dyr](BrokenContent& t) {
             t.setRecord({{"301", "KDB"}, {"302", "KDC"}}, {});
             std::filesystem::remove(t.file(dyr + "2_KDC.png"));
         }, "shipped level 302 (KDC) is gone"},
        {"rename from a key the level never held", [](BrokenContent& t) {
             t.setRecord({{"301", "KDB"}}, {}, nlohmann::json::array({{{"level", 301}, {"from", "KXX"}, {"to", "KDB"}}}));
         }, "rename of level 301 from KXX, but it holds KDB there"},
        {"rename of a level that never shipped", [](BrokenContent& t) {
             t.setRecord({{"301", "KDB"}}, {}, nlohmann::json::array({{{"level", 302}, {"from", "KDC"}, {"to", "KDC"}}}));
         }, "rename of level 302, which never shipped"},
        {"shipped list reordered", [](BrokenContent& t) {
             std::vector<int> shipped = t.list("levelsRandom");
             t.setRecord(nlohmann::json::object(), {{"levelsRandom", shipped}});
             std::swap(shipped[1], shipped[2]);
             writeText(t.file("levelsRandom.json"), nlohmann::json(shipped).dump());
         }, "levelsRandom.json: does not start with its 16 shipped entries (first difference at position 1)"},
        {"new level put before the shipped ones", [](BrokenContent& t) {
             std::vector<int> all = t.list("levelsRandom2");
             t.setRecord(nlohmann::json::object(), {{"levelsRandom2", std::vector<int>(all.begin() + 1, all.end())}});
         }, "levelsRandom2.json: does not start with its 15 shipped entries (first difference at position 0)"},
        {"shipped list cut short", [](BrokenContent& t) {
             std::vector<int> all = t.list("levelsRandom3");
             t.setRecord(nlohmann::json::object(), {{"levelsRandom3", all}});
             all.pop_back();
             writeText(t.file("levelsRandom3.json"), nlohmann::json(all).dump());
         }, "levelsRandom3.json: does not start with its 16 shipped entries (first difference at position 15)"},
        {"new sorted levels out of order", [](BrokenContent& t) {
             std::vector<int> all = t.list("levelsSorted");
             t.setRecord(nlohmann::json::object(), {{"levelsSorted", std::vector<int>(all.begin(), all.begin() + 4)}});
             std::swap(all[10], all[11]);
             writeText(t.file("levelsSorted.json"), nlohmann::json(all).dump());
         }, "levelsSorted.json: not in ascending order after its shipped entries"},
        {"category below its family limit", [](BrokenContent& t) {
             t.setRecord(nlohmann::json::object(), {}, nlohmann::json::array(), {{"3", {{"levels", 3}}}});
         }, "Levels/3_Dyr: 2 levels, at least 3 needed"},
        {"record missing", [](BrokenContent& t) { std::filesystem::remove(t.file(ContentCheck::kRecordFile)); },
         "levelRecord.json: cannot read"},
        {"record that is no record", [](BrokenContent& t) { writeText(t.file(ContentCheck::kRecordFile), "[]"); },
         "levelRecord.json: malformed"},
        {"record with a shipped key that is no key", [](BrokenContent& t) { t.setRecord({{"301", "kdb"}}, {}); },
         "levelRecord.json: malformed shipped level 301"},
        {"daily calendar missing", [](BrokenContent& t) { std::filesystem::remove(t.file("dailyCalendar.json")); },
         "dailyCalendar.json: cannot be read"},
        {"daily era beyond the sorted list", [](BrokenContent& t) { t.setCalendar({{"2026-01-01", 17}}); },
         "dailyCalendar.json: era 1 names 17 levels, levelsSorted.json holds 16"},
        {"daily eras out of order", [](BrokenContent& t) { t.setCalendar({{"2026-01-01", 10}, {"2025-06-01", 16}}); },
         "dailyCalendar.json: era 2: starts no later than the era before it"},
        {"shipped daily era changed", [](BrokenContent& t) {
             t.setRecord(nlohmann::json::object(), {{"levelsSorted", t.list("levelsSorted")}}, nlohmann::json::array(),
                         nlohmann::json::object(), {{"2026-01-01", 12}});
             t.setCalendar({{"2026-01-01", 16}});
         }, "dailyCalendar.json: does not start with its 1 shipped eras (era 1 differs)"},
        {"shipped daily era moved to another date", [](BrokenContent& t) {
             t.setRecord(nlohmann::json::object(), {{"levelsSorted", t.list("levelsSorted")}}, nlohmann::json::array(),
                         nlohmann::json::object(), {{"2026-01-01", 12}, {"2026-06-01", 16}});
             t.setCalendar({{"2026-01-01", 12}, {"2026-05-01", 16}});
         }, "(era 2 differs): the daily of shipped dates would change"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        build();  // a fresh copy for every fault
        c.breakIt(*this);
        EXPECT_TRUE(reports(c.report)) << ::testing::PrintToString(added());
    }
}

TEST_F(BrokenContent, WhatTheRecordAllowsPasses) {
    struct Case {
        const char* what;
        std::function<void(BrokenContent&)> change;
    };
    const std::string dyr = "Levels/3_Dyr/";
    const std::vector<Case> cases = {
        {"a fairness rename in the record", [dyr](BrokenContent& t) {
             t.setRecord({{"301", "KDB"}, {"302", "KZZ"}}, {},
                         nlohmann::json::array({{{"level", 302}, {"from", "KZZ"}, {"to", "KDY"}},
                                                {{"level", 302}, {"from", "KDY"}, {"to", "KDC"}}}));
         }},
        {"new levels after every shipped list", [](BrokenContent& t) {
             nlohmann::json lists = nlohmann::json::object();
             for (const auto& name : GameGlobalManger::levelLists) {
                 const std::vector<int> all = t.list(name);
                 lists[name] = std::vector<int>(all.begin(), all.begin() + 5);
             }
             t.setRecord({{"101", "KBB"}, {"102", "KBC"}}, lists);
         }},
        {"a family limit at the category's size", [](BrokenContent& t) {
             t.setRecord(nlohmann::json::object(), {}, nlohmann::json::array(), {{"3", {{"levels", 2}}}});
         }},
        {"a new daily era after the shipped one", [](BrokenContent& t) {
             t.setRecord(nlohmann::json::object(), {{"levelsSorted", t.list("levelsSorted")}}, nlohmann::json::array(),
                         nlohmann::json::object(), {{"2026-01-01", 12}});
             t.setCalendar({{"2026-01-01", 12}, {"2027-03-01", 16}});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        build();
        c.change(*this);
        EXPECT_TRUE(added().empty()) << ::testing::PrintToString(added());
    }
}

// A level added to the content, as the content tools add one (picture, answers, every list) and
// entering the daily with a new era: every date before the era keeps its picture, the check
// passes, and the new level comes up within as many days as there are levels.
TEST_F(BrokenContent, ALevelAddedFromADateOnLeavesEveryEarlierDailyAsItWas) {
    setRecord(nlohmann::json::object(), {{"levelsSorted", list("levelsSorted")}}, nlohmann::json::array(),
              nlohmann::json::object(), {{"2026-01-01", 16}});
    auto dailies = [&](long long first, long long last) {
        std::vector<int> out;
        const std::string calendar = readText(file("dailyCalendar.json")), sorted = readText(file("levelsSorted.json"));
        for (long long d = first; d <= last; ++d) out.push_back(DailyCalendar::levelFor(civilFromDays(d), calendar, sorted));
        return out;
    };
    const long long start = daysFromCivil({2026, 1, 1}), entry = daysFromCivil({2027, 3, 1});
    const std::vector<int> before = dailies(start - 30, entry - 1);

    std::filesystem::copy_file(realResources() + "/Levels/3_Dyr/1_DOG.png", file("Levels/3_Dyr/3_KDD.png"));
    setWord("English", "KDD", "DOG");
    setWord("Norwegian", "KDD", "HUND");
    for (const auto& name : GameGlobalManger::levelLists) {
        std::vector<int> values = list(name);
        values.push_back(303);
        writeText(file(name + ".json"), nlohmann::json(values).dump());
    }
    setCalendar({{"2026-01-01", 16}, {"2027-03-01", 17}});
    for (const std::string& p : added())  // the size rules count one more level
        EXPECT_NE(p.find("at least"), std::string::npos) << p;

    EXPECT_EQ(dailies(start - 30, entry - 1), before);
    const std::vector<int> after = dailies(entry, entry + 16);
    EXPECT_NE(std::find(after.begin(), after.end(), 303), after.end());
}

TEST_F(BrokenContent, AFamilyLimitLowersOnlyItsCategorysMinimum) {
    setRecord(nlohmann::json::object(), {}, nlohmann::json::array(), {{"3", {{"levels", 2}}}});
    const auto now = problems();
    auto mentions = [](const std::set<std::string>& problems, const std::string& fragment) {
        return std::any_of(problems.begin(), problems.end(),
                           [&](const std::string& p) { return p.find(fragment) != std::string::npos; });
    };
    EXPECT_TRUE(mentions(baseline, "Levels/3_Dyr: 2 levels, at least 40 needed"));
    EXPECT_FALSE(mentions(now, "Levels/3_Dyr: 2 levels"));
    EXPECT_TRUE(mentions(now, "Levels/4_Mat: 2 levels, at least 40 needed"));
}

TEST(Analytics, EventsAreAppendedAsJsonLinesWithTheirParametersInOrder) {
    TempDir dir;
    DataFiles::setDirectory(dir.path());
    EXPECT_TRUE(AnalyticsService::CustomEvent("first", {{"zeta", 1}, {"alpha", -2}}));
    EXPECT_TRUE(AnalyticsService::CustomEvent("second", {}));
    const auto events = analyticsEvents(dir.path());
    DataFiles::setDirectory("");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["name"], "first");
    EXPECT_EQ(events[0]["parameters"].dump(), R"({"zeta":1,"alpha":-2})");
    EXPECT_EQ(events[1]["parameters"].dump(), "{}");
    const std::string time = events[0]["time"];
    EXPECT_EQ(time.size(), 24u) << time;
    EXPECT_EQ(time.back(), 'Z');
    std::vector<std::string> keys;
    for (auto it = events[0].begin(); it != events[0].end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"time", "service", "type", "name", "parameters"}));
    EXPECT_EQ(events[0]["service"], "engine");
    EXPECT_EQ(events[0]["type"], "event");
    EXPECT_FALSE(AnalyticsService::CustomEvent("nowhere", {})) << "no data directory";
}
