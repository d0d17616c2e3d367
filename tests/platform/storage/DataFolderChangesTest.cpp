// The data folder's change mark: every write, replace and delete by the data file writers and the
// preference store sets it, reads and failed or empty operations do not.
#include "platform/base/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFiles.h"
#include "platform/storage/DataFolderChanges.h"
#include "platform/storage/PreferenceStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace pw;
using pw::test::TempDir;

TEST(DataFolderChanges, WritesMarkTheFolderAndReadsDoNot) {
    TempDir dir;
    Log::Capture capture;  // the failing cases log their reasons
    PreferenceStore prefs(dir.path());
    PreferenceStore memory("");
    const std::string file = dir.file("Data1_1_English");
    struct Case {
        const char* what;
        std::function<void()> run;
        bool marks;
    };
    const Case cases[] = {
        {"writeAll", [&] { DataFiles::writeAll(file, "a"); }, true},
        {"readAll", [&] { (void)DataFiles::readAll(file); }, false},
        {"exists", [&] { (void)DataFiles::exists(file); }, false},
        {"replaceAtomic", [&] { DataFiles::replaceAtomic(file, "b"); }, true},
        {"replaceAtomic into a missing folder", [&] { DataFiles::replaceAtomic(dir.file("no/such"), "b"); }, false},
        {"remove", [&] { DataFiles::remove(file); }, true},
        {"remove of a missing file", [&] { DataFiles::remove(file); }, false},
        {"AtomicFile::writeAll", [&] { AtomicFile::writeAll(file, {1, 2, 3}); }, true},
        {"SetInt", [&] { prefs.SetInt("currency", 5); }, true},
        {"GetInt", [&] { (void)prefs.GetInt("currency"); }, false},
        {"SetString", [&] { prefs.SetString("localization", "English"); }, true},
        {"DeleteKey", [&] { prefs.DeleteKey("currency"); }, true},
        {"DeleteAll", [&] { prefs.DeleteAll(); }, true},
        {"SetInt on a store in memory", [&] { memory.SetInt("currency", 5); }, false},
    };
    for (const Case& c : cases) {
        DataFolderChanges::take();
        c.run();
        EXPECT_EQ(DataFolderChanges::take(), c.marks) << c.what;
        EXPECT_FALSE(DataFolderChanges::take()) << c.what << ": the mark is cleared once taken";
    }
}
