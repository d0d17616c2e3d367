// The gallery of solved pictures: the record of solves and the menu page built from it.
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/GalleryView.h"
#include "state/PlayerComfort.h"
#include "state/SolvedPictures.h"
#include "support/GameScreenTestSupport.h"

using namespace pw;
using namespace pw::test;

TEST(SolvedPicturesText, FormatsAndParsesTheKeysList) {
    EXPECT_EQ(SolvedPictures::format({305, 101, 102}), "101,102,305");
    EXPECT_EQ(SolvedPictures::format({}), "");
    struct Case { const char* text; std::set<int> levels; };
    for (const Case& c : {Case{"101,102,305", {101, 102, 305}}, Case{"", {}}, Case{"101,,x,-4,0,207", {101, 207}},
                          Case{"101,101", {101}}})
        EXPECT_EQ(SolvedPictures::parse(c.text), c.levels) << c.text;
}

TEST(SolvedPicturesRecord, KeepsEachLanguageApartAndCountsTheListsPlayedPositions) {
    TempDir dir;
    PreferenceStore prefs(dir.path());
    SolvedPictures english(prefs, "English");
    english.add(305);
    english.add(101);
    english.add(305);
    EXPECT_EQ(prefs.GetString("EnglishsolvedPictures"), "101,305");
    EXPECT_EQ(english.solved({}, 0), (std::set<int>{101, 305}));
    // Positions before the current one count as solved; the current one does not.
    EXPECT_EQ(english.solved({207, 0, 404, 505}, 3), (std::set<int>{101, 207, 305, 404}));
    EXPECT_TRUE(SolvedPictures(prefs, "Norwegian").solved({}, 0).empty());
}

class GalleryTest : public GameScreenTest {
protected:
    GalleryView& gallery() { return *engine().FindObjectOfType<GalleryView>(); }
    bool shown(const std::string& name) {
        GameObject* o = engine().find(name, true);
        return o && o->activeInHierarchy();
    }
    std::string text(const std::string& name) { return engine().find(name, true)->GetComponent<Text>()->text; }
};

TEST_F(GalleryTest, ASolvedLevelShowsInItsCategoryAndOpensLarge) {
    const int solved = store().combinedLevel;
    const int categoryIdx = store().currentCategoryIdx;
    const std::string word = manager().correctWord;
    tapLetters(answer());
    driver->step(30);
    EXPECT_EQ(prefs->GetString(GameGlobalManger::language() + "solvedPictures"), std::to_string(solved));
    manager().toggleLevelComplete();  // on to the next level
    driver->step(5);

    ASSERT_TRUE(driver->tap("MenuButton"));
    driver->step(10);
    ASSERT_TRUE(driver->tap("MenuGalleryButton"));
    driver->step(5);
    EXPECT_TRUE(shown("MenuGallery"));
    EXPECT_FALSE(shown("MenuObject"));
    const std::string count = text("GalleryCategoryLabel (" + std::to_string(categoryIdx) + ")");
    EXPECT_NE(count.find("\n1 / "), std::string::npos) << count;
    ASSERT_TRUE(driver->tap("GalleryCategory (" + std::to_string(categoryIdx) + ")"));
    driver->step(2);
    EXPECT_EQ(gallery().shownLevels(), std::vector<int>{solved});
    EXPECT_TRUE(shown("GalleryThumb (1)"));
    EXPECT_FALSE(shown("GalleryThumb (2)"));
    EXPECT_EQ(text("GalleryThumbAnswer (1)"), word);

    ASSERT_TRUE(driver->tap("GalleryThumb (1)"));
    driver->step(2);
    EXPECT_TRUE(shown("GalleryPicture"));
    EXPECT_EQ(text("GalleryPictureAnswer"), word);
    EXPECT_EQ(engine().find("GalleryPictureImage")->GetComponent<Image>()->sprite,
              engine().find("GalleryThumbImage (1)")->GetComponent<Image>()->sprite);
    ASSERT_NE(engine().find("GalleryPictureImage")->GetComponent<Image>()->sprite, nullptr);

    // Closing the menu from the gallery brings the main page back for the next opening.
    manager().disableMenuPanel();
    driver->step(2);
    EXPECT_FALSE(shown("MenuGallery"));
    EXPECT_FALSE(shown("GalleryPicture"));
}

TEST_F(GalleryTest, ALongAnswerUnderItsThumbnailIsCutWithAnEllipsisRatherThanDrawnTooSmall) {
    // 520 is FORTUNE COOKIE: whole on a roomy screen, cut on the narrowest phone.
    const std::string word = "FORTUNE COOKIE";
    struct Case {
        int width, height;
        bool whole;
    };
    const Case cases[] = {{540, 960, true}, {360, 640, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        prefs->SetString(GameGlobalManger::language() + "solvedPictures", "520");
        start(c.width, c.height);
        ASSERT_TRUE(driver->tap("MenuButton"));
        driver->step(10);
        ASSERT_TRUE(driver->tap("MenuGalleryButton"));
        driver->step(5);
        ASSERT_TRUE(driver->tap("GalleryCategory (5)"));
        driver->step(2);
        const std::string caption = text("GalleryThumbAnswer (1)");
        if (c.whole) {
            EXPECT_EQ(caption, word);
        } else {
            const std::string ellipsis = "\u2026";
            ASSERT_GT(caption.size(), ellipsis.size());
            EXPECT_EQ(caption.substr(caption.size() - ellipsis.size()), ellipsis) << caption;
            EXPECT_EQ(word.rfind(caption.substr(0, caption.size() - ellipsis.size()), 0), 0u) << caption;
        }
        // At the smallest readable size the caption fits its label.
        GameObject* label = engine().find("GalleryThumbAnswer (1)", true);
        const float room = label->width() * label->lossyScale().x;
        EXPECT_LE(engine().measureText("", PlayerComfort::kSmallestTextCss * engine().pixelRatio(), caption).x, room);
        ASSERT_TRUE(driver->tap("GalleryThumb (1)"));
        driver->step(2);
        EXPECT_EQ(text("GalleryPictureAnswer"), word) << "the large picture names it whole";
    }
}
