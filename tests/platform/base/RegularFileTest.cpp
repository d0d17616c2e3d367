// Opening the game's own files for writing: a link at the path (symbolic, dangling, or a second
// name of a file elsewhere) is refused and the file it names keeps every byte; a file of its own is
// written, truncated only when asked.
#include "platform/base/RegularFile.h"
#include "support/FileText.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

using namespace pw;
using pw::test::readText;
using pw::test::TempDir;
namespace fs = std::filesystem;

TEST(RegularFile, OpenUnlinkedRefusesEveryKindOfLinkAndWritesOnlyAFileOfItsOwn) {
    struct Case {
        const char* what;
        std::function<void(const std::string& path, const std::string& outside)> make;
        bool refused;
        std::string before;  // what the path holds before the write ("" for nothing)
    };
    const std::vector<Case> cases = {
        {"nothing there", [](const std::string&, const std::string&) {}, false, ""},
        {"a file of its own", [](const std::string& path, const std::string&) { std::ofstream(path) << "old\n"; }, false,
         "old\n"},
        {"a symbolic link to a file outside",
         [](const std::string& path, const std::string& outside) { fs::create_symlink(outside, path); }, true, ""},
        {"a symbolic link to nothing",
         [](const std::string& path, const std::string& outside) { fs::create_symlink(outside + ".missing", path); }, true,
         ""},
        {"a hard link to a file outside",
         [](const std::string& path, const std::string& outside) { fs::create_hard_link(outside, path); }, true, ""},
    };
    for (const int mode : {O_TRUNC, O_APPEND}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (mode == O_TRUNC ? ", truncating" : ", appending"));
            TempDir temp;
            const std::string path = temp.file("own.log");
            const std::string outside = temp.file("outside.txt");
            std::ofstream(outside) << "someone else's\n";
            const auto outsideTime = fs::last_write_time(outside);
            c.make(path, outside);

            std::string error;
            const int fd = RegularFile::openUnlinked(path, O_WRONLY | O_CREAT | mode, &error);
            if (c.refused) {
                EXPECT_EQ(fd, -1);
                EXPECT_EQ(error, RegularFile::kLink);
            } else {
                ASSERT_GE(fd, 0) << error;
                ASSERT_EQ(::write(fd, "new\n", 4), 4);
                ::close(fd);
                EXPECT_EQ(readText(path), (mode == O_TRUNC ? "" : c.before) + "new\n");
            }
            EXPECT_EQ(readText(outside), "someone else's\n");
            EXPECT_EQ(fs::last_write_time(outside), outsideTime);
            EXPECT_FALSE(fs::exists(outside + ".missing")) << "a dangling link's target is never created";
        }
    }
}
