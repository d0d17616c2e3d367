// Whole-file writes replace the file in one step and leave no temporary files; reads are bounded.
#include "platform/storage/AtomicFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace pw;
namespace fs = std::filesystem;

namespace {
using test::TempDir;

fs::path folder(const TempDir& dir) { return dir.path(); }

size_t entries(const TempDir& dir) {
    return static_cast<size_t>(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()));
}
} // namespace

TEST(AtomicFile, WriteReplacesTheContentAndLeavesOneFile) {
    TempDir dir;
    const std::string file = (folder(dir) / "Data1_1English.dat").string();
    std::string error;
    ASSERT_TRUE(AtomicFile::writeAll(file, {1, 2, 3, 4, 5}, &error)) << error;
    ASSERT_TRUE(AtomicFile::writeAll(file, {9, 8}, &error)) << error;
    EXPECT_EQ(AtomicFile::readAll(file, 100), (std::vector<uint8_t>{9, 8}));
    ASSERT_TRUE(AtomicFile::writeAll(file, {}, &error)) << error;
    EXPECT_EQ(AtomicFile::readAll(file, 100), std::vector<uint8_t>{});
    EXPECT_EQ(entries(dir), 1u);
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::others_read, fs::perms::others_read);
}

TEST(AtomicFile, WriteIntoAMissingFolderFailsWithAReason) {
    TempDir dir;
    std::string error;
    EXPECT_FALSE(AtomicFile::writeAll((folder(dir) / "missing" / "x.dat").string(), {1}, &error));
    EXPECT_NE(error.find("x.dat"), std::string::npos) << error;
    EXPECT_EQ(entries(dir), 0u);
}

TEST(AtomicFile, ReadRefusesMissingFilesFoldersAndOversizedFiles) {
    TempDir dir;
    const std::string file = (folder(dir) / "big.dat").string();
    ASSERT_TRUE(AtomicFile::writeAll(file, std::vector<uint8_t>(100000, 7)));
    EXPECT_EQ(AtomicFile::readAll(file, 100000)->size(), 100000u);
    std::string error;
    EXPECT_FALSE(AtomicFile::readAll(file, 99999, &error));
    EXPECT_NE(error.find("larger than 99999"), std::string::npos) << error;
    EXPECT_FALSE(AtomicFile::readAll(file, 0, &error));
    EXPECT_FALSE(AtomicFile::readAll(dir.path(), 100, &error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    EXPECT_FALSE(AtomicFile::readAll((folder(dir) / "none.dat").string(), 100, &error));
    EXPECT_NE(error.find("none.dat"), std::string::npos) << error;
}

TEST(AtomicFile, StaleTemporariesOfInterruptedWritesAreRemovedAndNothingElse) {
    TempDir dir;
    const std::vector<std::string> stale = {"Data1_1English.dat.tmp-a1B2c3", "levelsRandom3.json.tmp-ZZZZZZ"};
    const std::vector<std::string> kept = {"Data1_1English.dat", "prefs.sqlite", "notes.tmp-abc",
                                           "Data2_1English.dat.tmp-abcdefg", "x.tmp-ab_cde"};
    for (const auto& name : stale) ASSERT_TRUE(AtomicFile::writeAll((folder(dir) / name).string(), {1}));
    for (const auto& name : kept) ASSERT_TRUE(AtomicFile::writeAll((folder(dir) / name).string(), {2}));
    fs::create_directories(folder(dir) / "sub.tmp-QQQQQQ");
    // A real leftover: the pattern the writes use, filled in by mkstemp.
    std::string leftover = AtomicFile::temporaryTemplate((folder(dir) / "Data3_7Norwegian.dat").string());
    const int fd = ::mkstemp(leftover.data());
    ASSERT_GE(fd, 0);
    ::close(fd);

    EXPECT_EQ(AtomicFile::removeStaleTemporaries(dir.path()), 3);
    for (const auto& name : stale) EXPECT_FALSE(fs::exists(folder(dir) / name)) << name;
    EXPECT_FALSE(fs::exists(leftover));
    for (const auto& name : kept) EXPECT_TRUE(fs::exists(folder(dir) / name)) << name;
    EXPECT_TRUE(fs::is_directory(folder(dir) / "sub.tmp-QQQQQQ"));
    EXPECT_EQ(AtomicFile::removeStaleTemporaries((folder(dir) / "missing").string()), 0);
}
