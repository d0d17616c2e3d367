// Component lifecycle, finding objects, template copies, destruction, scene loads and the word of a
// new screen.
#include "platform/core/Time.h"
#include "support/EngineTestSupport.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

using namespace pw;
using namespace pw::testing;
using pw::test::TempDir;
using nlohmann::json;

namespace {

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Recorder::registerType();
        Recorder::journal().clear();
        Recorder::logUpdates = false;
    }
    // The journal's switch is shared by every test that records: the tests that switch it on
    // leave it off again for the next one.
    void TearDown() override { Recorder::logUpdates = false; }
    TestDriver driver{"resources-that-do-not-exist"};
    Engine& engine = driver.engine();
};

// Destroys another component when it goes itself, as a component tidying up after itself might.
class DestroysPartner : public ComponentOf<DestroysPartner> {
public:
    static constexpr const char* kTypeName = "DestroysPartner";
    Component* partner = nullptr;
    void OnDestroy() override {
        if (partner) gameObject()->engine()->Destroy(partner);
    }
};

json twoObjects() {
    return json::parse(R"({"objects": [
        {"name": "A", "components": [{"type": "Recorder"}]},
        {"name": "B", "components": [{"type": "Recorder"}], "children": [
            {"name": "B1", "components": [{"type": "Recorder"}]},
            {"name": "Hidden", "active": false, "components": [{"type": "Recorder"}]}]}]})");
}

} // namespace

TEST_F(LifecycleTest, EveryAwakeOfALoadedSceneComesBeforeAnyStartAndStartBeforeUpdate) {
    ASSERT_EQ(loadJsonScene(engine, twoObjects()), "");
    EXPECT_EQ(Recorder::journal(), (std::vector<std::string>{"A.Awake", "B.Awake", "B1.Awake"}));
    Recorder::logUpdates = true;
    driver.step();
    EXPECT_EQ(Recorder::journal(), (std::vector<std::string>{"A.Awake", "B.Awake", "B1.Awake", "A.Start", "B.Start",
                                                             "B1.Start", "A.Update", "B.Update", "B1.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectsAwakeWhenFirstActivated) {
    ASSERT_EQ(loadJsonScene(engine, twoObjects()), "");
    driver.step();
    Recorder::journal().clear();
    GameObject* hidden = engine.find("Hidden", true);
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(engine.find("Hidden"), nullptr) << "the active-only search skips inactive objects";
    hidden->SetActive(true);
    EXPECT_EQ(Recorder::journal(), (std::vector<std::string>{"Hidden.Awake"}));
    driver.step();
    EXPECT_EQ(Recorder::journal().back(), "Hidden.Start");
}

TEST_F(LifecycleTest, SceneLoadHappensAtTheEndOfTheFrameAndPersistentObjectsSurvive) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() + "/scenes");
    std::ofstream(dir.path() + "/scenes/Next.json") << R"({"objects": [{"name": "N", "components": [{"type": "Recorder"}]}]})";
    TestDriver d(dir.path());
    ASSERT_EQ(loadJsonScene(d.engine(), twoObjects()), "");
    d.engine().DontDestroyOnLoad(d.engine().find("A"));
    d.step();
    d.engine().loadScene("Next");
    EXPECT_NE(d.engine().find("B"), nullptr) << "the old scene lives until the frame ends";
    Recorder::journal().clear();
    d.step();
    EXPECT_EQ(d.engine().find("B"), nullptr);
    EXPECT_NE(d.engine().find("A"), nullptr);
    EXPECT_NE(d.engine().find("N"), nullptr);
    EXPECT_EQ(d.engine().sceneName(), "Next");
    auto& j = Recorder::journal();
    EXPECT_NE(std::find(j.begin(), j.end(), "B1.OnDestroy"), j.end());
    EXPECT_EQ(std::find(j.begin(), j.end(), "A.OnDestroy"), j.end());
    EXPECT_EQ(j.back(), "N.Awake");
}

TEST_F(LifecycleTest, ASceneLoadedAtTheEndOfAFrameIsFirstDrawnInItsOwnFirstFrame) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() + "/scenes");
    std::ofstream(dir.path() + "/scenes/Next.json") << R"({"objects": [{"name": "N", "components": [{"type": "Recorder"}]}]})";
    TestDriver d(dir.path());
    ASSERT_EQ(loadJsonScene(d.engine(), twoObjects()), "");
    d.step();
    EXPECT_EQ(d.render().framesRendered(), 1);
    d.engine().loadScene("Next");
    d.step();
    EXPECT_EQ(d.engine().sceneName(), "Next");
    EXPECT_EQ(d.render().framesRendered(), 1) << "the new scene has not started: nothing is drawn";
    Recorder::journal().clear();
    d.step();
    EXPECT_EQ(d.render().framesRendered(), 2);
    EXPECT_EQ(Recorder::journal().front(), "N.Start") << "drawn after it started";
}

TEST_F(LifecycleTest, TemplateCopiesGetTheirOwnComponentsAndInnerReferences) {
    json doc = json::parse(R"({
        "templates": [{"name": "Slot", "components": [{"type": "Recorder", "other": "Label", "value": 7}],
                       "children": [{"name": "Label"}]}],
        "objects": [{"name": "Row"}, {"name": "Outside"}]})");
    ASSERT_EQ(loadJsonScene(engine, doc), "");
    GameObject* tmpl = engine.findTemplate("Slot");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_EQ(engine.find("Slot", true), nullptr) << "templates are not part of the scene";
    GameObject* row = engine.find("Row");
    GameObject* copy = engine.Instantiate(*tmpl, row);
    EXPECT_EQ(copy->parent(), row);
    EXPECT_TRUE(copy->activeInHierarchy());
    auto* rec = copy->GetComponent<Recorder>();
    ASSERT_NE(rec, nullptr);
    EXPECT_NE(rec, tmpl->GetComponent<Recorder>());
    EXPECT_EQ(rec->value, 7);
    EXPECT_EQ(rec->other, copy->GetChild(0)) << "a reference into the template points into the copy";
    EXPECT_EQ(Recorder::journal().back(), "Slot.Awake");
    EXPECT_NE(copy->instanceId(), tmpl->instanceId());
    EXPECT_NE(copy->instanceId(), 0u);
}

TEST_F(LifecycleTest, InstantiateAtAWorldPosition) {
    GameObject* parent = engine.createObject("P");
    parent->anchoredPosition = {100, 50};
    parent->setLocalScale({2, 2, 1});
    GameObject* tmpl = engine.createObject("T");
    GameObject* copy = engine.Instantiate(*tmpl, Vector3{300, 250, 0}, parent);
    EXPECT_FLOAT_EQ(copy->position().x, 300);
    EXPECT_FLOAT_EQ(copy->position().y, 250);
    EXPECT_FLOAT_EQ(copy->localPosition().x, 100);  // (300 - 100) / 2
}

TEST_F(LifecycleTest, DelayedDestructionWaitsForItsTime) {
    ASSERT_EQ(loadJsonScene(engine, twoObjects()), "");
    driver.step();
    engine.Destroy(engine.find("A"), 0.5f);
    engine.Destroy(engine.find("B1"));
    EXPECT_NE(engine.find("B1"), nullptr) << "destruction waits for the end of the frame";
    driver.step();
    EXPECT_EQ(engine.find("B1"), nullptr);
    EXPECT_NE(engine.find("B"), nullptr);
    driver.stepSeconds(0.4f);
    EXPECT_NE(engine.find("A"), nullptr);
    driver.stepSeconds(0.2f);
    EXPECT_EQ(engine.find("A"), nullptr);
}

TEST_F(LifecycleTest, DestroyingAnObjectTwiceOrAfterItsParentIsHarmless) {
    ASSERT_EQ(loadJsonScene(engine, twoObjects()), "");
    GameObject* b = engine.find("B");
    GameObject* b1 = engine.find("B1");
    engine.Destroy(b1);
    engine.Destroy(b);
    engine.Destroy(b1);
    engine.Destroy(engine.find("A"), 0.1f);
    engine.Destroy(engine.find("A"));
    driver.step(10);
    EXPECT_TRUE(engine.roots().empty());
}

TEST_F(LifecycleTest, AComponentDestroyedFromAnOnDestroyGoesWithItsObjectAndIsNotTouchedAgain) {
    // The partner is freed with the object in the same end of frame, after it was asked to go.
    const struct {
        const char* where;
        const char* partnerObject;
    } cases[] = {{"a later component of the same object", "B"}, {"a component of a child", "B1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        TestDriver d{"resources-that-do-not-exist"};
        ASSERT_EQ(loadJsonScene(d.engine(), twoObjects()), "");
        GameObject* b = d.engine().find("B");
        auto* tidy = b->AddComponent<DestroysPartner>();
        // Added after the tidying one, so that it has not gone yet when the tidying one goes.
        tidy->partner = d.engine().find(c.partnerObject)->AddComponent<Recorder>();
        d.step();
        Recorder::journal().clear();
        d.engine().Destroy(b);
        d.step(3);
        auto& j = Recorder::journal();
        EXPECT_EQ(std::count(j.begin(), j.end(), std::string(c.partnerObject) + ".OnDestroy"), 2)
            << "the object's own recorder and the partner, each once";
        EXPECT_EQ(d.engine().find("B"), nullptr);
    }
}

TEST_F(LifecycleTest, FindsObjectsByInstanceIdUntilTheyAreGone) {
    ASSERT_EQ(loadJsonScene(engine, twoObjects()), "");
    GameObject* hidden = engine.find("Hidden", true);
    GameObject* b1 = engine.find("B1");
    EXPECT_EQ(engine.findByInstanceId(hidden->instanceId()), hidden) << "inactive objects too";
    EXPECT_EQ(engine.findByInstanceId(b1->instanceId()), b1);
    EXPECT_EQ(engine.findByInstanceId(0), nullptr);
    uint64_t gone = b1->instanceId();
    engine.Destroy(b1);
    driver.step();
    EXPECT_EQ(engine.findByInstanceId(gone), nullptr);
}

TEST_F(LifecycleTest, FindsComponentsInAStableHierarchyOrder) {
    ASSERT_EQ(loadJsonScene(engine, twoObjects()), "");
    auto all = engine.FindObjectsOfType<Recorder>();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->name(), "A");
    EXPECT_EQ(all[2]->name(), "B1");
    EXPECT_EQ(engine.FindObjectsOfType<Recorder>(true).size(), 4u);
    EXPECT_EQ(engine.find("B")->GetComponentsInChildren<Recorder>().size(), 2u);
    EXPECT_EQ(engine.find("B")->GetComponentsInChildren<Recorder>(true).size(), 3u);
    EXPECT_EQ(engine.find("B")->findChild("Hidden")->name(), "Hidden");
}

TEST_F(LifecycleTest, ReparentingKeepsOrDropsTheWorldPosition) {
    GameObject* a = engine.createObject("A");
    a->anchoredPosition = {100, 100};
    GameObject* b = engine.createObject("B");
    b->anchoredPosition = {10, 20};
    b->SetParent(a, true);
    EXPECT_FLOAT_EQ(b->position().x, 10);
    EXPECT_FLOAT_EQ(b->localPosition().x, -90);
    GameObject* c = engine.createObject("C");
    c->anchoredPosition = {10, 20};
    c->SetParent(a, false);
    EXPECT_FLOAT_EQ(c->position().x, 110);
    a->SetParent(c);  // would make a circle: refused
    EXPECT_EQ(a->parent(), nullptr);
}

TEST_F(LifecycleTest, ScreenListenersHearOfANewScreenOnceAtTheStartOfTheNextFrame) {
    ASSERT_EQ(loadJsonScene(engine, twoObjects()), "");
    driver.step();
    int told = 0;
    const int id = engine.addScreenListener([&] {
        ++told;
        Recorder::journal().push_back("screen");
    });
    struct Change {
        const char* name;
        std::function<void()> make;
        int told;
    };
    const Change changes[] = {
        {"the same size again", [&] { engine.setScreenSize(engine.screenWidth(), engine.screenHeight()); }, 0},
        {"size, pixel ratio and safe area in one frame",
         [&] {
             engine.setScreenSize(844, 390);
             engine.setPixelRatio(2.0f);
             engine.setSafeArea({47, 0, 47, 21});
         },
         1},
        {"the same pixel ratio and safe area again",
         [&] {
             engine.setPixelRatio(2.0f);
             engine.setSafeArea({47, 0, 47, 21});
         },
         0},
        {"a new safe area", [&] { engine.setSafeArea({47, 0, 47, 0}); }, 1},
        {"a new pixel ratio", [&] { engine.setPixelRatio(3.0f); }, 1},
        {"a new size", [&] { engine.setScreenSize(390, 844); }, 1},
    };
    Recorder::logUpdates = true;
    for (const Change& c : changes) {
        told = 0;
        c.make();
        EXPECT_EQ(told, 0) << c.name << ": nobody is told while the screen is being set";
        Recorder::journal().clear();
        driver.step();
        EXPECT_EQ(told, c.told) << c.name;
        if (c.told > 0) {
            ASSERT_FALSE(Recorder::journal().empty());
            EXPECT_EQ(Recorder::journal().front(), "screen") << c.name << ": before the frame's updates";
        }
        driver.step();
        EXPECT_EQ(told, c.told) << c.name << ": and once only";
    }
    // A listener that removes another while they are told: the removed one hears nothing more.
    int second = 0;
    int secondId = 0;
    const int firstId = engine.addScreenListener([&] { engine.removeScreenListener(secondId); });
    secondId = engine.addScreenListener([&] { ++second; });
    engine.removeScreenListener(id);
    told = 0;
    engine.setScreenSize(540, 960);
    driver.step();
    EXPECT_EQ(told, 0) << "a removed listener";
    EXPECT_EQ(second, 0) << "removed by the listener before it";
    engine.removeScreenListener(firstId);
}

TEST(EngineCurrent, IsTheLastMadeThatStillLivesWhateverOrderEnginesGoIn) {
    EXPECT_EQ(Engine::current(), nullptr) << "an engine of an earlier test is still current";
    auto first = std::make_unique<Engine>();
    auto second = std::make_unique<Engine>();
    EXPECT_EQ(Engine::current(), second.get());
    first.reset();  // the older one goes first
    EXPECT_EQ(Engine::current(), second.get());
    second.reset();
    EXPECT_EQ(Engine::current(), nullptr) << "no engine lives, none is current";
    auto third = std::make_unique<Engine>();
    auto fourth = std::make_unique<Engine>();
    fourth.reset();
    EXPECT_EQ(Engine::current(), third.get());
}
