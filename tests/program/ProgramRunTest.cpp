// The whole program on broken installs and data folders: a game scene that cannot be loaded, a
// folder that cannot be written, temporary files left by a killed save, a second game on a folder
// in use, stored values that no play reaches, a FIFO where a file belongs, text from outside that
// would forge the log.
#include "platform/storage/FileAddress.h"
#include "support/RunProgram.h"
#include "support/StateTestSupport.h"

#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <thread>

using namespace pw::test;
namespace fs = std::filesystem;

namespace {

size_t occurrences(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Whether the folder refuses new files for this process.
bool refusesWrites(const fs::path& folder, const std::string& wrapper) {
    const std::string probe = (folder / "probe").string();
    const std::string command = (wrapper.empty() ? "" : wrapper + " ") + "sh -c 'touch \"" + probe + "\"' 2>/dev/null";
    const bool written = std::system(command.c_str()) == 0;
    std::error_code ec;
    fs::remove(probe, ec);
    return !written;
}

// Every file of the folder (not its subfolders) with its bytes and modification time.
std::map<std::string, std::pair<std::string, long long>> snapshot(const std::string& folder) {
    std::map<std::string, std::pair<std::string, long long>> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        struct stat info {};
        ::lstat(entry.path().c_str(), &info);
        const long long mtime = static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
        files[entry.path().filename().string()] = {readText(entry.path().string()), mtime};
    }
    return files;
}

// Runs frames until the game's log (fresh at each start) holds the text; false after 30 s.
bool waitForLog(const std::string& folder, const std::string& text) {
    for (int i = 0; i < 3000; ++i) {
        if (readText(folder + "/peekword.log").find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

void stop(pid_t pid) {
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
}

} // namespace

TEST(ProgramRun, AGameSceneThatCannotBeLoadedFailsAHeadlessRunWithTheLoadersMessage) {
    TempDir resources, data;
    linkResources(resources.path(), {"scenes/Game.json"});
    writeText(resources.file("scenes/Game.json"),
              R"({"templates": [{"name": "T", "children": [{"name": "c", "use": "T"}]}], "objects": [{"name": "o", "use": "T"}]})");
    for (const bool scripted : {false, true}) {
        SCOPED_TRACE(scripted);
        std::vector<std::string> args = {"--headless", "--data-dir", data.path(), "--resources", resources.path()};
        if (scripted) {
            writeText(data.file("s.txt"), "frames 5\n");
            args.insert(args.end(), {"--script", data.file("s.txt")});
        } else {
            args.insert(args.end(), {"--frames", "5"});
        }
        const ProgramResult r = runProgram(args);
        EXPECT_EQ(r.exitCode, 1) << r.output;
        EXPECT_NE(r.output.find("scene \"Game\" could not be loaded: scene \"Game\", template \"T\", object \"T/c\": "
                                "templates use each other in a circle"),
                  std::string::npos)
            << r.output;
    }
}

TEST(ProgramRun, TemporaryFilesOfAnInterruptedSaveAreRemovedAtStart) {
    TempDir data;
    writeText(data.file("Data1_1English.dat.tmp-Ab12Cd"), "half a save");
    writeText(data.file("Data3_7English.dat.tmp-zzzzzz"), "");
    const ProgramResult r =
        runProgram({"--headless", "--verbose", "--frames", "3", "--data-dir", data.path(), "--lang", "English"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("removed 2 temporary file(s) left by an interrupted save"), std::string::npos) << r.output;
    for (const auto& entry : fs::directory_iterator(data.path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

TEST(ProgramRun, AReadOnlyDataFolderShowsTheStoredProgressAndSavesNothing) {
    TempDir data;
    ASSERT_EQ(runProgram({"--headless", "--frames", "5", "--data-dir", data.path(), "--lang", "English"}).exitCode, 0);
    ASSERT_EQ(runProgram({"prefs", "set", "currency", "int", "777", "--data-dir", data.path()}).exitCode, 0);
    fs::remove(data.file("peekword.log"));
    std::vector<std::string> before;
    for (const auto& entry : fs::directory_iterator(data.path())) before.push_back(entry.path().filename().string());

    fs::permissions(data.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    struct Restore {
        std::string path;
        ~Restore() { fs::permissions(path, fs::perms::owner_all, fs::perm_options::add); }
    } restore{data.path()};
    // An administrator writes anywhere; in a user namespace of its own the permissions hold.
    std::string wrapper;
    if (!refusesWrites(data.path(), "")) {
        wrapper = "unshare -U";
        if (!refusesWrites(data.path(), wrapper)) GTEST_SKIP() << "this user can write into a read-only folder";
    }

    const ProgramResult game = runProgram({"--headless", "--verbose", "--frames", "5", "--data-dir", data.path()}, wrapper);
    EXPECT_EQ(game.exitCode, 0) << game.output;
    EXPECT_EQ(occurrences(game.output, "nothing will be saved in this run"), 1u) << game.output;
    EXPECT_EQ(game.output.find("in memory"), std::string::npos) << game.output;
    EXPECT_NE(game.output.find("app path "), std::string::npos) << "the stored progress is loaded, not a fresh start";
    EXPECT_EQ(game.output.find("could not write"), std::string::npos) << game.output;

    const ProgramResult dump = runProgram({"prefs", "dump", "--data-dir", data.path()}, wrapper);
    ASSERT_EQ(dump.exitCode, 0) << dump.output;
    const auto start = dump.output.find('{');
    ASSERT_NE(start, std::string::npos) << dump.output;
    EXPECT_EQ(nlohmann::json::parse(dump.output.substr(start))["currency"], 777);
    const ProgramResult set = runProgram({"prefs", "set", "currency", "int", "5", "--data-dir", data.path()}, wrapper);
    EXPECT_EQ(set.exitCode, 1) << "a change that cannot be kept is an error";

    std::vector<std::string> after;
    for (const auto& entry : fs::directory_iterator(data.path())) after.push_back(entry.path().filename().string());
    EXPECT_EQ(after, before);
}

TEST(ProgramRun, ASecondGameOnAFolderInUseSaysSoExitsAndChangesNothingWhileReadingToolsWork) {
    TempDir data;
    const std::vector<std::string> game = {"--headless", "--data-dir", data.path(), "--lang", "English"};
    auto with = [&](std::vector<std::string> extra) {
        std::vector<std::string> args = game;
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    };
    ASSERT_EQ(runProgram(with({"--frames", "5"})).exitCode, 0);
    writeText(data.file("analytics.jsonl"),
              R"({"time": "2024-01-01T00:00:00.000Z", "service": "engine", "type": "event", "name": "levelComplete", "parameters": {"currentLevelIdx": 1}})" "\n");
    fs::remove(data.file("peekword.log"));

    const pid_t first = startProgram(with({"--frames", "100000000"}));
    ASSERT_GT(first, 0);
    // The first game's last line of its start: its advert loads complete a moment after it.
    ASSERT_TRUE(waitForLog(data.path(), "rewarded video loaded")) << "the first game did not start";
    auto before = snapshot(data.path());
    for (int i = 0; i < 100; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        auto now = snapshot(data.path());
        if (now == before) break;
        before = std::move(now);
    }

    const ProgramResult second = runProgram(with({"--frames", "5", "--verbose"}));
    EXPECT_EQ(second.exitCode, 3) << second.output;
    EXPECT_NE(second.output.find("peekword: the game is already running with the data folder " + data.path()),
              std::string::npos)
        << second.output;
    EXPECT_EQ(snapshot(data.path()), before) << "the second start changed the folder";
    const ProgramResult set = runProgram({"prefs", "set", "currency", "int", "5", "--data-dir", data.path()});
    EXPECT_EQ(set.exitCode, 3) << set.output;
    EXPECT_EQ(snapshot(data.path()), before) << "prefs set changed the folder";

    // The tools that only read work beside the game.
    const ProgramResult dump = runProgram({"prefs", "dump", "--data-dir", data.path()});
    EXPECT_EQ(dump.exitCode, 0) << dump.output;
    EXPECT_NE(dump.output.find("\"EnglishcurrentLevel\": 1"), std::string::npos) << dump.output;
    const ProgramResult save = runProgram({"save", "dump", data.file("Data1_1English.dat")});
    EXPECT_EQ(save.exitCode, 0) << save.output;
    EXPECT_EQ(runProgram({"levels", "--resources", realResources()}).exitCode, 0);
    const ProgramResult summary = runProgram({"analytics", "--data-dir", data.path()});
    EXPECT_EQ(summary.exitCode, 0) << summary.output;

    // A killed game leaves no lock that blocks.
    stop(first);
    const ProgramResult after = runProgram(with({"--frames", "5"}));
    EXPECT_EQ(after.exitCode, 0) << after.output;
    EXPECT_EQ(runProgram({"prefs", "set", "currency", "int", "5", "--data-dir", data.path()}).exitCode, 0);
}

TEST(ProgramRun, AStoredPositionAtTheTopOfTheIntRangeStartsAndPlays) {
    TempDir temp;
    const std::string data = temp.file("data");
    for (const char* entry : {"saveDataVersion 13", "EnglishcurrentCategoryIdx 1", "EnglishcurrentLevel 1",
                                   "EnglishcurrentLevelIdx 2147483647", "privacyConsent 0", "levelsWithoutRateCnt -99999"}) {
        const std::string key = entry;
        const size_t space = key.find(' ');
        ASSERT_EQ(runProgram({"prefs", "set", key.substr(0, space), "int", key.substr(space + 1), "--data-dir", data}).exitCode, 0);
    }
    writeText(temp.file("play.txt"), "frames 3\nkey A\nkey P\nkey P\nkey L\nkey E\nframes 30\nkey Return\nframes 5\n");
    const ProgramResult r = runProgram({"--headless", "--verbose", "--data-dir", data, "--lang", "English", "--ads", "fill=0",
                                        "--script", temp.file("play.txt")});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("stored EnglishcurrentLevelIdx 2147483647 is beyond the level list"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Correct! APPLE"), std::string::npos) << r.output;
    const auto prefs = nlohmann::json::parse(runProgram({"prefs", "dump", "--data-dir", data}).output);
    EXPECT_EQ(prefs["EnglishcurrentLevelIdx"], 1) << "the solved level moved on to the next position";
}

TEST(ProgramRun, AFifoWhereTheLevelSaveOrTheRemoteConfigurationBelongsHoldsNothingUp) {
    TempDir temp;
    const std::string data = temp.file("data");
    ASSERT_EQ(runProgram({"--headless", "--frames", "5", "--data-dir", data, "--lang", "English"}).exitCode, 0);
    ASSERT_EQ(runProgram({"prefs", "set", "privacyConsent", "int", "1", "--data-dir", data}).exitCode, 0);
    fs::remove(data + "/Data1_1English.dat");
    ASSERT_EQ(::mkfifo((data + "/Data1_1English.dat").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo(temp.file("remote.json").c_str(), 0644), 0);
    const auto start = std::chrono::steady_clock::now();
    const ProgramResult r = runProgram({"--headless", "--verbose", "--frames", "300", "--data-dir", data, "--remote-config",
                                        temp.file("remote.json")},
                                       "timeout -s KILL 20");
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_LT(took, std::chrono::seconds(15));
    EXPECT_NE(r.output.find("holds no usable record (not a regular file"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("remote.json' is not a regular file"), std::string::npos) << r.output;
    EXPECT_EQ(runProgram({"save", "dump", data + "/Data1_1English.dat"}, "timeout -s KILL 20").exitCode, 0)
        << "a save file took the FIFO's place";
}

TEST(ProgramRun, ARemoteKeyHoldingANewlineEscapeCodesOrUnicodeSeparatorsForgesNoLogLine) {
    TempDir temp;
    const std::string data = temp.file("data");
    ASSERT_EQ(runProgram({"prefs", "set", "privacyConsent", "int", "1", "--data-dir", data}).exitCode, 0);
    writeText(temp.file("remote.json"),
              "{\"x\\n[error] FORGED\\u001b[31m\\u001b]0;title\\u0007\\u2028[error] SPLIT\\u2029\\u202e\\u2066\": \"not a number\"}");
    ProgramResult r;
    for (int frames = 300; frames <= 30000; frames *= 10) {
        r = runProgram({"--headless", "--verbose", "--frames", std::to_string(frames), "--data-dir", data, "--lang", "English",
                        "--remote-config", temp.file("remote.json")});
        if (r.output.find("failed to load remote config") != std::string::npos) break;
    }
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::string log = readText(data + "/peekword.log");
    EXPECT_NE(log.find("is not a JSON object of numbers (the value of \"x\\n[error] FORGED\\x1b[31m\\x1b]0;title\\x07"
                       "\\u2028[error] SPLIT\\u2029\\u202e\\u2066\" is a string"),
              std::string::npos)
        << log;
    // A viewer that breaks lines at the Unicode separators, or reorders text at the bidirectional
    // controls, finds none of them raw.
    for (const char* raw : {"\xe2\x80\xa8", "\xe2\x80\xa9", "\xe2\x80\xae", "\xe2\x81\xa6"})
        for (const std::string& text : {log, r.output}) EXPECT_EQ(text.find(raw), std::string::npos);
    for (const std::string& text : {log, r.output}) {
        for (unsigned char c : text) EXPECT_TRUE(c >= 0x20 || c == '\n') << "a raw control byte " << int(c);
        EXPECT_EQ(text.find("\n[error] FORGED"), std::string::npos);
        EXPECT_NE(text.rfind("[error] FORGED", 0), 0u);
    }
}

TEST(ProgramRun, ALinkInTheDataFolderIsNotFollowedOutOfItAndTheFileItNamesStaysAsItWas) {
    struct Kind {
        const char* what;
        bool dangling;  // the link names a file that is not there
        bool hard;
    };
    struct Case {
        const char* file;
        const char* refusal;  // the log line that says the link was refused
    };
    const Kind kinds[] = {{"a symbolic link", false, false}, {"a symbolic link to nothing", true, false},
                          {"a hard link", false, true}};
    const Case cases[] = {{"peekword.lock", "data folder lock: cannot open "},
                          {"peekword.log", "cannot write the log file "},
                          {"analytics.jsonl", "not stored in "}};
    for (const Case& c : cases) {
        for (const Kind& kind : kinds) {
            if (kind.dangling && kind.hard) continue;
            SCOPED_TRACE(std::string(c.file) + " as " + kind.what);
            TempDir temp;
            const std::string data = temp.file("data");
            ASSERT_EQ(runProgram({"prefs", "set", "privacyConsent", "int", "1", "--data-dir", data}).exitCode, 0);
            const std::string link = data + "/" + c.file;
            const std::string outside = temp.file("outside.txt");
            writeText(outside, "a file of someone else's\n");
            const auto outsideTime = fs::last_write_time(outside);
            fs::remove(link);
            if (kind.hard) fs::create_hard_link(outside, link);
            else fs::create_symlink(kind.dangling ? temp.file("missing.txt") : outside, link);

            writeText(temp.file("play.txt"), "frames 3\nkey A\nkey P\nkey P\nkey L\nkey E\nframes 30\nkey Return\nframes 5\n");
            const ProgramResult r = runProgram({"--headless", "--verbose", "--data-dir", data, "--lang", "English", "--ads",
                                                "fill=0", "--script", temp.file("play.txt")});
            ASSERT_EQ(r.exitCode, 0) << r.output;
            EXPECT_NE(r.output.find("Correct! APPLE"), std::string::npos) << "the level was played: " << r.output;
            EXPECT_NE(r.output.find(c.refusal + link + ": a link"), std::string::npos) << r.output;
            EXPECT_EQ(readText(outside), "a file of someone else's\n");
            EXPECT_EQ(fs::last_write_time(outside), outsideTime);
            EXPECT_FALSE(fs::exists(temp.file("missing.txt"))) << "the link's target was created";
            EXPECT_EQ(fs::is_symlink(link), !kind.hard) << "the link itself stays";
        }
    }
}

TEST(ProgramRun, ALockFileThatIsNoFileOfItsOwnStillKeepsASecondGameOut) {
    struct Case {
        const char* what;
        std::function<void(const std::string& lock, const std::string& outside)> make;
    };
    const std::vector<Case> cases = {
        {"a folder", [](const std::string& lock, const std::string&) { fs::create_directory(lock); }},
        {"a FIFO", [](const std::string& lock, const std::string&) { ASSERT_EQ(::mkfifo(lock.c_str(), 0644), 0); }},
        {"a symbolic link out of the folder",
         [](const std::string& lock, const std::string& outside) { fs::create_symlink(outside, lock); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir temp;
        const std::string data = temp.file("data");
        fs::create_directory(data);
        writeText(temp.file("outside.txt"), "");
        c.make(data + "/peekword.lock", temp.file("outside.txt"));
        const std::vector<std::string> game = {"--headless", "--data-dir", data, "--lang", "English", "--frames"};
        auto with = [&](const std::string& frames) {
            std::vector<std::string> args = game;
            args.push_back(frames);
            return args;
        };
        const pid_t first = startProgram(with("100000000"));
        ASSERT_GT(first, 0);
        ASSERT_TRUE(waitForLog(data, "rewarded video loaded")) << "the first game did not start";
        EXPECT_NE(readText(data + "/peekword.log").find("the folder itself is locked instead"), std::string::npos)
            << readText(data + "/peekword.log");
        const ProgramResult second = runProgram(with("5"));
        EXPECT_EQ(second.exitCode, 3) << second.output;
        EXPECT_NE(second.output.find("the game is already running with the data folder " + data), std::string::npos)
            << second.output;
        const ProgramResult set = runProgram({"prefs", "set", "currency", "int", "5", "--data-dir", data});
        EXPECT_EQ(set.exitCode, 3) << set.output;
        stop(first);
        EXPECT_EQ(runProgram(with("5")).exitCode, 0) << "the lock goes with the game";
    }
}

TEST(ProgramRun, ADamagedWriteAheadLogBesideTheDatabaseKeepsTheSolvedLevelAndSaysWhatWasLost) {
    TempDir temp;
    const std::string data = temp.file("data");
    ASSERT_EQ(runProgram({"prefs", "set", "privacyConsent", "int", "1", "--data-dir", data}).exitCode, 0);
    // A solve, then changes after it (the coins of a later run), then the game is killed: the log
    // holds what came after the solve's save.
    writeText(temp.file("play.txt"), "frames 3\nkey A\nkey P\nkey P\nkey L\nkey E\nframes 30\nkey Return\nframes 5\n");
    ASSERT_EQ(runProgram({"--headless", "--data-dir", data, "--lang", "English", "--ads", "fill=0", "--script",
                          temp.file("play.txt")})
                  .exitCode,
              0);
    const auto solved = nlohmann::json::parse(runProgram({"prefs", "dump", "--data-dir", data}).output);
    ASSERT_EQ(solved["EnglishcurrentLevelIdx"], 1) << solved.dump();
    ASSERT_EQ(fs::file_size(data + "/prefs.sqlite-wal"), 0u) << "the end of the run emptied the log";
    const pid_t game = startProgram({"--headless", "--data-dir", data, "--lang", "English", "--frames", "100000000"});
    ASSERT_GT(game, 0);
    ASSERT_TRUE(waitForLog(data, "rewarded video loaded"));
    stop(game);
    ASSERT_EQ(runProgram({"prefs", "set", "currency", "int", "4321", "--data-dir", data}).exitCode, 0);
    const auto logBytes = fs::file_size(data + "/prefs.sqlite-wal");
    ASSERT_GT(logBytes, 32u) << "the change after the solve is in the log";

    // Damage: the log's frames overwritten.
    {
        std::fstream log(data + "/prefs.sqlite-wal", std::ios::in | std::ios::out | std::ios::binary);
        log.seekp(40);
        const std::string junk(static_cast<size_t>(logBytes) - 40, '\x5a');
        log.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    const ProgramResult r = runProgram({"--headless", "--verbose", "--frames", "5", "--data-dir", data, "--lang", "English"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("preference store: the write-ahead log " + data + "/prefs.sqlite-wal holds " +
                            std::to_string(logBytes) + " bytes"),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("changes are lost; the database keeps what it held; the log was copied to " + data +
                            "/prefs.sqlite-wal.damaged-1"),
              std::string::npos)
        << r.output;
    EXPECT_EQ(fs::file_size(data + "/prefs.sqlite-wal.damaged-1"), logBytes) << "the damaged log is kept for a look";
    const auto after = nlohmann::json::parse(runProgram({"prefs", "dump", "--data-dir", data}).output);
    EXPECT_EQ(after["EnglishcurrentLevelIdx"], 1) << "the solved level is kept: " << after.dump();
    EXPECT_EQ(after["EnglishcurrentLevel"], solved["EnglishcurrentLevel"]);
    EXPECT_EQ(after["currency"], solved["currency"]) << "the change the damaged log held is lost, as the log line says";
    EXPECT_EQ(runProgram({"--headless", "--verbose", "--frames", "5", "--data-dir", data}).output.find("write-ahead log"),
              std::string::npos)
        << "the next start finds a clean log";
}
