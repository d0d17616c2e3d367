// Test helpers: hand-assembled MS-NRBF records and the sample save files.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace pw::nrbftest {

inline const std::string kSampleDir = std::string(PEEKWORD_SOURCE_DIR) + "/tests/data/nrbf/";
// Paths under kSampleDir; the manifest of each folder gives their values.
inline const char* const kSampleFiles[] = {"a_fresh.dat",        "b_midlevel.dat",
                                           "c_norwegian.dat",    "d_version12.dat",
                                           "more/e_null_arrays.dat", "more/f_long_null_run.dat",
                                           "more/g_empty_arrays.dat", "more/h_short_null_runs.dat"};
inline const std::string kLibrary =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

inline std::vector<uint8_t> readSample(const std::string& name) {
    std::ifstream in(kSampleDir + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A byte string assembled record by record.
struct Bytes {
    std::vector<uint8_t> data;

    Bytes& u8(int b) { data.push_back(static_cast<uint8_t>(b)); return *this; }
    Bytes& i32(int32_t v) {
        for (int s = 0; s < 32; s += 8) u8(static_cast<int>((static_cast<uint32_t>(v) >> s) & 0xFF));
        return *this;
    }
    Bytes& raw(const std::string& bytes) { data.insert(data.end(), bytes.begin(), bytes.end()); return *this; }
    // LengthPrefixedString with a minimal 7-bit length.
    Bytes& str(const std::string& text) {
        auto n = static_cast<uint32_t>(text.size());
        while (n >= 0x80) { u8(static_cast<int>((n & 0x7F) | 0x80)); n >>= 7; }
        u8(static_cast<int>(n));
        return raw(text);
    }
    Bytes& add(const Bytes& other) { data.insert(data.end(), other.data.begin(), other.data.end()); return *this; }

    // Records.
    Bytes& header(int32_t rootId = 1, int32_t headerId = -1, int32_t major = 1, int32_t minor = 0) {
        return u8(0x00).i32(rootId).i32(headerId).i32(major).i32(minor);
    }
    Bytes& library(int32_t id = 2, const std::string& name = kLibrary) { return u8(0x0C).i32(id).str(name); }
    // ClassWithMembersAndTypes up to and including its LibraryId (the values follow).
    Bytes& classHead(int32_t id = 1, int32_t libraryId = 2,
                     const std::string& className = "GameGlobalManger+LevelData",
                     const std::vector<std::string>& names = {"saveDataVersion", "remainingReveals",
                                                              "selectableChars", "openedButtons",
                                                              "lockedInChars", "correctChars"},
                     const std::vector<int>& binaryTypes = {0, 0, 7, 6, 7, 7},
                     const std::vector<int>& primitiveTypes = {8, 8, 3, 1, 3}) {
        u8(0x05).i32(id).str(className).i32(static_cast<int32_t>(names.size()));
        for (const auto& n : names) str(n);
        for (int t : binaryTypes) u8(t);
        for (int t : primitiveTypes) u8(t);
        return i32(libraryId);
    }
    Bytes& ref(int32_t id) { return u8(0x09).i32(id); }
    Bytes& null1() { return u8(0x0A); }
    Bytes& nulls256(int n) { return u8(0x0D).u8(n); }
    Bytes& nullsMany(int32_t n) { return u8(0x0E).i32(n); }
    Bytes& string(int32_t id, const std::string& text) { return u8(0x06).i32(id).str(text); }
    // ArraySinglePrimitive of Char: `length` .NET chars whose UTF-8 is `utf8`.
    Bytes& chars(int32_t id, int32_t length, const std::string& utf8) {
        return u8(0x0F).i32(id).i32(length).u8(3).raw(utf8);
    }
    Bytes& bools(int32_t id, const std::vector<int>& flags) {
        u8(0x0F).i32(id).i32(static_cast<int32_t>(flags.size())).u8(1);
        for (int f : flags) u8(f);
        return *this;
    }
    Bytes& stringArray(int32_t id, int32_t length) { return u8(0x11).i32(id).i32(length); }
    Bytes& end() { return u8(0x0B); }
};

// Pieces of b_midlevel.dat (version 13, 9 reveals, pool KH-OTSRUALEBWN, three tiles, locks at 1
// and 3, answer HOUSE), so that variants can swap one piece.
inline Bytes midlevelPrefix() { // header, library, class record, the two Int32 values
    return Bytes().header().library().classHead().i32(13).i32(9);
}
inline Bytes midlevelRefs() { return Bytes().ref(3).ref(4).ref(5).ref(6); }
inline Bytes midlevelPool() { return Bytes().chars(3, 14, "KH-OTSRUALEBWN"); }
inline Bytes midlevelTiles() {
    return Bytes().stringArray(4, 25).string(7, "Image (1)").string(8, "Image (13)").string(9, "Image (7)").nulls256(22);
}
inline Bytes midlevelLocks() { return Bytes().bools(5, {0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}); }
inline Bytes midlevelAnswer() { return Bytes().chars(6, 14, std::string("HOUSE") + std::string(9, '\0')); }
inline Bytes midlevel() {
    return midlevelPrefix().add(midlevelRefs()).add(midlevelPool()).add(midlevelTiles())
        .add(midlevelLocks()).add(midlevelAnswer()).end();
}

} // namespace pw::nrbftest
