// The record of the level in progress as stored in the level save file, with its MS-NRBF and
// JSON forms.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pw {

struct LevelData {
    // The class name the save file gives the record, and the library name our files carry.
    static constexpr const char* kClassName = "GameGlobalManger+LevelData";
    static constexpr const char* kLibraryName =
        "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    // Files above this size are not save files.
    static constexpr size_t kMaxFileBytes = 1 << 20;

    // Members in file order. A nullopt array is a null array in the file; a nullopt entry of
    // openedButtons is a null element.
    int32_t saveDataVersion = 0;
    int32_t remainingReveals = 0;
    std::optional<std::vector<char32_t>> selectableChars = std::vector<char32_t>{};
    std::optional<std::vector<std::optional<std::string>>> openedButtons =
        std::vector<std::optional<std::string>>{};
    std::optional<std::vector<bool>> lockedInChars = std::vector<bool>{};
    std::optional<std::vector<char32_t>> correctChars = std::vector<char32_t>{};

    // The save file's bytes, as .NET's BinaryFormatter writes this record.
    std::vector<uint8_t> toBytes() const;
    // The record in a save file of any library name; nullopt with *whyNot set when the bytes
    // are not a well-formed stream holding exactly this record (class name, six members in
    // order with their types).
    static std::optional<LevelData> fromBytes(const std::vector<uint8_t>& bytes,
                                              std::string* whyNot = nullptr);

    // {"saveDataVersion": 13, "remainingReveals": 9, "selectableChars": ["K", ...],
    //  "openedButtons": ["Image (1)", null, ...], "lockedInChars": [false, ...],
    //  "correctChars": [...]}: characters as one-character strings, nulls as null.
    nlohmann::ordered_json toJson() const;
    // The inverse of toJson; exactly the six keys (in any order), with those types.
    static std::optional<LevelData> fromJson(const nlohmann::ordered_json& json,
                                             std::string* whyNot = nullptr);

    // Writes toBytes() to path crash-safely (see AtomicFile::writeAll).
    bool writeFileAtomic(const std::string& path, std::string* error = nullptr) const;
    // Reads and decodes the file at path (missing, unreadable or malformed: nullopt and why).
    static std::optional<LevelData> readFile(const std::string& path, std::string* whyNot = nullptr);

    bool operator==(const LevelData&) const = default;
};

} // namespace pw
