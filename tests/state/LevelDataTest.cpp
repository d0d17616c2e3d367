// The level record against the sample save files written by .NET's BinaryFormatter.
#include "platform/storage/AtomicFile.h"
#include "state/LevelData.h"
#include "support/NrbfTestBytes.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

using namespace pw;
using namespace pw::nrbftest;
using Json = nlohmann::ordered_json;

namespace {
Json manifest(const std::string& folder = "") {
    std::ifstream in(kSampleDir + folder + "manifest.json");
    return Json::parse(in);
}

// The manifest entry of a sample path such as "more/e_null_arrays.dat".
Json expectedFor(const std::string& path) {
    const auto slash = path.find('/');
    if (slash == std::string::npos) return manifest()[path];
    return manifest(path.substr(0, slash + 1))[path.substr(slash + 1)];
}

LevelData midlevelState() {
    std::string why;
    auto data = LevelData::fromJson(manifest()["b_midlevel.dat"], &why);
    EXPECT_TRUE(data) << why;
    return data.value_or(LevelData{});
}
} // namespace

TEST(LevelData, EverySampleReadsToItsManifestValues) {
    for (const char* name : kSampleFiles) {
        SCOPED_TRACE(name);
        std::string why;
        auto data = LevelData::fromBytes(readSample(name), &why);
        ASSERT_TRUE(data) << why;
        EXPECT_EQ(data->toJson(), expectedFor(name));
    }
}

TEST(LevelData, WritingTheManifestValuesGivesTheSampleBytes) {
    for (const char* name : kSampleFiles) {
        SCOPED_TRACE(name);
        std::string why;
        auto data = LevelData::fromJson(expectedFor(name), &why);
        ASSERT_TRUE(data) << why;
        EXPECT_EQ(data->toBytes(), readSample(name));
    }
}

TEST(LevelData, NorwegianSampleHoldsTheLettersAsCodePoints) {
    auto data = LevelData::fromBytes(readSample("c_norwegian.dat"));
    ASSERT_TRUE(data);
    const std::vector<char32_t> pool = {U'Æ', U'K', U'S', U'Å', U'T', U'L', U'Ø',
                                        U'B', U'N', U'E', U'R', U'O', U'P', U'Ø'};
    EXPECT_EQ(data->selectableChars, pool);
    ASSERT_TRUE(data->correctChars);
    EXPECT_EQ((*data->correctChars)[4], U' ');
    EXPECT_EQ((*data->correctChars)[13], U'\0');
    ASSERT_TRUE(data->openedButtons);
    EXPECT_EQ((*data->openedButtons)[1], "Image (22)");
    EXPECT_FALSE((*data->openedButtons)[2]);
}

TEST(LevelData, DefaultsAreZeroAndEmptyArrays) {
    LevelData data;
    EXPECT_EQ(data.saveDataVersion, 0);
    EXPECT_EQ(data.remainingReveals, 0);
    EXPECT_EQ(data.selectableChars, std::vector<char32_t>{});
    EXPECT_EQ(data.openedButtons, (std::vector<std::optional<std::string>>{}));
    EXPECT_EQ(data.lockedInChars, std::vector<bool>{});
    EXPECT_EQ(data.correctChars, std::vector<char32_t>{});
}

TEST(LevelData, UnusualStatesSurviveBytesAndJson) {
    LevelData nulls; // every array null
    nulls.saveDataVersion = -2;
    nulls.remainingReveals = INT32_MAX;
    nulls.selectableChars.reset();
    nulls.openedButtons.reset();
    nulls.lockedInChars.reset();
    nulls.correctChars.reset();

    LevelData odd; // empty, long and non-ASCII contents
    odd.saveDataVersion = 13;
    odd.selectableChars = std::vector<char32_t>{U'€', U'\uFFFF', U'\U0001F600', U'æ'};
    odd.openedButtons = std::vector<std::optional<std::string>>(300);
    (*odd.openedButtons)[0] = "";
    (*odd.openedButtons)[1] = "";
    (*odd.openedButtons)[299] = std::string(70 * 2, 'x') + "\xC3\x98";
    odd.lockedInChars = std::vector<bool>{};
    odd.correctChars = std::vector<char32_t>(200, U'Ø');

    for (const LevelData& data : {nulls, odd, midlevelState()}) {
        std::string why;
        auto fromBytes = LevelData::fromBytes(data.toBytes(), &why);
        ASSERT_TRUE(fromBytes) << why;
        EXPECT_EQ(*fromBytes, data);
        auto fromJson = LevelData::fromJson(Json::parse(data.toJson().dump()), &why);
        ASSERT_TRUE(fromJson) << why;
        EXPECT_EQ(*fromJson, data);
    }
    EXPECT_EQ(nulls.toJson().dump(),
              R"({"saveDataVersion":-2,"remainingReveals":2147483647,"selectableChars":null,)"
              R"("openedButtons":null,"lockedInChars":null,"correctChars":null})");
}

TEST(LevelData, JsonOfWrongShapeIsRejected) {
    const Json good = manifest()["b_midlevel.dat"];
    struct Case { const char* what; std::function<void(Json&)> change; };
    const Case cases[] = {
        {"missing key", [](Json& j) { j.erase("correctChars"); }},
        {"unknown key", [](Json& j) { j["extra"] = 1; }},
        {"string version", [](Json& j) { j["saveDataVersion"] = "13"; }},
        {"fractional reveals", [](Json& j) { j["remainingReveals"] = 1.5; }},
        {"version out of range", [](Json& j) { j["saveDataVersion"] = 4294967296LL; }},
        {"two-letter char", [](Json& j) { j["selectableChars"][0] = "AB"; }},
        {"empty char", [](Json& j) { j["correctChars"][0] = ""; }},
        {"number as char", [](Json& j) { j["correctChars"][0] = 65; }},
        {"chars not an array", [](Json& j) { j["selectableChars"] = "KH"; }},
        {"number tile", [](Json& j) { j["openedButtons"][0] = 1; }},
        {"tiles not an array", [](Json& j) { j["openedButtons"] = true; }},
        {"number lock", [](Json& j) { j["lockedInChars"][0] = 0; }},
        {"locks not an array", [](Json& j) { j["lockedInChars"] = 7; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Json changed = good;
        c.change(changed);
        std::string why;
        EXPECT_FALSE(LevelData::fromJson(changed, &why));
        EXPECT_FALSE(why.empty());
    }
    EXPECT_FALSE(LevelData::fromJson(Json::array()));
}

TEST(LevelData, RecordsOfAnotherShapeAreRejected) {
    using V = std::vector<std::string>;
    const V names = {"saveDataVersion", "remainingReveals", "selectableChars",
                     "openedButtons", "lockedInChars", "correctChars"};
    V misspelt = names;
    misspelt[3] = "openedButton";
    V swapped = names;
    std::swap(swapped[0], swapped[1]);
    const Bytes tail = Bytes().add(midlevelRefs()).add(midlevelPool()).add(midlevelTiles())
                           .add(midlevelLocks()).add(midlevelAnswer()).end();
    struct Case { const char* what; Bytes bytes; const char* reason; };
    const Case cases[] = {
        {"class name", Bytes().header().library().classHead(1, 2, "GameGlobalManager+LevelData")
                           .i32(13).i32(9).add(tail), "class"},
        {"member name", Bytes().header().library().classHead(1, 2, "GameGlobalManger+LevelData", misspelt)
                            .i32(13).i32(9).add(tail), "named 'openedButton'"},
        {"member order", Bytes().header().library().classHead(1, 2, "GameGlobalManger+LevelData", swapped)
                             .i32(13).i32(9).add(tail), "named"},
        {"five members", Bytes().header().library()
                             .classHead(1, 2, "GameGlobalManger+LevelData", V(names.begin(), names.end() - 1),
                                        {0, 0, 7, 6, 7}, {8, 8, 3, 1})
                             .i32(13).i32(9).ref(3).ref(4).ref(5).add(midlevelPool()).add(midlevelTiles())
                             .add(midlevelLocks()).end(), "5 members"},
        {"Int32 pool", Bytes().header().library()
                           .classHead(1, 2, "GameGlobalManger+LevelData", names, {0, 0, 7, 6, 7, 7}, {8, 8, 8, 1, 3})
                           .i32(13).i32(9).add(midlevelRefs()).u8(0x0F).i32(3).i32(1).u8(8).i32(75)
                           .add(midlevelTiles()).add(midlevelLocks()).add(midlevelAnswer()).end(), "wrong type"},
        {"Int16 version", Bytes().header().library()
                              .classHead(1, 2, "GameGlobalManger+LevelData", names, {0, 0, 7, 6, 7, 7}, {7, 8, 3, 1, 3})
                              .u8(13).u8(0).i32(9).add(tail), "wrong type"},
        {"tiles as a string", Bytes().header().library()
                                  .classHead(1, 2, "GameGlobalManger+LevelData", names, {0, 0, 7, 1, 7, 7}, {8, 8, 3, 1, 3})
                                  .i32(13).i32(9).ref(3).string(4, "Image (1)").ref(5).ref(6).add(midlevelPool())
                                  .add(midlevelLocks()).add(midlevelAnswer()).end(), "wrong type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string why;
        EXPECT_FALSE(LevelData::fromBytes(c.bytes.data, &why));
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }
}

TEST(LevelData, FileRoundTripAndMissingFile) {
    const auto dir = std::filesystem::temp_directory_path() / ("peekword-leveldata-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "Data3_7Norwegian.dat").string();

    std::string why;
    EXPECT_FALSE(LevelData::readFile(path, &why));
    EXPECT_NE(why.find("Data3_7Norwegian.dat"), std::string::npos);

    const LevelData data = midlevelState();
    ASSERT_TRUE(data.writeFileAtomic(path, &why)) << why;
    EXPECT_EQ(AtomicFile::readAll(path, 4096), readSample("b_midlevel.dat"));
    auto back = LevelData::readFile(path, &why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(*back, data);

    ASSERT_TRUE(AtomicFile::writeAll(path, {0x00, 0x01}));
    EXPECT_FALSE(LevelData::readFile(path, &why));
    EXPECT_NE(why.find("ends early"), std::string::npos) << why;
    std::filesystem::remove_all(dir);
}
