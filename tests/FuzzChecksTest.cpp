// The fuzz targets' checks on their seed files and on inputs that fuzzing found.
#include "NrbfTestBytes.h"
#include "StateTestSupport.h"
#include "fuzz/FuzzChecks.h"

#include "platform/NrbfWriter.h"

#include <cmath>
#include <filesystem>
#include <limits>

using namespace pw;
namespace fs = std::filesystem;

namespace {
// Reads through the text helper and turns characters into bytes. Values above 127 survive even
// where char is signed, since the conversion to uint8_t wraps modulo 256.
std::vector<uint8_t> bytesOf(const std::string& path) {
    const std::string text = pw::test::readText(path);
    return {text.begin(), text.end()};
}
} // namespace

// A check answers with an empty string when the input passes and with a description otherwise, so
// the message of a failing file appears in the test output.
TEST(FuzzChecks, TheShippedSaveFilesPassTheSaveFileCheck) {
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(std::string(PEEKWORD_SOURCE_DIR) + "/tests/data/nrbf")) {
        if (entry.path().extension() != ".dat") continue;
        const auto bytes = bytesOf(entry.path().string());
        EXPECT_EQ(fuzz::checkSaveFile(bytes.data(), bytes.size()), "") << entry.path();
        ++files;
    }
    // Without a minimum count the test would also pass on a folder that has no save files left in
    // it.
    EXPECT_GT(files, 3);
}

// A NaN is unequal to itself, so a comparison of written and read values with == would report a
// difference where there is none. Both signs are tried for the float.
TEST(FuzzChecks, ARecordWithANaNFloatPassesTheSaveFileCheck) {
    for (float nan : {std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::quiet_NaN()}) {
        NrbfObject o{"Lib", "Thing", {{"f", NrbfBinaryType::Primitive, NrbfPrimitive::Single, NrbfValue::Scalar(nan)},
                                      {"d", NrbfBinaryType::Primitive, NrbfPrimitive::Double,
                                       NrbfValue::Scalar(std::numeric_limits<double>::quiet_NaN())}}};
        auto bytes = NrbfWriter::write(o);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(fuzz::checkSaveFile(bytes->data(), bytes->size()), "");
    }
    // Bytes that are no save file at all also give an empty answer. The result thus means that the
    // input was handled properly, not that it held a valid record.
    const uint8_t junk[] = {0, 1, 2, 3};
    EXPECT_EQ(fuzz::checkSaveFile(junk, sizeof junk), "") << "refused with a reason";
}
