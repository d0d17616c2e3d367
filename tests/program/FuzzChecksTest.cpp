// The fuzz targets' checks on their seed files and on inputs that fuzzing found.
#include "fuzz/FuzzChecks.h"
#include "platform/nrbf/NrbfWriter.h"
#include "support/NrbfTestBytes.h"
#include "support/StateTestSupport.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>

using namespace pw;
namespace fs = std::filesystem;

namespace {
std::vector<uint8_t> bytesOf(const std::string& path) {
    const std::string text = pw::test::readText(path);
    return {text.begin(), text.end()};
}
} // namespace

TEST(FuzzChecks, TheShippedSaveFilesPassTheSaveFileCheck) {
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(std::string(PEEKWORD_SOURCE_DIR) + "/tests/data/nrbf")) {
        if (entry.path().extension() != ".dat") continue;
        const auto bytes = bytesOf(entry.path().string());
        EXPECT_EQ(fuzz::checkSaveFile(bytes.data(), bytes.size()), "") << entry.path();
        ++files;
    }
    EXPECT_GT(files, 3);
}

// The seed files of each target: the shipped files it reads.
TEST(FuzzChecks, TheShippedScenesLocalizationsAndListsPassTheirChecks) {
    const std::string res = std::string(PEEKWORD_SOURCE_DIR) + "/resources";
    struct Case {
        std::string folder;
        std::string prefix;
        std::string (*check)(const uint8_t*, size_t);
    };
    const Case cases[] = {{res + "/scenes", "", fuzz::checkSceneFile},
                          {res + "/Localizations", "", fuzz::checkLocalizationFile},
                          {res, "levels", fuzz::checkLevelList}};
    for (const Case& c : cases) {
        int files = 0;
        for (const auto& entry : fs::directory_iterator(c.folder)) {
            const std::string name = entry.path().filename().string();
            if (entry.path().extension() != ".json" || name.rfind(c.prefix, 0) != 0) continue;
            const auto bytes = bytesOf(entry.path().string());
            EXPECT_EQ(c.check(bytes.data(), bytes.size()), "") << entry.path();
            ++files;
        }
        EXPECT_GE(files, 2) << c.folder;
    }
}

// Inputs that once made a target fail, kept under tests/fuzz/regressions/<target>.
TEST(FuzzChecks, TheInputsFuzzingFoundPassTheirChecks) {
    const std::map<std::string, std::string (*)(const uint8_t*, size_t)> checks = {
        {"save", fuzz::checkSaveFile}, {"scene", fuzz::checkSceneFile},
        {"localization", fuzz::checkLocalizationFile}, {"levellist", fuzz::checkLevelList}};
    const fs::path root = std::string(PEEKWORD_SOURCE_DIR) + "/tests/fuzz/regressions";
    int files = 0;
    for (const auto& folder : fs::directory_iterator(root)) {
        const auto check = checks.find(folder.path().filename().string());
        ASSERT_NE(check, checks.end()) << "no fuzz target named " << folder.path();
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            const auto bytes = bytesOf(entry.path().string());
            EXPECT_EQ(check->second(bytes.data(), bytes.size()), "") << entry.path();
            ++files;
        }
    }
    EXPECT_GT(files, 0);
}

TEST(FuzzChecks, ARecordWithANaNFloatPassesTheSaveFileCheck) {
    for (float nan : {std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::quiet_NaN()}) {
        NrbfObject o{"Lib", "Thing", {{"f", NrbfBinaryType::Primitive, NrbfPrimitive::Single, NrbfValue::Scalar(nan)},
                                      {"d", NrbfBinaryType::Primitive, NrbfPrimitive::Double,
                                       NrbfValue::Scalar(std::numeric_limits<double>::quiet_NaN())}}};
        auto bytes = NrbfWriter::write(o);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(fuzz::checkSaveFile(bytes->data(), bytes->size()), "");
    }
    const uint8_t junk[] = {0, 1, 2, 3};
    EXPECT_EQ(fuzz::checkSaveFile(junk, sizeof junk), "") << "refused with a reason";
}
