// The data folder's lock keeps a second holder out whatever stands at the lock file's place (a
// file, a folder, a FIFO, a link), and a link there is neither followed nor written through.
#include "platform/storage/DataFolderLock.h"
#include "support/FileText.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

using namespace pw;
using pw::test::readText;
using pw::test::TempDir;
namespace fs = std::filesystem;

TEST(DataFolderLock, ASecondHolderIsKeptOutWhateverStandsAtTheLockFilesPlace) {
    struct Case {
        const char* what;
        std::function<void(const std::string& lock, const std::string& outside)> make;
        bool fileRefused;  // the lock is held on the folder alone, and *why says so
    };
    const std::vector<Case> cases = {
        {"no lock file yet", [](const std::string&, const std::string&) {}, false},
        {"a lock file of an earlier run", [](const std::string& lock, const std::string&) { std::ofstream(lock) << ""; }, false},
        {"a folder", [](const std::string& lock, const std::string&) { fs::create_directory(lock); }, true},
        {"a FIFO", [](const std::string& lock, const std::string&) { ASSERT_EQ(::mkfifo(lock.c_str(), 0644), 0); }, true},
        {"a symbolic link to a file outside",
         [](const std::string& lock, const std::string& outside) { fs::create_symlink(outside, lock); }, true},
        {"a symbolic link to nothing outside",
         [](const std::string& lock, const std::string& outside) { fs::create_symlink(outside + ".missing", lock); }, true},
        {"a hard link to a file outside",
         [](const std::string& lock, const std::string& outside) { fs::create_hard_link(outside, lock); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir temp;
        const std::string folder = temp.file("data");
        const std::string outside = temp.file("outside.txt");
        fs::create_directory(folder);
        std::ofstream(outside) << "a file of someone else's\n";
        const auto outsideTime = fs::last_write_time(outside);
        c.make(folder + "/" + DataFolderLock::kFileName, outside);

        DataFolderLock first, second;
        std::string why;
        ASSERT_EQ(first.acquire(folder, &why), DataFolderLock::State::Held) << why;
        EXPECT_EQ(!why.empty(), c.fileRefused) << why;
        if (c.fileRefused) {
            EXPECT_NE(why.find("the folder itself is locked instead"), std::string::npos) << why;
        }
        EXPECT_EQ(second.acquire(folder), DataFolderLock::State::InUse);
        first.release();
        EXPECT_EQ(second.acquire(folder), DataFolderLock::State::Held) << "a lock let go can be had";
        EXPECT_EQ(first.acquire(folder), DataFolderLock::State::InUse);

        EXPECT_EQ(readText(outside), "a file of someone else's\n");
        EXPECT_EQ(fs::last_write_time(outside), outsideTime);
        EXPECT_FALSE(fs::exists(outside + ".missing")) << "a link's target is never created";
    }
}
