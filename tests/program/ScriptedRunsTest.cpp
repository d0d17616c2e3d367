// The whole program played by scripts on prepared data folders, run after run as a player would:
// the rating answer, the tutorial, the bonus advert, the completion panel's main button, the remote
// level list without network and keys during an interstitial.
#include "support/LocalHttpServer.h"
#include "support/ProgramScripts.h"
#include "support/RunProgram.h"
#include "support/StateTestSupport.h"

#include <fstream>
#include <map>
#include <sstream>

namespace pw::test {
namespace {

std::vector<int> levelList(const std::string& name) {
    return nlohmann::json::parse(readText(realResources() + "/" + name + ".json")).get<std::vector<int>>();
}

struct GameRun {
    std::vector<std::string> prefs;    // "KEY TYPE VALUE", stored before the run
    std::vector<std::string> options;  // besides the folders
    std::string script;                // empty: three frames without a script
    int exitCode = 0;
    std::string said;                  // a part of the output ("" for no check)
};

GameRun game(std::vector<std::string> prefs, std::vector<std::string> options, std::string script, int exitCode = 0,
             std::string said = "") {
    return {std::move(prefs), std::move(options), std::move(script), exitCode, std::move(said)};
}
// Three frames without a script: a first start (in English) or a restart.
GameRun restart() { return game({}, {}, ""); }

struct Case {
    std::string name;
    std::vector<GameRun> runs;
    std::map<std::string, int> stored;  // preferences after the last run
};

class ScriptedRuns : public ::testing::Test {
protected:
    void play(const Case& c) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string data = dir.file("data");
        for (size_t i = 0; i < c.runs.size(); ++i) {
            SCOPED_TRACE("run " + std::to_string(i + 1));
            const GameRun& run = c.runs[i];
            for (const std::string& pref : run.prefs) ASSERT_EQ(storePreference(data, pref), 0) << pref;
            std::vector<std::string> args = {"--headless", "--verbose", "--resources", realResources(), "--data-dir", data};
            if (i == 0) args.insert(args.end(), {"--lang", "English"});
            args.insert(args.end(), run.options.begin(), run.options.end());
            if (run.script.empty()) {
                args.insert(args.end(), {"--frames", "3"});
            } else {
                writeText(dir.file("script.txt"), run.script);
                args.insert(args.end(), {"--script", dir.file("script.txt")});
            }
            const ProgramResult r = runProgram(args);
            EXPECT_EQ(r.exitCode, run.exitCode) << lastLines(r.output);
            if (!run.said.empty()) {
                EXPECT_NE(r.output.find(run.said), std::string::npos) << lastLines(r.output);
            }
        }
        const ProgramResult dump = runProgram({"prefs", "dump", "--data-dir", data});
        ASSERT_EQ(dump.exitCode, 0);
        const auto prefs = nlohmann::json::parse(dump.output.substr(dump.output.find('{')));
        for (const auto& [key, value] : c.stored) {
            ASSERT_TRUE(prefs.contains(key)) << key << " in " << dump.output;
            EXPECT_EQ(prefs[key], value) << key;
        }
    }
    static std::string lastLines(const std::string& text) {
        return text.size() > 3000 ? text.substr(text.size() - 3000) : text;
    }
};

TEST_F(ScriptedRuns, ThePlayersAnswersAndChoicesHoldAcrossRunsAndScreens) {
    const std::map<int, std::string> answers = englishAnswers();
    const std::string apple = typed(answers.at(101));
    // The player has answered the consent question (no) and is past the tutorial.
    const std::vector<std::string> answered = {"privacyConsent int 0", "tutorialGame int 7"};
    auto with = [&](std::vector<std::string> extra) {
        std::vector<std::string> all = answered;
        all.insert(all.end(), extra.begin(), extra.end());
        return all;
    };
    // Solves the first level once its adverts have had time to load, and waits on the panel.
    const std::string solve = "frames 3\nwait 1\n" + apple + "frames 3\nwait 1\n";
    const Case cases[] = {
        {"a stored \"No, thanks\" survives a start that moves on from a solved level",
         {restart(), game(with({"levelsWithoutRateCnt int -99999"}), {}, solve + "quit\n"), restart()},
         {{"levelsWithoutRateCnt", -99998}, {"EnglishcurrentLevelIdx", 1}}},
        {"a stored tutorial step 2 shows its panel after a restart",
         {restart(), game({"privacyConsent int 0", "tutorialGame int 2"}, {}, "frames 3\ntap TutorialNext\nframes 2\n")},
         {{"tutorialGame", 3}}},
        {"without a loaded bonus advert its button cannot be pressed",
         {restart(), game(with({"bonusCurrency int 60"}), {"--ads", "fill=0"}, solve + "tap WatchBonusAd\n", 1,
                          "'WatchBonusAd' is not active")},
         {{"bonusCurrency", 77}}},
        {"a loaded bonus advert pays 150",
         {restart(), game(with({"bonusCurrency int 60"}), {"--ads", "fill=1"},
                          solve + "tap WatchBonusAd\nwait 6\ntap HouseAdvertClose\nframes 3\n")},
         {{"bonusCurrency", 60 + 17 + 150}}},
        {"with 120 bonus points the main button pays 100 coins and moves on",
         {restart(), game(with({"bonusCurrency int 103"}), {}, solve + "tap NextLevel\nframes 3\n")},
         {{"currency", 100 + 100 + 5}, {"bonusCurrency", 20}, {"EnglishcurrentLevelIdx", 1}}},
        {"Enter during an interstitial leaves the stored position",
         {restart(), game(with({"levelsWithoutAds int 4"}), {}, solve + "key Return\nframes 3\nkey Space\nframes 3\n")},
         {{"EnglishcurrentLevelIdx", 0}, {"EnglishrewardsBookedLevel", 101}, {"levelsWithoutAds", 0}}},
    };
    for (const Case& c : cases) play(c);
}

TEST_F(ScriptedRuns, LessMotionFromTheDesktopsHintOrTheMenuPaysASolveAtOnceAndIsKept) {
    const std::map<int, std::string> answers = englishAnswers();
    TempDir dir;
    const std::string data = dir.file("data");
    ASSERT_EQ(storePreference(data, "privacyConsent int 0"), 0);
    ASSERT_EQ(storePreference(data, "tutorialGame int 7"), 0);
    auto run = [&](const std::string& script, const std::string& wrapper) {
        writeText(dir.file("script.txt"), script);
        return runProgram({"--headless", "--verbose", "--resources", realResources(), "--data-dir", data, "--lang",
                           "English", "--window", "390x844", "--script", dir.file("script.txt")},
                          wrapper);
    };
    // The desktop asks for less motion: the solve's reward is on the counter two frames later.
    const std::string solve = "frames 3\nwait 1\n" + typed(answers.at(101)) + "frames 2\n";
    const ProgramResult hinted = run(solve + "screenshot " + dir.file("solved.png") + "\n", "env PEEKWORD_LESS_MOTION=1");
    EXPECT_EQ(hinted.exitCode, 0) << hinted.output;
    EXPECT_NE(hinted.output.find("less motion on"), std::string::npos);
    EXPECT_TRUE(std::ifstream(dir.file("solved.png")).good());
    // No hint: motion, until the menu's switch is pressed; the choice is kept for the next start.
    const std::string menu = "frames 3\ntap MenuButton\nwait 0.5\ntap LessMotionButton\nframes 2\ntap MenuClose\nwait 0.5\n";
    const ProgramResult switched = run(menu, "env PEEKWORD_LESS_MOTION=0");
    EXPECT_EQ(switched.exitCode, 0) << switched.output;
    EXPECT_NE(switched.output.find("less motion off"), std::string::npos);
    EXPECT_NE(switched.output.find("comfort choice lessMotion on"), std::string::npos);
    const ProgramResult kept = run("frames 3\n", "env PEEKWORD_LESS_MOTION=0");
    EXPECT_NE(kept.output.find("less motion on"), std::string::npos) << "the player's choice goes before the hint";
}

TEST_F(ScriptedRuns, ARemoteListFetchedOnceIsStillPlayedInARunWithoutTheServer) {
    const std::map<int, std::string> answers = englishAnswers();
    const std::vector<int> list3 = levelList("levelsRandom3"), list2 = levelList("levelsRandom2");
    ASSERT_NE(list3[2], list2[2]);
    LocalHttpServer server(LocalHttpServer::Mode::Answer, R"({"levelList": 3})");
    const Case c = {
        "list 3 fetched, then no network",
        {game({}, {"--remote-config", server.url()},
              "frames 3\ntap AcceptConsent\nframes 10\n" + typed(answers.at(101)) + "frames 30\nkey Return\nframes 5\n", 0,
              "remote value level list: 3"),
         game({}, {"--remote-config", "http://127.0.0.1:1/config.json"},
              "frames 10\n" + typed(answers.at(list3[1])) + "frames 30\nkey Return\nframes 5\n", 0,
              "failed to load remote config")},
        {{"EnglishcurrentLevelIdx", 2},
         {"EnglishcurrentCategoryIdx", list3[2] / 100},
         {"EnglishcurrentLevel", list3[2] % 100}}};
    play(c);
}

} // namespace
} // namespace pw::test
