// Files in the data directory: whole-file reads and writes, atomic replacement, deletion.
#include "platform/base/Log.h"
#include "platform/storage/DataFiles.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

using namespace pw;
using pw::test::TempDir;

namespace fs = std::filesystem;

namespace {

std::size_t entryCount(const std::string& directory) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(directory)) ++count;
    return count;
}

const std::string kBinary("head\0\xff\x01tail\n", 12);

} // namespace

TEST(DataFiles, DirectoryIsWhatWasSet) {
    const std::string before = DataFiles::directory();
    DataFiles::setDirectory("/some/data/dir");
    EXPECT_EQ(DataFiles::directory(), "/some/data/dir");
    DataFiles::setDirectory(before);
}

TEST(DataFiles, WriteAllThenReadAllRoundTripsBytes) {
    TempDir dir;
    const std::string path = dir.file("Data3_7Norwegian.dat");
    EXPECT_FALSE(DataFiles::exists(path));
    EXPECT_FALSE(DataFiles::readAll(path).has_value());

    ASSERT_TRUE(DataFiles::writeAll(path, kBinary));
    EXPECT_TRUE(DataFiles::exists(path));
    EXPECT_EQ(DataFiles::readAll(path), kBinary);

    // Replacing with shorter content leaves nothing of the old tail behind.
    ASSERT_TRUE(DataFiles::writeAll(path, "ab"));
    EXPECT_EQ(DataFiles::readAll(path), "ab");
    ASSERT_TRUE(DataFiles::writeAll(path, ""));
    EXPECT_EQ(DataFiles::readAll(path), "");
}

TEST(DataFiles, ReadAllRefusesFilesAboveTheLimit) {
    TempDir dir;
    const std::string path = dir.file("big");
    ASSERT_TRUE(DataFiles::writeAll(path, std::string(200000, 'x')));
    Log::Capture capture;
    EXPECT_FALSE(DataFiles::readAll(path, 199999).has_value());
    EXPECT_TRUE(capture.contains("not reading " + path));
    EXPECT_EQ(DataFiles::readAll(path, 200000)->size(), 200000u);
}

TEST(DataFiles, ReadAllOfDirectoryFailsWithLogLine) {
    TempDir dir;
    Log::Capture capture;
    EXPECT_FALSE(DataFiles::readAll(dir.path()).has_value());
    EXPECT_TRUE(capture.contains(dir.path()));
}

TEST(DataFiles, ReplaceAtomicReplacesContentAndLeavesNoTemporaryFile) {
    TempDir dir;
    const std::string path = dir.file("level.dat");
    ASSERT_TRUE(DataFiles::replaceAtomic(path, "first"));
    EXPECT_EQ(DataFiles::readAll(path), "first");
    ASSERT_TRUE(DataFiles::replaceAtomic(path, kBinary));
    EXPECT_EQ(DataFiles::readAll(path), kBinary);
    EXPECT_EQ(entryCount(dir.path()), 1u);
}

TEST(DataFiles, ReplaceAtomicIntoMissingDirectoryFailsAndCreatesNothing) {
    TempDir dir;
    const std::string path = dir.file("missing/level.dat");
    Log::Capture capture;
    EXPECT_FALSE(DataFiles::replaceAtomic(path, "data"));
    EXPECT_TRUE(capture.contains("could not write " + path));
    EXPECT_FALSE(DataFiles::exists(path));
    EXPECT_EQ(entryCount(dir.path()), 0u);
}

TEST(DataFiles, ReplaceAtomicOverDirectoryFailsAndKeepsIt) {
    TempDir dir;
    const std::string path = dir.file("taken");
    ASSERT_TRUE(DataFiles::ensureDirectory(path));
    ASSERT_TRUE(DataFiles::writeAll(path + "/inside", "kept"));
    Log::Capture capture;
    EXPECT_FALSE(DataFiles::replaceAtomic(path, "data"));
    EXPECT_EQ(DataFiles::readAll(path + "/inside"), "kept");
    EXPECT_EQ(entryCount(dir.path()), 1u);
}

TEST(DataFiles, ReplaceAtomicThatRunsOutOfSpaceKeepsTheOldFile) {
    TempDir dir;
    const std::string path = dir.file("level.dat");
    const std::string old(1000, 'o');
    ASSERT_TRUE(DataFiles::writeAll(path, old));

    // In a child, cap the file size so that the new content cannot be written in full.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        Log::setQuiet(true);
        const bool written = DataFiles::replaceAtomic(path, std::string(100000, 'n'));
        _exit(written ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "replaceAtomic reported success";
    EXPECT_EQ(DataFiles::readAll(path), old);
    EXPECT_EQ(entryCount(dir.path()), 1u);
}

TEST(DataFiles, RemoveDeletesFilesAndAcceptsMissingOnes) {
    TempDir dir;
    const std::string path = dir.file("gone.dat");
    ASSERT_TRUE(DataFiles::writeAll(path, "x"));
    EXPECT_TRUE(DataFiles::remove(path));
    EXPECT_FALSE(DataFiles::exists(path));
    EXPECT_TRUE(DataFiles::remove(path));

    const std::string full = dir.file("full");
    ASSERT_TRUE(DataFiles::ensureDirectory(full));
    ASSERT_TRUE(DataFiles::writeAll(full + "/x", "x"));
    Log::Capture capture;
    EXPECT_FALSE(DataFiles::remove(full));
    EXPECT_TRUE(DataFiles::exists(full + "/x"));
}

TEST(DataFiles, EnsureDirectoryCreatesParentsAndFailsOverAFile) {
    TempDir dir;
    const std::string nested = dir.file("a/b/c");
    EXPECT_TRUE(DataFiles::ensureDirectory(nested));
    EXPECT_TRUE(fs::is_directory(nested));
    EXPECT_TRUE(DataFiles::ensureDirectory(nested));

    const std::string file = dir.file("plain");
    ASSERT_TRUE(DataFiles::writeAll(file, "x"));
    Log::Capture capture;
    EXPECT_FALSE(DataFiles::ensureDirectory(file));
    EXPECT_FALSE(DataFiles::ensureDirectory(file + "/sub"));
    EXPECT_TRUE(capture.contains("could not create directory"));
}
