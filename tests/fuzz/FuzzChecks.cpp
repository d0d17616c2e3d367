// The checks of the fuzz targets.
#include "fuzz/FuzzChecks.h"

#include "app/GameComponents.h"
#include "localization/LocalizationManager.h"
#include "platform/backend/null/TestDriver.h"
#include "platform/base/Utf8.h"
#include "platform/core/SceneLoader.h"
#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"
#include "state/GameGlobalManger.h"
#include "state/LevelData.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <vector>

namespace pw::fuzz {

// Runs arbitrary bytes through the game's readers and returns an empty string when they were
// handled properly, or a sentence naming the broken rule. A refusal is a normal result and ends
// the check early, though the save, scene and localization checks also look at how it was made.
// Accepted saves and localized strings must survive a round trip, and accepted level numbers must
// name a level.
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
    // Compares the two written forms and not the input, which may encode the same record in other
    // bytes.
    if (!bytesAgain || *bytesAgain != *bytes) return "the stream read back writes other bytes";

    // Tries the same bytes as a level record. A refusal is fine here, because a readable stream
    // need not hold a level.
    auto level = LevelData::fromBytes(std::vector<uint8_t>(data, data + size), &why);
    if (level) {
        const std::vector<uint8_t> written = level->toBytes();
        auto levelAgain = LevelData::fromBytes(written, &why);
        if (!levelAgain) return "a written level record does not read back: " + why;
        if (levelAgain->toBytes() != written) return "the level record read back writes other bytes";
    }
    return "";
}

std::string checkSceneFile(const uint8_t* data, size_t size) {
    static const bool registered = [] {
        registerGameComponents();
        return true;
    }();
    static_cast<void>(registered);
    const nlohmann::json doc = nlohmann::json::parse(data, data + size, nullptr, false);
    if (doc.is_discarded()) return "";
    // An engine of its own for each input, gone when the check ends: a check leaves no current
    // engine or log capture behind for whatever runs after it in the same process.
    TestDriver driver(std::string(PEEKWORD_SOURCE_DIR) + "/resources");
    std::string error;
    auto scene = SceneLoader::build(driver.engine(), "Fuzz", doc, &error);
    if (!scene && error.rfind("scene \"Fuzz\"", 0) != 0) return "a refused scene's message does not name it: " + error;
    return "";
}

std::string checkLocalizationFile(const uint8_t* data, size_t size) {
    std::map<std::string, std::string> strings;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!LocalizationManager::parseLocalizedText(text, "Fuzz.json", strings)) return strings.empty() ? "" : "a refused file left strings";
    for (const auto& [key, value] : strings) {
        const std::u32string letters = utf8::decode(value);
        // Compares code points and not bytes, since decoding turns malformed bytes into U+FFFD,
        // which then round-trips unchanged.
        if (utf8::decode(utf8::encode(letters)) != letters) return "the answer of \"" + key + "\" changes on a round trip";
    }
    return "";
}

std::string checkLevelList(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (int combined : GameGlobalManger::parseLevelList(text, "Fuzz")) {
        // A list entry packs both numbers: 203 is category 2, level 3, while 300 would be level 0
        // and is reported.
        const int category = combined / 100;
        const int level = combined % 100;
        if (combined < 0 || category >= static_cast<int>(GameGlobalManger::categoryPaths.size()) || level < 1)
            return "the list keeps " + std::to_string(combined) + ", which names no level";
    }
    return "";
}

} // namespace pw::fuzz
