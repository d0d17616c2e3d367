// Animations, particles and tweens reach their end states.
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/Tween.h"
#include "platform/base/Random.h"
#include "support/EngineTestSupport.h"

#include <gtest/gtest.h>

using namespace pw;
using namespace pw::testing;
using nlohmann::json;

namespace {
class ExitListener : public ComponentOf<ExitListener>, public IAnimationStateListener {
public:
    static constexpr const char* kTypeName = "ExitListener";
    std::vector<std::string> left;
    void OnStateExit(const std::string& s) override { left.push_back(s); }
};
} // namespace

TEST(Effects, AnimatorPlaysATriggerToItsEndAndReportsLeavingTheState) {
    TestDriver driver("none");
    GameObject* o = driver.engine().createObject("Letter");
    auto* anim = o->AddComponent<Animator>();
    auto* listener = o->AddComponent<ExitListener>();
    std::string err;
    ASSERT_TRUE(AnimationClip::fromJson(json::parse(R"({"scale": [[0, [0, 0, 1]], [0.2, [1, 1, 1]]]})"),
                                        anim->clips["LetterEnter"], &err)) << err;
    ASSERT_TRUE(AnimationClip::fromJson(json::parse(R"({"scale": [[0, [1, 1, 1]], [0.1, [0.2, 0.2, 1]]]})"),
                                        anim->clips["LetterLeave"], &err)) << err;
    anim->SetTrigger("LetterEnter");
    EXPECT_FLOAT_EQ(o->localScale().x, 0.0f);
    driver.stepSeconds(0.1f);
    EXPECT_NEAR(o->localScale().x, 0.5f, 0.05f);
    anim->SetTrigger("LetterLeave");
    EXPECT_EQ(listener->left, (std::vector<std::string>{"LetterEnter"}));
    driver.stepSeconds(0.3f);
    EXPECT_FLOAT_EQ(o->localScale().x, 0.2f);
    EXPECT_EQ(listener->left.back(), "LetterLeave");
    EXPECT_FALSE(AnimationClip::fromJson(json::parse(R"({"wobble": [[0, 1]]})"), anim->clips["x"], &err));
}

TEST(Effects, ParticleBurstPlaysThenDiesOut) {
    Random::InitState(7);
    TestDriver driver("none");
    auto* ps = driver.engine().createObject("Burst")->AddComponent<ParticleSystem>();
    ps->burstCount = 40;
    ps->duration = 0.5f;
    ps->startLifetimeMin = 0.3f;
    ps->startLifetimeMax = 0.6f;
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 40u);
    driver.step();
    EXPECT_FALSE(driver.render().lastFrame().commands.empty()) << "particles are drawn";
    driver.stepSeconds(0.55f);
    EXPECT_FALSE(ps->isPlaying());
    driver.stepSeconds(0.2f);
    EXPECT_EQ(ps->particleCount(), 0u) << "no particle outlives the longest start lifetime";
    ps->rateOverTime = 100;
    ps->looping = true;
    ps->Play();
    driver.stepSeconds(1.0f);
    EXPECT_TRUE(ps->isPlaying());
    ps->Stop();
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0u);
}

TEST(Effects, MoveToArrivesAndPunchScaleReturnsToRest) {
    TestDriver driver("none");
    GameObject* coin = driver.engine().createObject("Coin");
    bool done = false;
    Tween::MoveTo(coin, {{"position", Vector3{200, 100, 0}}, {"easetype", EaseType::easeInOutQuad},
                         {"ignoretimescale", true}, {"time", 0.5f}, {"oncomplete", std::function<void()>([&] { done = true; })}});
    driver.stepSeconds(0.25f);
    EXPECT_GT(coin->position().x, 0.0f);
    EXPECT_LT(coin->position().x, 200.0f);
    driver.stepSeconds(0.3f);
    EXPECT_EQ(coin->position(), (Vector3{200, 100, 0}));
    EXPECT_TRUE(done);

    coin->setLocalScale({1, 1, 1});
    Tween::PunchScale(coin, {0.5f, 0.5f, 0}, 0.2f);
    driver.step(3);
    EXPECT_NE(coin->localScale().x, 1.0f);
    Tween::PunchScale(coin, {0.5f, 0.5f, 0}, 0.2f);  // a new punch while one runs does not drift
    driver.stepSeconds(0.3f);
    EXPECT_EQ(coin->localScale(), (Vector3{1, 1, 1}));
    EXPECT_FALSE(Tween::IsTweening(coin));
}

TEST(Effects, EasingCurvesStartAtZeroAndEndAtOne) {
    for (int i = 0; i < Easing::kCount; ++i) {
        auto e = static_cast<EaseType>(i);
        EXPECT_NEAR(Easing::evaluate(e, 0.0f), 0.0f, 1e-4) << Easing::name(e);
        EXPECT_NEAR(Easing::evaluate(e, 1.0f), e == EaseType::punch ? 0.0f : 1.0f, 1e-4) << Easing::name(e);
        EXPECT_EQ(Easing::fromName(Easing::name(e)), e);
    }
    EXPECT_FALSE(Easing::fromName("easeSideways").has_value());
}
