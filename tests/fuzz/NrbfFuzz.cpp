// libFuzzer target: the save file reader on arbitrary bytes; accepted input must write back to a
// stream that reads to the same values.
#include "platform/NrbfReader.h"
#include "platform/NrbfWriter.h"
#include "state/LevelData.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pw::NrbfReader::Options options;
    std::string why;
    auto object = pw::NrbfReader::read(data, size, &why, options);
    if (!object) {
        if (why.empty()) std::abort();
        return 0;
    }
    auto bytes = pw::NrbfWriter::write(*object, &why);
    if (!bytes) std::abort();
    auto again = pw::NrbfReader::read(*bytes, &why);
    if (!again || !(*again == *object)) std::abort();

    auto level = pw::LevelData::fromBytes(std::vector<uint8_t>(data, data + size), &why);
    if (level) {
        auto levelAgain = pw::LevelData::fromBytes(level->toBytes(), &why);
        if (!levelAgain || !(*levelAgain == *level)) std::abort();
    }
    return 0;
}
