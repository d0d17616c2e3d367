// The gallery of solved pictures: the record of solves and the menu page built from it.
#include "platform/sdk/analytics/LocalAnalyticsSdk.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Button.h"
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

TEST(SolvedPicturesRecord, KeepsEachLanguageApartAndCountsTheListsPlayedPositionsOnce) {
    TempDir dir;
    PreferenceStore prefs(dir.path());
    SolvedPictures english(prefs, "English");
    english.add(305);
    english.add(101);
    english.add(305);
    EXPECT_EQ(prefs.GetString("EnglishsolvedPictures"), "101,305");
    EXPECT_EQ(english.solved(), (std::set<int>{101, 305}));
    // Positions before the current one count as solved; the current one does not.
    english.deriveOnce({207, 0, 404, 505}, 3);
    EXPECT_EQ(english.solved(), (std::set<int>{101, 207, 305, 404}));
    // Once: another list in force (the remote list 2 -> 3) and another position change nothing.
    english.deriveOnce({606, 707, 808, 505}, 4);
    EXPECT_EQ(english.solved(), (std::set<int>{101, 207, 305, 404}));
    EXPECT_TRUE(SolvedPictures(prefs, "Norwegian").solved().empty());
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

// A returning player's earlier solves are taken once from the list they played; the list in force
// changing later (the remote list 2 -> 3) changes nothing in the gallery.
TEST_F(GalleryTest, TheSolvedSetStaysWhenTheListInForceChanges) {
    const std::string lang = GameGlobalManger::language();
    ASSERT_EQ(store().currentLevelList, 2);
    const std::vector<int> played = store().levelListArray;
    // A player of an older version at position 5, whose solves were never recorded.
    store().currentLevelIdx = 5;
    store().Save();
    prefs->DeleteKey(lang + "solvedPictures");
    prefs->DeleteKey(lang + "solvedPicturesDerived");
    start();
    const std::set<int> derived(played.begin(), played.begin() + 5);
    EXPECT_EQ(SolvedPictures(*prefs, lang).solved(), derived);

    prefs->SetString(LocalAnalyticsSdk::kActivatedKey, R"({"levelList":3.0})");
    sdk = std::make_unique<LocalAnalyticsSdk>();  // a new run reads the kept values afresh
    AnalyticsSdk::setCurrent(sdk.get());
    start();
    ASSERT_EQ(store().currentLevelList, 3);
    ASSERT_NE(std::vector<int>(store().levelListArray.begin(), store().levelListArray.begin() + 5),
              std::vector<int>(played.begin(), played.begin() + 5));
    EXPECT_EQ(SolvedPictures(*prefs, lang).solved(), derived);
    // The gallery shows the same pictures.
    const int categoryIdx = played[0] / 100;
    ASSERT_TRUE(driver->tap("MenuButton"));
    driver->step(10);
    ASSERT_TRUE(driver->tap("MenuGalleryButton"));
    driver->step(5);
    ASSERT_TRUE(driver->tap("GalleryCategory (" + std::to_string(categoryIdx) + ")"));
    driver->step(2);
    std::set<int> inCategory;
    for (int level : derived)
        if (level / 100 == categoryIdx) inCategory.insert(level);
    const std::vector<int>& shown = gallery().shownLevels();
    EXPECT_EQ(std::set<int>(shown.begin(), shown.end()), inCategory);
}

TEST_F(GalleryTest, PagesGoBothWaysWithoutWrappingTheChosenCategoryIsMarkedAndAnEmptyOneSaysSo) {
    SolvedPictures record(PreferenceStore::current(), GameGlobalManger::language());
    for (int level = 1; level <= 20; ++level) record.add(100 + level);  // 8 + 8 + 4 thumbnails
    ASSERT_TRUE(driver->tap("MenuButton"));
    driver->step(10);
    ASSERT_TRUE(driver->tap("MenuGalleryButton"));
    ASSERT_TRUE(driver->tap("GalleryCategory (1)"));
    driver->step(2);
    auto interactable = [&](const char* name) {
        return engine().find(name, true)->GetComponent<Button>()->interactable;
    };
    auto thumbsShown = [&] {
        int n = 0;
        for (int i = 1; i <= 8; ++i) n += shown("GalleryThumb (" + std::to_string(i) + ")") ? 1 : 0;
        return n;
    };
    struct Step {
        const char* press;
        int page, thumbs;
        bool previous, next;
    };
    const Step steps[] = {
        {nullptr, 0, 8, false, true},
        {"GalleryPreviousPage", 0, 8, false, true},  // dimmed: no page before the first
        {"GalleryNextPage", 1, 8, true, true},
        {"GalleryNextPage", 2, 4, true, false},
        {"GalleryNextPage", 2, 4, true, false},  // dimmed: the last page does not wrap to the first
        {"GalleryPreviousPage", 1, 8, true, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.press ? s.press : "opened");
        if (s.press) driver->tap(s.press);
        driver->step(2);
        EXPECT_EQ(gallery().pageShown(), s.page);
        EXPECT_EQ(gallery().pageCount(), 3);
        EXPECT_EQ(thumbsShown(), s.thumbs);
        EXPECT_NE(text("GalleryPageText").find(std::to_string(s.page + 1) + " / 3"), std::string::npos);
        EXPECT_EQ(interactable("GalleryPreviousPage"), s.previous);
        EXPECT_EQ(interactable("GalleryNextPage"), s.next);
        EXPECT_FALSE(shown("GalleryEmpty"));
    }
    auto color = [&](int i) {
        return engine().find("GalleryCategory (" + std::to_string(i) + ")", true)->GetComponent<Image>()->color;
    };
    EXPECT_EQ(color(1), gallery().chosenColor);
    EXPECT_EQ(color(2), gallery().categoryColor);

    // A category without a solved picture: a word that there is none, no count of pages, nothing
    // to page to.
    ASSERT_TRUE(driver->tap("GalleryCategory (3)"));
    driver->step(2);
    EXPECT_EQ(color(3), gallery().chosenColor);
    EXPECT_EQ(color(1), gallery().categoryColor);
    EXPECT_TRUE(shown("GalleryEmpty"));
    EXPECT_EQ(thumbsShown(), 0);
    EXPECT_EQ(text("GalleryPageText").find(" / "), std::string::npos) << text("GalleryPageText");
    EXPECT_FALSE(interactable("GalleryPreviousPage"));
    EXPECT_FALSE(interactable("GalleryNextPage"));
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
