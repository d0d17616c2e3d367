// The whole program on broken installs and data folders: a game scene that cannot be loaded, a
// folder that cannot be written, temporary files left by a killed save.
#include "RunProgram.h"
#include "StateTestSupport.h"

#include <filesystem>

using namespace pw::test;
namespace fs = std::filesystem;

namespace {

// Overlapping matches count too, because the search resumes one character after the last hit: "aa"
// in "aaa" gives 2.
size_t occurrences(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Whether the folder refuses new files for this process.
bool refusesWrites(const fs::path& folder, const std::string& wrapper) {
    const std::string probe = (folder / "probe").string();
    // The probe runs through a shell so that a wrapper such as "unshare -U" applies to it just as
    // it does to the game. The path sits in double quotes inside single quotes, so it may hold
    // spaces but no quote characters.
    const std::string command = (wrapper.empty() ? "" : wrapper + " ") + "sh -c 'touch \"" + probe + "\"' 2>/dev/null";
    const bool written = std::system(command.c_str()) == 0;
    // The error_code overload does not throw when there is no probe file to remove. A probe that
    // was written goes away again, so it cannot show up in the file lists a caller compares.
    std::error_code ec;
    fs::remove(probe, ec);
    return !written;
}

} // namespace

TEST(ProgramRun, AGameSceneThatCannotBeLoadedFailsAHeadlessRunWithTheLoadersMessage) {
    TempDir resources, data;
    linkResources(resources.path(), {"scenes/Game.json"});
    // Template T has a child c that uses T again, so expanding it would never end. The expected
    // message names the path down to that child, "T/c".
    writeText(resources.file("scenes/Game.json"),
              R"({"templates": [{"name": "T", "children": [{"name": "c", "use": "T"}]}], "objects": [{"name": "o", "use": "T"}]})");
    // Both ways of limiting a headless run, a frame count and a script, must end with the same
    // exit code and message.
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
    // The two leftovers belong to different save files, and one is empty, so neither the content
    // nor the level decides what is removed. Both count towards the "2" expected in the log.
    writeText(data.file("Data1_1English.dat.tmp-Ab12Cd"), "half a save");
    writeText(data.file("Data3_7English.dat.tmp-zzzzzz"), "");
    const ProgramResult r =
        runProgram({"--headless", "--verbose", "--frames", "3", "--data-dir", data.path(), "--lang", "English"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("removed 2 temporary file(s) left by an interrupted save"), std::string::npos) << r.output;
    // This looks at the folder after the whole run, so a temporary file left by the run's own
    // saves would fail here as well.
    for (const auto& entry : fs::directory_iterator(data.path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

TEST(ProgramRun, AReadOnlyDataFolderShowsTheStoredProgressAndSavesNothing) {
    TempDir data;
    // The progress has to be stored while the folder is still writable: a first run creates the
    // files, then the coins are set to 777 so that the later dump can be told from a fresh start.
    ASSERT_EQ(runProgram({"--headless", "--frames", "5", "--data-dir", data.path(), "--lang", "English"}).exitCode, 0);
    ASSERT_EQ(runProgram({"prefs", "set", "currency", "int", "777", "--data-dir", data.path()}).exitCode, 0);
    // The log goes before the names are listed, so a log created by the read-only run would appear
    // as an extra name in the final comparison.
    fs::remove(data.file("peekword.log"));
    std::vector<std::string> before;
    for (const auto& entry : fs::directory_iterator(data.path())) before.push_back(entry.path().filename().string());

    // Without an option, fs::permissions replaces the whole mode, here with read and execute for
    // everyone (0555). Execute stays because files in a folder cannot be opened without it.
    fs::permissions(data.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // The destructor gives the owner's rights back even when an ASSERT or the skip leaves the test
    // early. Locals are destroyed in reverse order, so the folder is writable again before data is
    // destroyed.
    struct Restore {
        std::string path;
        ~Restore() { fs::permissions(path, fs::perms::owner_all, fs::perm_options::add); }
    } restore{data.path()};
    // An administrator writes anywhere; in a user namespace of its own the permissions hold.
    std::string wrapper;
    // A real write decides whether the permissions bind this user. If it succeeds, it is tried
    // again inside the namespace, and if that succeeds too the test is skipped. Later runs must
    // use the same wrapper as the probe that was refused.
    if (!refusesWrites(data.path(), "")) {
        wrapper = "unshare -U";
        if (!refusesWrites(data.path(), wrapper)) GTEST_SKIP() << "this user can write into a read-only folder";
    }

    const ProgramResult game = runProgram({"--headless", "--verbose", "--frames", "5", "--data-dir", data.path()}, wrapper);
    EXPECT_EQ(game.exitCode, 0) << game.output;
    // Exactly one notice is expected, not one for each save that is passed over.
    EXPECT_EQ(occurrences(game.output, "nothing will be saved in this run"), 1u) << game.output;
    EXPECT_EQ(game.output.find("in memory"), std::string::npos) << game.output;
    EXPECT_NE(game.output.find("app path "), std::string::npos) << "the stored progress is loaded, not a fresh start";
    EXPECT_EQ(game.output.find("could not write"), std::string::npos) << game.output;

    const ProgramResult dump = runProgram({"prefs", "dump", "--data-dir", data.path()}, wrapper);
    ASSERT_EQ(dump.exitCode, 0) << dump.output;
    // The program may print other text ahead of the JSON, so parsing starts at the first brace.
    const auto start = dump.output.find('{');
    ASSERT_NE(start, std::string::npos) << dump.output;
    EXPECT_EQ(nlohmann::json::parse(dump.output.substr(start))["currency"], 777);
    // The game itself ends with 0 on this folder, because playing without saving is allowed, while
    // a command whose whole purpose is to store a value has to fail.
    const ProgramResult set = runProgram({"prefs", "set", "currency", "int", "5", "--data-dir", data.path()}, wrapper);
    EXPECT_EQ(set.exitCode, 1) << "a change that cannot be kept is an error";

    std::vector<std::string> after;
    for (const auto& entry : fs::directory_iterator(data.path())) after.push_back(entry.path().filename().string());
    EXPECT_EQ(after, before);
}
