// Handles to objects and components: they give their target until it is freed, then nothing.
#include "platform/core/Handle.h"
#include "support/EngineTestSupport.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

using namespace pw;
using namespace pw::testing;
using pw::test::TempDir;
using nlohmann::json;

namespace {

// Looks at a handle to its own object while it is being destroyed.
class SelfWatcher : public ComponentOf<SelfWatcher> {
public:
    static constexpr const char* kTypeName = "SelfWatcher";
    ObjectHandle self;
    static inline int seenWhileDestroyed = 0;  // OnDestroy steps that still reached the object
    void Awake() override { self = gameObject(); }
    void OnDestroy() override {
        if (self.get() == gameObject() && gameObject()->isDestroyed()) ++seenWhileDestroyed;
    }
};

json scene() {
    return json::parse(R"({"objects": [
        {"name": "Keep", "components": [{"type": "Recorder"}]},
        {"name": "Parent", "children": [{"name": "Child", "components": [{"type": "Recorder"}]}]}]})");
}

} // namespace

TEST(Handle, GivesItsObjectUntilTheObjectIsFreedAndNothingAfterwards) {
    Recorder::registerType();
    TempDir dir;
    std::filesystem::create_directories(dir.path() + "/scenes");
    std::ofstream(dir.path() + "/scenes/Next.json") << R"({"objects": [{"name": "N"}]})";
    struct Case {
        const char* how;
        const char* target;
        std::function<void(TestDriver&)> destroy;
        float secondsStillThere;  // after the destroy call, the object is still there this long
    };
    const Case cases[] = {
        {"destroyed", "Child", [](TestDriver& d) { d.engine().Destroy(d.find("Child")); }, 0.0f},
        {"its parent destroyed", "Child", [](TestDriver& d) { d.engine().Destroy(d.find("Parent")); }, 0.0f},
        {"destroyed after a delay", "Child", [](TestDriver& d) { d.engine().Destroy(d.find("Child"), 0.5f); }, 0.4f},
        {"its scene replaced", "Child", [](TestDriver& d) { d.engine().loadScene("Next"); }, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        TestDriver d{dir.path()};
        ASSERT_EQ(loadJsonScene(d.engine(), scene()), "");
        d.find(c.target)->AddComponent<SelfWatcher>();
        d.step();
        GameObject* target = d.find(c.target);
        const ObjectHandle handle = target;
        const ObjectHandle keep = d.find("Keep");
        SelfWatcher::seenWhileDestroyed = 0;
        c.destroy(d);
        EXPECT_EQ(handle.get(), target) << "the object lives until the end of the frame";
        if (c.secondsStillThere > 0.0f) {
            d.stepSeconds(c.secondsStillThere);
            EXPECT_EQ(handle.get(), target);
            d.stepSeconds(0.2f);
        } else {
            d.step();
        }
        EXPECT_EQ(SelfWatcher::seenWhileDestroyed, 1) << "OnDestroy still reaches the object through a handle";
        EXPECT_EQ(handle.get(), nullptr);
        EXPECT_FALSE(handle);
        EXPECT_EQ(keep.get() == nullptr, std::string(c.how) == "its scene replaced") << "other objects stay";
    }
}

TEST(Handle, ToAComponentEndsWithTheComponentOrItsObject) {
    Recorder::registerType();
    for (bool wholeObject : {false, true}) {
        SCOPED_TRACE(wholeObject ? "the object destroyed" : "the component destroyed");
        TestDriver d{"none"};
        ASSERT_EQ(loadJsonScene(d.engine(), scene()), "");
        GameObject* keep = d.find("Keep");
        const Handle<Recorder> recorder = keep->GetComponent<Recorder>();
        const ObjectHandle object = keep;
        if (wholeObject) d.engine().Destroy(keep);
        else d.engine().Destroy(keep->GetComponent<Recorder>());
        EXPECT_NE(recorder.get(), nullptr);
        d.step();
        EXPECT_EQ(recorder.get(), nullptr);
        EXPECT_EQ(object.get() == nullptr, wholeObject);
    }
}

TEST(Handle, ACopyOfAnObjectHasItsOwnLifetime) {
    Recorder::registerType();
    TestDriver d{"none"};
    ASSERT_EQ(loadJsonScene(d.engine(), scene()), "");
    GameObject* original = d.find("Parent");
    GameObject* copy = d.engine().Instantiate(*original);
    const ObjectHandle originalHandle = original;
    const ObjectHandle copyHandle = copy;
    const Handle<Recorder> copiedRecorder = copy->GetComponentInChildren<Recorder>();
    EXPECT_NE(originalHandle, copyHandle);
    d.engine().Destroy(original);
    d.step();
    EXPECT_EQ(originalHandle.get(), nullptr);
    EXPECT_EQ(copyHandle.get(), copy);
    ASSERT_NE(copiedRecorder.get(), nullptr);
    EXPECT_EQ(copiedRecorder.get()->gameObject()->parent(), copy);
}

TEST(Handle, ComparesByItsTargetAndEmptiesOnReset) {
    TestDriver d{"none"};
    GameObject* a = d.engine().createObject("A");
    GameObject* b = d.engine().createObject("B");
    ObjectHandle none;
    ObjectHandle toA = a;
    const ObjectHandle alsoToA = a;
    EXPECT_EQ(none.get(), nullptr);
    EXPECT_FALSE(none);
    EXPECT_TRUE(none == nullptr);
    EXPECT_TRUE(toA);
    EXPECT_TRUE(toA == alsoToA);
    EXPECT_TRUE(toA == a);
    EXPECT_TRUE(toA != b);
    EXPECT_TRUE(toA != none);
    toA.reset();
    EXPECT_EQ(toA.get(), nullptr);
    EXPECT_EQ(alsoToA.get(), a) << "another handle to the same object is untouched";
}

TEST(Handle, OutlivesTheEngine) {
    ObjectHandle handle;
    {
        TestDriver d{"none"};
        handle = d.engine().createObject("A");
        ASSERT_NE(handle.get(), nullptr);
    }
    EXPECT_EQ(handle.get(), nullptr);
}
