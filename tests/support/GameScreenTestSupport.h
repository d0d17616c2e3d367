// The real game screen on the null backend: start through "Loading", find buttons by letter, tap
// and drag like a player, restart the program on the same data directory.
#pragma once

#include "app/GameComponents.h"
#include "platform/base/Random.h"
#include "platform/base/Utf8.h"
#include "platform/input/EventSystem.h"
#include "play/DisplaySelectedText.h"
#include "play/ImageHider.h"
#include "play/LetterHandler.h"
#include "play/Manager.h"
#include "support/StateTestSupport.h"

namespace pw::test {

class GameScreenTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        registerGameComponents();
        Manager::shuffleSeed = 1234;
        Random::InitState(99);
        // The player has answered the consent dialog (no), so it does not cover the game.
        if (answeredConsent) prefs->SetInt("privacyConsent", 0);
        start();
    }
    void TearDown() override {
        Manager::shuffleSeed.reset();
        StateTest::TearDown();
    }

    // Starts the program: the start scene hands over to the game scene.
    void start(int width = 540, int height = 960) {
        newEngine();
        driver->engine().setScreenSize(width, height);
        std::string error;
        ASSERT_TRUE(driver->loadScene("Loading", &error)) << error;
        driver->step(3);
        ASSERT_EQ(engine().sceneName(), "Game");
    }

    // Set false in a fixture's constructor to start as a new installation that has not answered.
    bool answeredConsent = true;

    Manager& manager() { return *Manager::Instance(); }
    GameGlobalManger& store() { return *GameGlobalManger::Instance(); }
    DisplaySelectedText& row() { return *DisplaySelectedText::Instance(); }
    ImageHider& hider() { return *engine().find("ImageHiderPanel")->GetComponent<ImageHider>(); }
    std::u32string answer() { return utf8::decode(manager().correctWord); }

    // The first letter button that is free and shows the letter.
    LetterHandler* button(char32_t letter) {
        for (auto* b : engine().FindObjectsOfType<LetterHandler>())
            if (b->isFree() && b->letter == letter) return b;
        return nullptr;
    }
    // Taps the buttons for the letters in order (spaces are passed over).
    void tapLetters(const std::u32string& letters) {
        for (char32_t c : letters) {
            if (c == U' ') continue;
            LetterHandler* b = button(c);
            ASSERT_NE(b, nullptr) << "no free button for " << utf8::encode(c);
            ASSERT_TRUE(driver->tap(b->gameObject()->name()));
        }
    }
    Vector2 centre(GameObject* o) { return EventSystem::of(engine()).screenCenter(*o); }
    // Press on a letter button, move past the drag threshold to a point, release there.
    void dragTo(LetterHandler* b, Vector2 to) {
        Vector2 from = centre(b->gameObject());
        driver->press(from);
        driver->step();
        for (int i = 1; i <= 8; ++i) {
            driver->move(from + (to - from) * (static_cast<float>(i) / 8.0f));
            driver->step();
        }
        driver->release(to);
        driver->step();
    }
    // A point on the answer row's panel left of every slot.
    Vector2 rowEdge() {
        Vector3 corners[4];
        engine().find("SelectedText")->worldCorners(corners);
        return {corners[0].x + 6, (corners[0].y + corners[1].y) * 0.5f};
    }
    void tapRow() {
        driver->press(rowEdge());
        driver->step();
        driver->release(rowEdge());
        driver->step();
    }
    int playedCount(const std::string& clip) {
        int n = 0;
        for (auto& [file, volume] : driver->audio().played)
            if (file.find(clip) != std::string::npos) ++n;
        return n;
    }
};

} // namespace pw::test
