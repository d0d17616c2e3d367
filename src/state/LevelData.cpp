// Conversions of the level record to and from its save file and JSON forms.
#include "state/LevelData.h"

#include "platform/base/Utf8.h"
#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"
#include "platform/storage/AtomicFile.h"

namespace pw {

namespace {
using Json = nlohmann::ordered_json;
using Tiles = std::vector<std::optional<std::string>>;

// The six members in file order with the types the record declares.
struct MemberShape {
    // Compared exactly, letter case included, with the name read from the stream, and also used as
    // the list of allowed and required JSON keys.
    const char* name;
    NrbfBinaryType binaryType;
    // None for the string array, which holds string references instead of primitive elements.
    NrbfPrimitive primitiveType;
};
// The position in this table is the contract between both directions: toBytes pairs row i with
// values[i], and fromBytes checks members[i] against row i before reading it by index. A row
// added, removed or moved therefore needs the same change in values, in the m[...] reads, in both
// JSON functions and in the "expected 6" message.
constexpr MemberShape kMembers[] = {
    {"saveDataVersion", NrbfBinaryType::Primitive, NrbfPrimitive::Int32},
    {"remainingReveals", NrbfBinaryType::Primitive, NrbfPrimitive::Int32},
    {"selectableChars", NrbfBinaryType::PrimitiveArray, NrbfPrimitive::Char},
    {"openedButtons", NrbfBinaryType::StringArray, NrbfPrimitive::None},
    {"lockedInChars", NrbfBinaryType::PrimitiveArray, NrbfPrimitive::Boolean},
    {"correctChars", NrbfBinaryType::PrimitiveArray, NrbfPrimitive::Char},
};

// A null array becomes a default NrbfValue, while an empty one becomes a char array of length 0,
// so the two stay distinct in the file. Characters are handed over as a u32string because charsOf
// asks for that same type when reading.
NrbfValue charsValue(const std::optional<std::vector<char32_t>>& chars) {
    if (!chars) return NrbfValue();
    return NrbfValue(NrbfValue::PrimitiveArray(std::u32string(chars->begin(), chars->end())));
}

// Inverse of charsValue: when the value holds no u32string, arrayAs gives a null pointer, and that
// is read as a null array.
std::optional<std::vector<char32_t>> charsOf(const NrbfValue& value) {
    const auto* chars = value.arrayAs<std::u32string>();
    if (!chars) return std::nullopt;
    return std::vector<char32_t>(chars->begin(), chars->end());
}

// Returns false so that a bool function can report and leave in one statement. The functions
// returning an optional ignore the result and return nullopt themselves. A null whyNot means the
// caller wants no reason.
bool fail(std::string* whyNot, const std::string& why) {
    if (whyNot) *whyNot = why;
    return false;
}

Json charsJson(const std::optional<std::vector<char32_t>>& chars) {
    if (!chars) return nullptr;
    // Made an array explicitly, since a default Json is null and an empty list would then read
    // back as a null array.
    Json array = Json::array();
    for (char32_t c : *chars) array.push_back(utf8::encode(c));
    return array;
}

// Fills out only after the last entry has passed, so a failure leaves it as it was. Null is a
// valid value here and clears out, which otherwise starts as an empty list.
bool charsFromJson(const Json& json, const char* key, std::optional<std::vector<char32_t>>& out,
                   std::string* whyNot) {
    if (json.is_null()) {
        out.reset();
        return true;
    }
    if (!json.is_array()) return fail(whyNot, std::string(key) + " is neither an array nor null");
    std::vector<char32_t> chars;
    for (const Json& entry : json) {
        if (!entry.is_string()) return fail(whyNot, std::string(key) + " holds a non-string entry");
        bool ok = false;
        const std::u32string decoded = utf8::decode(entry.get<std::string>(), &ok);
        // The count is of decoded characters, not bytes: "K" and "É" pass, while "" (0 characters)
        // and "AB" (2) are refused.
        if (!ok || decoded.size() != 1)
            return fail(whyNot, std::string(key) + " holds an entry that is not one character");
        chars.push_back(decoded[0]);
    }
    out = std::move(chars);
    return true;
}

bool int32FromJson(const Json& json, const char* key, int32_t& out, std::string* whyNot) {
    // A number with a fraction part, even 9.0, is held as floating point and is refused here.
    if (!json.is_number_integer()) return fail(whyNot, std::string(key) + " is not an integer");
    // Unsigned values are tested before any signed conversion. Read as int64_t,
    // 18446744073709551615 would turn into -1 and pass the range check below.
    if (json.is_number_unsigned()) {
        const auto v = json.get<uint64_t>();
        if (v > static_cast<uint64_t>(INT32_MAX)) return fail(whyNot, std::string(key) + " is out of range");
        out = static_cast<int32_t>(v);
        return true;
    }
    const auto v = json.get<int64_t>();
    if (v < INT32_MIN || v > INT32_MAX) return fail(whyNot, std::string(key) + " is out of range");
    out = static_cast<int32_t>(v);
    return true;
}
} // namespace

// Builds the object in memory member by member and lets NrbfWriter encode it. The library name
// written is always kLibraryName, so a file read with another one does not keep it.
std::vector<uint8_t> LevelData::toBytes() const {
    NrbfObject object;
    object.libraryName = kLibraryName;
    object.className = kClassName;
    // Must stay in the order of kMembers, because the loop below joins the two by index alone.
    NrbfValue values[] = {
        NrbfValue(NrbfValue::Scalar(saveDataVersion)),
        NrbfValue(NrbfValue::Scalar(remainingReveals)),
        charsValue(selectableChars),
        openedButtons ? NrbfValue(NrbfValue::StringArray(*openedButtons)) : NrbfValue(),
        lockedInChars ? NrbfValue(NrbfValue::PrimitiveArray(*lockedInChars)) : NrbfValue(),
        charsValue(correctChars),
    };
    for (size_t i = 0; i < std::size(kMembers); ++i)
        object.members.push_back(
            {kMembers[i].name, kMembers[i].binaryType, kMembers[i].primitiveType, values[i]});
    // Every member fits its declared type by construction, so the writer cannot refuse.
    return NrbfWriter::write(object).value_or(std::vector<uint8_t>{});
}

// Checks from the outside in: the stream, the class name, the member count, then each member's
// name and type. Values are read only after all of that has matched, so a failure never returns a
// partly filled record. The library name is not compared.
std::optional<LevelData> LevelData::fromBytes(const std::vector<uint8_t>& bytes, std::string* whyNot) {
    std::string error;
    auto object = NrbfReader::read(bytes, &error);
    if (!object) {
        fail(whyNot, error);
        return std::nullopt;
    }
    if (object->className != kClassName) {
        fail(whyNot, "the root object is of class '" + object->className + "', not " + kClassName);
        return std::nullopt;
    }
    // Has to come before the loop, which indexes members by the rows of kMembers and would run
    // past the end of a shorter record.
    if (object->members.size() != std::size(kMembers)) {
        fail(whyNot, "the record has " + std::to_string(object->members.size()) + " members, expected 6");
        return std::nullopt;
    }
    // Order counts as well as content: the same six members with two of them swapped fail at the
    // first one out of place.
    for (size_t i = 0; i < std::size(kMembers); ++i) {
        const NrbfMember& member = object->members[i];
        if (member.name != kMembers[i].name) {
            fail(whyNot, "member " + std::to_string(i) + " is named '" + member.name + "', expected '" +
                             kMembers[i].name + "'");
            return std::nullopt;
        }
        if (member.binaryType != kMembers[i].binaryType || member.primitiveType != kMembers[i].primitiveType) {
            fail(whyNot, "member '" + member.name + "' has the wrong type");
            return std::nullopt;
        }
    }
    const auto& m = object->members;
    LevelData data;
    // Dereferenced without a null check, relying on the loop above having accepted only Primitive
    // Int32 for members 0 and 1.
    data.saveDataVersion = *m[0].value.scalarAs<int32_t>();
    data.remainingReveals = *m[1].value.scalarAs<int32_t>();
    data.selectableChars = charsOf(m[2].value);
    // The reset in the else branch is needed because a new LevelData starts with empty arrays, not
    // null ones. Without it a null array would come back as an empty one. The same holds for
    // lockedInChars below.
    if (const auto* tiles = m[3].value.stringArray()) data.openedButtons = *tiles;
    else data.openedButtons.reset();
    if (const auto* locks = m[4].value.arrayAs<std::vector<bool>>()) data.lockedInChars = *locks;
    else data.lockedInChars.reset();
    data.correctChars = charsOf(m[5].value);
    return data;
}

// The ordered Json keeps keys in the order they are assigned, so the output follows the file order
// of the members.
nlohmann::ordered_json LevelData::toJson() const {
    Json json = Json::object();
    json["saveDataVersion"] = saveDataVersion;
    json["remainingReveals"] = remainingReveals;
    json["selectableChars"] = charsJson(selectableChars);
    if (openedButtons) {
        Json tiles = Json::array();
        // Both branches are wrapped in Json to give the conditional one common type. A null
        // element stays in its place, so the positions of later tiles do not shift.
        for (const auto& tile : *openedButtons) tiles.push_back(tile ? Json(*tile) : Json(nullptr));
        json["openedButtons"] = std::move(tiles);
    } else {
        json["openedButtons"] = nullptr;
    }
    json["lockedInChars"] = lockedInChars ? Json(*lockedInChars) : Json(nullptr);
    json["correctChars"] = charsJson(correctChars);
    return json;
}

// Settles the set of keys first and the values after it. The first problem found ends the call
// with its reason in whyNot, and no partial record is returned.
std::optional<LevelData> LevelData::fromJson(const nlohmann::ordered_json& json, std::string* whyNot) {
    if (!json.is_object()) {
        fail(whyNot, "not a JSON object");
        return std::nullopt;
    }
    for (const auto& item : json.items()) {
        bool known = false;
        for (const MemberShape& member : kMembers) known = known || item.key() == member.name;
        if (!known) {
            fail(whyNot, "unknown key '" + item.key() + "'");
            return std::nullopt;
        }
    }
    // Must run before the lookups below: operator[] on a const Json object requires the key to
    // exist.
    for (const MemberShape& member : kMembers) {
        if (!json.contains(member.name)) {
            fail(whyNot, std::string("missing key '") + member.name + "'");
            return std::nullopt;
        }
    }
    LevelData data;
    // The chain stops at the first conversion that fails, so whyNot describes that one and is not
    // overwritten by a later one.
    if (!int32FromJson(json["saveDataVersion"], "saveDataVersion", data.saveDataVersion, whyNot) ||
        !int32FromJson(json["remainingReveals"], "remainingReveals", data.remainingReveals, whyNot) ||
        !charsFromJson(json["selectableChars"], "selectableChars", data.selectableChars, whyNot) ||
        !charsFromJson(json["correctChars"], "correctChars", data.correctChars, whyNot))
        return std::nullopt;

    const Json& tiles = json["openedButtons"];
    if (tiles.is_null()) {
        data.openedButtons.reset();
    } else if (tiles.is_array()) {
        Tiles names;
        for (const Json& tile : tiles) {
            // emplace_back() without arguments adds a nullopt, the null element, whereas an empty
            // JSON string adds an engaged, empty string.
            if (tile.is_null()) names.emplace_back();
            else if (tile.is_string()) names.emplace_back(tile.get<std::string>());
            else {
                fail(whyNot, "openedButtons holds an entry that is neither a string nor null");
                return std::nullopt;
            }
        }
        data.openedButtons = std::move(names);
    } else {
        fail(whyNot, "openedButtons is neither an array nor null");
        return std::nullopt;
    }

    const Json& locks = json["lockedInChars"];
    if (locks.is_null()) {
        data.lockedInChars.reset();
    } else if (locks.is_array()) {
        std::vector<bool> flags;
        for (const Json& flag : locks) {
            // Only true and false are taken; 0 and 1 are numbers and are refused.
            if (!flag.is_boolean()) {
                fail(whyNot, "lockedInChars holds a non-boolean entry");
                return std::nullopt;
            }
            flags.push_back(flag.get<bool>());
        }
        data.lockedInChars = std::move(flags);
    } else {
        fail(whyNot, "lockedInChars is neither an array nor null");
        return std::nullopt;
    }
    return data;
}

// The bytes are complete in memory before the file is touched, and the result and error text are
// those of AtomicFile.
bool LevelData::writeFileAtomic(const std::string& path, std::string* error) const {
    return AtomicFile::writeAll(path, toBytes(), error);
}

std::optional<LevelData> LevelData::readFile(const std::string& path, std::string* whyNot) {
    // A read failure passes its reason through whyNot unchanged; only decoding errors get the path
    // put in front below.
    auto bytes = AtomicFile::readAll(path, kMaxFileBytes, whyNot);
    if (!bytes) return std::nullopt;
    // Collected locally so that the path can be prefixed, and so that decoding works the same when
    // the caller passes no whyNot.
    std::string error;
    auto data = fromBytes(*bytes, &error);
    if (!data && whyNot) *whyNot = "'" + path + "': " + error;
    return data;
}

} // namespace pw
