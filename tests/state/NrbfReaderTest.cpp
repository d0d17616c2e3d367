// The save file reader: forms BinaryFormatter may write are read, everything else is refused.
#include "platform/nrbf/NrbfReader.h"
#include "state/LevelData.h"
#include "support/NrbfTestBytes.h"

#include <gtest/gtest.h>

using namespace pw;
using namespace pw::nrbftest;

namespace {
using Tiles = std::vector<std::optional<std::string>>;

LevelData midlevelData() {
    LevelData d;
    d.saveDataVersion = 13;
    d.remainingReveals = 9;
    d.selectableChars = std::vector<char32_t>{U'K', U'H', U'-', U'O', U'T', U'S', U'R', U'U', U'A', U'L', U'E', U'B', U'W', U'N'};
    Tiles tiles(25);
    tiles[0] = "Image (1)";
    tiles[1] = "Image (13)";
    tiles[2] = "Image (7)";
    d.openedButtons = tiles;
    d.lockedInChars = std::vector<bool>(14, false);
    (*d.lockedInChars)[1] = (*d.lockedInChars)[3] = true;
    d.correctChars = std::vector<char32_t>{U'H', U'O', U'U', U'S', U'E', 0, 0, 0, 0, 0, 0, 0, 0, 0};
    return d;
}

// b_midlevel.dat with its string array replaced by `tiles`.
Bytes withTiles(const Bytes& tiles) {
    return midlevelPrefix().add(midlevelRefs()).add(midlevelPool()).add(tiles).add(midlevelLocks())
        .add(midlevelAnswer()).end();
}
const std::string kTile1 = "Image (1)", kTile13 = "Image (13)", kTile7 = "Image (7)";
} // namespace

TEST(NrbfReader, HandAssembledSampleMatchesTheFile) {
    // The assembler used for the variants below reproduces the sample byte for byte.
    EXPECT_EQ(midlevel().data, readSample("b_midlevel.dat"));
}

TEST(NrbfReader, ReadsTheGeneralModelOfASample) {
    std::string why;
    auto object = NrbfReader::read(readSample("b_midlevel.dat"), &why);
    ASSERT_TRUE(object) << why;
    EXPECT_EQ(object->libraryName, kLibrary);
    EXPECT_EQ(object->className, "GameGlobalManger+LevelData");
    ASSERT_EQ(object->members.size(), 6u);
    EXPECT_EQ(object->members[1].name, "remainingReveals");
    EXPECT_EQ(object->members[1].primitiveType, NrbfPrimitive::Int32);
    EXPECT_EQ(*object->members[1].value.scalarAs<int32_t>(), 9);
    EXPECT_EQ(object->members[3].binaryType, NrbfBinaryType::StringArray);
    EXPECT_EQ(object->members[3].primitiveType, NrbfPrimitive::None);
    EXPECT_EQ(object->members[4].value.arrayAs<std::vector<bool>>()->size(), 14u);
}

TEST(NrbfReader, AcceptsEveryFormTheDeserializerReads) {
    struct Case { const char* what; Bytes bytes; std::function<void(LevelData&)> expect; };
    auto same = [](LevelData&) {};
    auto tilesAre = [](Tiles tiles) { return [tiles](LevelData& d) { d.openedButtons = tiles; }; };
    Tiles threeTiles(25);
    threeTiles[0] = kTile1;
    threeTiles[1] = kTile13;
    threeTiles[2] = kTile7;

    Bytes singleNulls = Bytes().stringArray(4, 25).string(7, kTile1).string(8, kTile13).string(9, kTile7);
    for (int i = 0; i < 22; ++i) singleNulls.null1();

    Tiles shared = threeTiles;
    shared[2] = kTile1;
    Tiles later = threeTiles;
    later[2] = "Image (9)";
    Tiles leadingNulls(25);
    leadingNulls[5] = kTile1;

    const Case cases[] = {
        {"one ObjectNull per null", withTiles(singleNulls), same},
        {"ObjectNullMultiple for a short run",
         withTiles(Bytes().stringArray(4, 25).string(7, kTile1).string(8, kTile13).string(9, kTile7).nullsMany(22)), same},
        {"mixed null runs and an empty run",
         withTiles(Bytes().stringArray(4, 25).string(7, kTile1).string(8, kTile13).string(9, kTile7)
                       .nulls256(0).null1().nullsMany(0).nulls256(2).nullsMany(18).null1()), same},
        {"nulls before a string",
         withTiles(Bytes().stringArray(4, 25).nulls256(5).string(7, kTile1).nullsMany(19)), tilesAre(leadingNulls)},
        {"reference to an earlier element",
         withTiles(Bytes().stringArray(4, 25).string(7, kTile1).string(8, kTile13).ref(7).nulls256(22)), tilesAre(shared)},
        {"reference to a string record after the array",
         midlevelPrefix().add(midlevelRefs()).add(midlevelPool())
             .stringArray(4, 25).string(7, kTile1).string(8, kTile13).ref(20).nulls256(22)
             .string(20, "Image (9)").add(midlevelLocks()).add(midlevelAnswer()).end(), tilesAre(later)},
        {"older serializer: simple library name, two nulls as two records",
         Bytes().header().library(2, "Assembly-CSharp").classHead().i32(13).i32(9).add(midlevelRefs())
             .add(midlevelPool()).stringArray(4, 25).string(7, kTile1).string(8, kTile13).string(9, kTile7)
             .nulls256(20).null1().null1().add(midlevelLocks()).add(midlevelAnswer()).end(), same},
        {"another library name and id",
         Bytes().header().library(77, "SomeGame.Scripts").classHead(1, 77).i32(13).i32(9).add(midlevelRefs())
             .add(midlevelPool()).add(midlevelTiles()).add(midlevelLocks()).add(midlevelAnswer()).end(), same},
        {"other ids in another order, arrays in another order, negative ids",
         Bytes().header(40).library(5).classHead(40, 5).i32(13).i32(9).ref(12).ref(-3).ref(900).ref(11)
             .bools(900, {0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})
             .chars(11, 14, std::string("HOUSE") + std::string(9, '\0'))
             .stringArray(-3, 25).string(1, kTile1).string(2, kTile13).string(30, kTile7).nulls256(22)
             .chars(12, 14, "KH-OTSRUALEBWN").end(), same},
        {"two members share one array",
         midlevelPrefix().ref(3).ref(4).ref(5).ref(3).add(midlevelPool()).add(midlevelTiles())
             .add(midlevelLocks()).end(),
         [](LevelData& d) { d.correctChars = d.selectableChars; }},
        {"non-minimal length prefix",
         withTiles(Bytes().stringArray(4, 25).u8(0x06).i32(7).u8(0x89).u8(0x00).raw(kTile1)
                       .string(8, kTile13).string(9, kTile7).nulls256(22)), same},
        {"other HeaderId and MinorVersion",
         Bytes().header(1, 0, 1, 5).library().classHead().i32(13).i32(9).add(midlevelRefs()).add(midlevelPool())
             .add(midlevelTiles()).add(midlevelLocks()).add(midlevelAnswer()).end(), same},
        {"Boolean bytes other than 0 and 1 read as true",
         midlevelPrefix().add(midlevelRefs()).add(midlevelPool()).add(midlevelTiles())
             .bools(5, {0, 2, 0, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}).add(midlevelAnswer()).end(), same},
        {"null, empty and short arrays",
         midlevelPrefix().null1().ref(4).ref(5).null1().stringArray(4, 0).bools(5, {1}).end(),
         [](LevelData& d) {
             d.selectableChars.reset();
             d.openedButtons = Tiles{};
             d.lockedInChars = std::vector<bool>{true};
             d.correctChars.reset();
         }},
        {"non-ASCII chars of 2, 3 and 4 bytes",
         midlevelPrefix().add(midlevelRefs()).chars(3, 6, "\xC3\x86" "\xE2\x82\xAC" "\xEF\xBF\xBF" "\xF0\x9F\x98\x80" "A")
             .add(midlevelTiles()).add(midlevelLocks()).add(midlevelAnswer()).end(),
         [](LevelData& d) { d.selectableChars = std::vector<char32_t>{U'Æ', U'€', U'\uFFFF', U'\U0001F600', U'A'}; }},
        {"non-ASCII tile name and empty tile name",
         withTiles(Bytes().stringArray(4, 25).string(7, "Bilde (\xC3\x98)").string(8, "").ref(8).nulls256(22)),
         [](LevelData& d) {
             Tiles t(25);
             t[0] = "Bilde (\xC3\x98)";
             t[1] = t[2] = "";
             d.openedButtons = t;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string why;
        auto data = LevelData::fromBytes(c.bytes.data, &why);
        ASSERT_TRUE(data) << why;
        LevelData expected = midlevelData();
        c.expect(expected);
        EXPECT_EQ(*data, expected);
    }
}

TEST(NrbfReader, EveryTruncationOfEverySampleIsRefused) {
    for (const char* name : kSampleFiles) {
        const auto bytes = readSample(name);
        ASSERT_GT(bytes.size(), 200u) << name;
        for (size_t n = 0; n < bytes.size(); ++n) {
            const std::vector<uint8_t> prefix(bytes.begin(), bytes.begin() + static_cast<long>(n));
            std::string why;
            EXPECT_FALSE(NrbfReader::read(prefix, &why)) << name << " cut at " << n;
            EXPECT_FALSE(why.empty()) << name << " cut at " << n;
        }
    }
}

TEST(NrbfReader, MalformedStreamsAreRefusedWithAReason) {
    const Bytes pre = midlevelPrefix();
    const Bytes refs = midlevelRefs();
    auto rest = [](const Bytes& b) { return Bytes(b).add(midlevelTiles()).add(midlevelLocks()).add(midlevelAnswer()).end(); };
    auto afterPool = [&](const Bytes& pool) { return rest(Bytes(pre).add(refs).add(pool)); };
    Bytes tooLongRun = Bytes().stringArray(4, 25).string(7, kTile1).nulls256(25);
    struct Case { const char* what; Bytes bytes; const char* reason; };
    const Case cases[] = {
        {"empty", Bytes(), "ends early"},
        {"no header", Bytes().library().classHead(), "serialization header"},
        {"MajorVersion 2", Bytes().header(1, -1, 2, 0).library(), "MajorVersion 2"},
        {"RootId names an array", Bytes().header(3).library().classHead().i32(13).i32(9).add(refs)
             .add(midlevelPool()).add(midlevelTiles()).add(midlevelLocks()).add(midlevelAnswer()).end(), "RootId 3"},
        {"missing MessageEnd", Bytes(pre).add(refs).add(midlevelPool()).add(midlevelTiles()).add(midlevelLocks())
             .add(midlevelAnswer()), "without a MessageEnd"},
        {"trailing garbage", Bytes(midlevel()).u8(0), "after the MessageEnd"},
        {"trailing second message", Bytes(midlevel()).add(midlevel()), "after the MessageEnd"},
        {"unknown record type", Bytes(pre).add(refs).u8(0x20), "unsupported record type 32"},
        {"ArraySingleObject for the tiles", Bytes(pre).add(refs).add(midlevelPool()).u8(0x10).i32(4).i32(25), "record type 16"},
        {"BinaryArray", Bytes(pre).add(refs).u8(0x07), "record type 7"},
        {"class declares an object member", Bytes().header().library().classHead(1, 2, "C", {"a"}, {2}, {}), "binary type 2"},
        {"class declares Decimal", Bytes().header().library().classHead(1, 2, "C", {"a"}, {0}, {5}), "primitive type 5"},
        {"class names an undefined library", Bytes().header().library().classHead(1, 9), "library 9"},
        {"two class records", Bytes().header().library().classHead(1, 2, "C", {}, {}, {}).classHead(3, 2, "C", {}, {}, {}).end(), "second class record"},
        {"array before the class record", Bytes().header().library().add(midlevelPool()), "before the class record"},
        {"string array inline in the class values", Bytes(pre).add(midlevelTiles()), "reference or null"},
        {"null run in the class values", Bytes(pre).nulls256(4), "reference or null"},
        {"reference to a missing array", rest(Bytes(pre).ref(3).ref(4).ref(5).ref(80).add(midlevelPool())), "missing object 80"},
        {"pool reference names the Boolean array", rest(Bytes(pre).ref(5).ref(4).ref(3).ref(6).add(midlevelPool())), "not a primitive array"},
        {"tiles reference names the pool", rest(Bytes(pre).ref(3).ref(3).ref(5).ref(6).add(midlevelPool())), "not a string array"},
        {"Int32 array where Char is declared", afterPool(Bytes().u8(0x0F).i32(3).i32(1).u8(8).i32(1)), "declared type"},
        {"duplicate object id", afterPool(Bytes().chars(4, 14, "KH-OTSRUALEBWN")), "appears twice"},
        {"ids 3 and -3", Bytes(pre).ref(3).ref(-3).ref(5).ref(6).add(midlevelPool()).stringArray(-3, 25).nullsMany(25)
             .add(midlevelLocks()).add(midlevelAnswer()).end(), "id -3 appears twice"},
        {"object id 0", afterPool(Bytes().chars(0, 14, "KH-OTSRUALEBWN")), "id 0"},
        {"unreferenced string record", Bytes(pre).add(refs).add(midlevelPool()).add(midlevelTiles()).string(30, "x")
             .add(midlevelLocks()).add(midlevelAnswer()).end(), "never referenced"},
        {"null run past the end", withTiles(tooLongRun), "25 nulls with only 24"},
        {"ObjectNullMultiple past the end", withTiles(Bytes().stringArray(4, 25).nullsMany(26)), "26 nulls"},
        {"negative null count", withTiles(Bytes().stringArray(4, 25).nullsMany(-1)), "negative null count"},
        {"reference to a later element of the same array",
         withTiles(Bytes().stringArray(4, 25).ref(8).string(8, kTile13).nulls256(23)), "later element"},
        {"element references the pool", withTiles(Bytes().stringArray(4, 25).ref(3).nulls256(24)), "non-string object 3"},
        {"Int32 record inside the string array", withTiles(Bytes().stringArray(4, 25).u8(0x08).u8(8).i32(1)), "inside a string array"},
        {"char array length beyond the file", afterPool(Bytes().chars(3, INT32_MAX, "")), "exceeds the remaining"},
        {"negative array length", afterPool(Bytes().chars(3, -1, "")), "negative array length"},
        {"string array length beyond the limit", withTiles(Bytes().stringArray(4, INT32_MAX).nullsMany(INT32_MAX)), "above the limit"},
        {"Boolean array length beyond the file", Bytes(pre).add(refs).add(midlevelPool()).add(midlevelTiles())
             .u8(0x0F).i32(5).i32(1000).u8(1).raw(std::string(14, '\0')), "exceeds the remaining"},
        {"member count beyond the file", Bytes().header().library().u8(0x05).i32(1).str("C").i32(0x7FFFFFF0), "member count"},
        {"string length beyond the file", withTiles(Bytes().stringArray(4, 25).u8(0x06).i32(7).u8(0xFF).u8(0xFF).u8(0x03)), "bytes with only"},
        {"string length above Int32", withTiles(Bytes().stringArray(4, 25).u8(0x06).i32(7).u8(0xFF).u8(0xFF).u8(0xFF).u8(0xFF).u8(0x0F)), "negative string length"},
        {"string length prefix of 6 bytes", withTiles(Bytes().stringArray(4, 25).u8(0x06).i32(7).raw("\x80\x80\x80\x80\x80\x01")), "longer than 5"},
        {"char array cut inside a 2-byte char", Bytes(pre).add(refs).chars(3, 2, "A\xC3"), "ends early"},
        {"overlong char", afterPool(Bytes().chars(3, 1, "\xC0\x80")), "malformed UTF-8 in a Char"},
        {"encoded surrogate char", afterPool(Bytes().chars(3, 1, "\xED\xA0\x80")), "malformed UTF-8 in a Char"},
        {"stray continuation char", afterPool(Bytes().chars(3, 1, "\x80")), "malformed UTF-8 in a Char"},
        {"char above U+10FFFF", afterPool(Bytes().chars(3, 2, "\xF4\x90\x80\x80")), "malformed UTF-8 in a Char"},
        {"surrogate pair crossing the array end", afterPool(Bytes().chars(3, 1, "\xF0\x9F\x98\x80")), "surrogate pair"},
        {"bad UTF-8 in a tile name", withTiles(Bytes().stringArray(4, 25).string(7, "Image \xC3(").nulls256(24)), "malformed UTF-8 in a string"},
        {"bad UTF-8 in the class name", Bytes().header().library().classHead(1, 2, "Game\xFF"), "malformed UTF-8 in a string"},
        {"bad UTF-8 in the library name", Bytes().header().library(2, "Lib\xE2\x82"), "malformed UTF-8 in a string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string why;
        EXPECT_FALSE(NrbfReader::read(c.bytes.data, &why));
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        std::string levelWhy;
        EXPECT_FALSE(LevelData::fromBytes(c.bytes.data, &levelWhy));
        EXPECT_EQ(levelWhy, why);
    }
}

TEST(NrbfReader, TrailingBytesAreAcceptedOnlyWhenAllowed) {
    Bytes bytes = midlevel();
    bytes.raw("junk");
    NrbfReader::Options options;
    std::string why;
    EXPECT_FALSE(NrbfReader::read(bytes.data.data(), bytes.data.size(), &why, options));
    options.allowTrailingBytes = true;
    auto object = NrbfReader::read(bytes.data.data(), bytes.data.size(), &why, options);
    ASSERT_TRUE(object) << why;
    EXPECT_EQ(object, NrbfReader::read(readSample("b_midlevel.dat")));
}
