// Resumable routines: first step at once, frame and second waits, ending with the component.
#include "platform/base/Mathf.h"
#include "platform/base/Quaternion.h"
#include "platform/core/Time.h"
#include "support/EngineTestSupport.h"

#include <gtest/gtest.h>

using namespace pw;
using namespace pw::testing;

namespace {
class Host : public ComponentOf<Host> {
public:
    static constexpr const char* kTypeName = "RoutineHost";
    std::vector<std::string> steps;
    Routine sequence() {
        steps.push_back("first");
        co_await WaitForFrame{};
        steps.push_back("next frame");
        co_await WaitForSeconds{0.5f};
        steps.push_back("half a second later");
    }
    Routine stopper() {
        steps.push_back("stopper");
        co_await WaitForFrame{};
        StopAllCoroutines();
        steps.push_back("after stop");
    }
};
} // namespace

TEST(Routine, RunsItsFirstStepAtOnceThenWaitsFramesAndSeconds) {
    TestDriver driver("none");
    auto* host = driver.engine().createObject("H")->AddComponent<Host>();
    host->StartCoroutine(host->sequence());
    EXPECT_EQ(host->steps, (std::vector<std::string>{"first"}));
    driver.step();
    EXPECT_EQ(host->steps.size(), 2u);
    driver.stepSeconds(0.4f);
    EXPECT_EQ(host->steps.size(), 2u);
    driver.stepSeconds(0.15f);
    EXPECT_EQ(host->steps.back(), "half a second later");
    EXPECT_EQ(host->runningRoutines(), 0u);
}

TEST(Routine, EndsWhenItsObjectIsDeactivatedOrDestroyedAndMayStopItself) {
    TestDriver driver("none");
    GameObject* o = driver.engine().createObject("H");
    auto* host = o->AddComponent<Host>();
    host->StartCoroutine(host->sequence());
    o->SetActive(false);
    EXPECT_EQ(host->runningRoutines(), 0u);
    o->SetActive(true);
    host->StartCoroutine(host->stopper());
    driver.step(3);
    EXPECT_EQ(host->steps.back(), "after stop") << "the routine finishes the step that stopped it";
    EXPECT_EQ(host->runningRoutines(), 0u);
    host->StartCoroutine(host->sequence());
    driver.engine().Destroy(o);
    driver.step(60);  // the routine's frame went with its component: nothing may crash here
    EXPECT_EQ(driver.engine().find("H"), nullptr);
}

TEST(MathHelpers, SmoothDampConvergesWithoutOvershoot) {
    float v = 0.0f, x = 1.0f;
    float previous = x;
    for (int i = 0; i < 60; ++i) {
        x = Mathf::SmoothDamp(x, 0.0f, v, 0.05f, 1.0f / 60.0f);
        EXPECT_LE(x, previous);
        EXPECT_GE(x, 0.0f);
        previous = x;
    }
    EXPECT_LT(x, 1e-3f);
}

TEST(MathHelpers, ColourBlendAndSlerpHitTheirEnds) {
    Color a{0, 0, 0, 1}, b{1, 0.5f, 0, 0};
    EXPECT_EQ(Color::Lerp(a, b, 0.5f), (Color{0.5f, 0.25f, 0, 0.5f}));
    EXPECT_EQ(Color::Lerp(a, b, 2.0f), b);
    Quaternion q0 = Quaternion::identity(), q1 = Quaternion::Euler(0, 0, 90);
    EXPECT_NEAR(Quaternion::Slerp(q0, q1, 0.5f).zAngleDegrees(), 45.0f, 1e-3);
    EXPECT_NEAR(Quaternion::Slerp(q0, q1, 1.0f).zAngleDegrees(), 90.0f, 1e-3);
}
