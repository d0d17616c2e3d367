// The checks of the fuzz targets.
#include "fuzz/FuzzChecks.h"

#include "platform/NrbfReader.h"
#include "platform/NrbfWriter.h"
#include "state/LevelData.h"

#include <vector>

namespace pw::fuzz {

std::string checkSaveFile(const uint8_t* data, size_t size) {
    NrbfReader::Options options;
    std::string why;
    auto object = NrbfReader::read(data, size, &why, options);
    if (!object) return why.empty() ? "input refused without a reason" : "";
    auto bytes = NrbfWriter::write(*object, &why);
    if (!bytes) return "an accepted stream cannot be written back: " + why;
    auto again = NrbfReader::read(*bytes, &why);
    if (!again) return "the written stream does not read back: " + why;
    auto bytesAgain = NrbfWriter::write(*again, &why);
    if (!bytesAgain || *bytesAgain != *bytes) return "the stream read back writes other bytes";

    auto level = LevelData::fromBytes(std::vector<uint8_t>(data, data + size), &why);
    if (level) {
        const std::vector<uint8_t> written = level->toBytes();
        auto levelAgain = LevelData::fromBytes(written, &why);
        if (!levelAgain) return "a written level record does not read back: " + why;
        if (levelAgain->toBytes() != written) return "the level record read back writes other bytes";
    }
    return "";
}

} // namespace pw::fuzz
