// The asset loader: resource path rules, sorted folders, picture sizes from headers when asked for,
// lazy decoding.
#include "platform/storage/AssetLoader.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/EngineTestSupport.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace pw;
using pw::test::TempDir;

namespace {
// The start of a PNG file: signature and IHDR with the given size (enough for the header reader).
void writePngHeader(const std::string& path, int w, int h) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    unsigned char bytes[33] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (int i = 0; i < 4; ++i) {
        bytes[16 + i] = static_cast<unsigned char>(w >> (24 - 8 * i));
        bytes[20 + i] = static_cast<unsigned char>(h >> (24 - 8 * i));
    }
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<char*>(bytes), sizeof bytes);
}
} // namespace

TEST(AssetLoader, LoadsFoldersSortedByNameWithBackslashPaths) {
    TempDir dir;
    writePngHeader(dir.file("Levels/1_Fruits/10_PEAR.png"), 512, 512);
    writePngHeader(dir.file("Levels/1_Fruits/1_APPLE.png"), 512, 256);
    writePngHeader(dir.file("Levels/1_Fruits/2_BANANA.png"), 64, 64);
    writePngHeader(dir.file("Levels/1_Fruits/3_FIG.PNG"), 32, 32);
    std::ofstream(dir.file("Levels/1_Fruits/notes.txt")) << "not a picture";
    std::ofstream(dir.file("Levels/1_Fruits/.png")) << "a hidden file, not a picture";
    std::filesystem::create_directories(dir.file("Levels/1_Fruits/4_FOLDER.png"));
    AssetLoader loader(dir.path());
    auto all = loader.loadAllSprites("Levels\\1_Fruits");
    ASSERT_EQ(all.size(), 4u) << "pictures only, whatever the case of their extension";
    EXPECT_EQ(all[0]->name, "10_PEAR");  // plain name order, as the level lookup expects
    EXPECT_EQ(all[1]->name, "1_APPLE");
    EXPECT_EQ(all[1]->file, "Levels/1_Fruits/1_APPLE.png");
    EXPECT_EQ(all[1]->width(), 512);
    EXPECT_EQ(all[1]->height(), 256);
    EXPECT_EQ(all[3]->name, "3_FIG");
    EXPECT_EQ(all[3]->width(), 32);
    EXPECT_EQ(loader.loadSprite("Levels\\1_Fruits\\2_BANANA"), all[2]) << "one picture is loaded once";
    EXPECT_TRUE(loader.loadAllSprites("Levels/0_empty").empty());
    EXPECT_EQ(loader.loadAllText("Levels/1_Fruits").size(), 1u);
}

TEST(AssetLoader, AFolderIsReadOnceForTheWholeRun) {
    TempDir dir;
    writePngHeader(dir.file("Levels/1_A/2_TWO.png"), 4, 4);
    writePngHeader(dir.file("Levels/1_A/10_TEN.png"), 4, 4);
    writePngHeader(dir.file("Levels/1_A/1_ONE.png"), 4, 4);
    AssetLoader loader(dir.path());
    const auto first = loader.loadAllSprites("Levels\\1_A");
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0]->name, "10_TEN") << "sorted by name";
    EXPECT_EQ(first[1]->name, "1_ONE");
    EXPECT_EQ(first[2]->name, "2_TWO");
    writePngHeader(dir.file("Levels/1_A/3_THREE.png"), 4, 4);
    const auto again = loader.loadAllSprites("Levels/1_A/");
    EXPECT_EQ(again, first) << "the index of the folder is kept, not read again";
    loader.setRoot(dir.path());
    EXPECT_EQ(loader.loadAllSprites("Levels/1_A").size(), 4u) << "a new root reads afresh";
}

TEST(AssetLoader, TheIndexReadsNamesOnlyAndASizeIsReadWhenFirstAskedFor) {
    TempDir dir;
    writePngHeader(dir.file("Levels/1_A/1_ONE.png"), 64, 32);
    writePngHeader(dir.file("Levels/1_A/2_TWO.png"), 64, 32);
    std::ofstream(dir.file("Levels/1_A/3_THREE.png")) << "not a PNG at all";
    AssetLoader loader(dir.path());
    const auto all = loader.loadAllSprites("Levels/1_A");
    ASSERT_EQ(all.size(), 3u);
    // The files change after the index was made: the sizes asked for now are those of the files
    // now, as nothing was read from them while the folder was listed.
    writePngHeader(dir.file("Levels/1_A/1_ONE.png"), 300, 200);
    struct Case {
        size_t index;
        int width, height;
    };
    const Case cases[] = {{0, 300, 200}, {1, 64, 32}, {2, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(all[c.index]->width(), c.width) << all[c.index]->name;
        EXPECT_EQ(all[c.index]->height(), c.height) << all[c.index]->name;
    }
    writePngHeader(dir.file("Levels/1_A/1_ONE.png"), 8, 8);
    EXPECT_EQ(all[0]->width(), 300) << "a size once read is kept";
}

TEST(AssetLoader, RefusesPathsThatLeaveTheResourcesFolder) {
    TempDir dir;
    std::ofstream(dir.file("secret.json")) << "{}";
    std::filesystem::create_directories(dir.file("res"));
    AssetLoader loader(dir.file("res"));
    Log::Capture capture;
    EXPECT_FALSE(loader.loadText("../secret").has_value());
    EXPECT_FALSE(loader.loadText("Localizations\\..\\..\\secret").has_value());
    EXPECT_FALSE(AssetLoader::normalize("a/../../b").has_value());
    EXPECT_EQ(AssetLoader::normalize("\\Levels\\1_Fruits\\"), "Levels/1_Fruits");
}

TEST(AssetLoader, PicturesAreDecodedOnlyWhenFirstDrawn) {
    TempDir dir;
    writePngHeader(dir.file("Levels/1_Fruits/1_APPLE.png"), 8, 8);
    writePngHeader(dir.file("Levels/1_Fruits/2_BANANA.png"), 8, 8);
    TestDriver driver(dir.path());
    auto all = driver.engine().assets().loadAllSprites("Levels/1_Fruits");
    GameObject* canvas = driver.engine().createObject("Canvas");
    canvas->AddComponent<Canvas>();
    auto* image = driver.engine().createObject("Picture", canvas)->AddComponent<Image>();
    driver.step();
    EXPECT_TRUE(driver.render().decodedTextures().empty());
    image->sprite = all[1];
    driver.step();
    EXPECT_EQ(driver.render().decodedTextures(), (std::set<std::string>{"Levels/1_Fruits/2_BANANA.png"}));
}

TEST(AssetLoader, APictureKeptToItsShapeIsDrawnWithTheSizeFromItsHeader) {
    TempDir dir;
    writePngHeader(dir.file("Levels/1_Fruits/1_WIDE.png"), 200, 100);
    TestDriver driver(dir.path());
    auto all = driver.engine().assets().loadAllSprites("Levels/1_Fruits");
    ASSERT_EQ(all.size(), 1u);
    GameObject* canvas = driver.engine().createObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* picture = driver.engine().createObject("Picture", canvas);
    picture->sizeDelta = {300, 300};
    auto* image = picture->AddComponent<Image>();
    image->preserveAspect = true;
    image->sprite = all[0];
    driver.step();
    const DrawList& frame = driver.render().lastFrame();
    ASSERT_EQ(frame.commands.size(), 1u);
    const Vector2* c = frame.commands[0].corners;
    EXPECT_NEAR((c[1] - c[0]).magnitude() / (c[3] - c[0]).magnitude(), 2.0f, 0.01f)
        << "the drawn rectangle has the picture's 2:1 shape";
}
