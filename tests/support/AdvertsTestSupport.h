// The game screen with a house-advert network of the test's own (every load filled at once by
// default), and helpers to initialise the adverts and watch them.
#pragma once

#include "platform/sdk/ads/HouseAdNetwork.h"
#include "platform/sdk/ads/HouseAdvertOverlay.h"
#include "services/AdsManager.h"
#include "services/privacyManager.h"
#include "support/GameScreenTestSupport.h"

#include <memory>

namespace pw::test {

class AdvertsTest : public GameScreenTest {
protected:
    void SetUp() override {
        network = std::make_shared<HouseAdNetwork>(HouseAdOptions{1.0f, 0.0f});
        AdvertisingSdk::install(network);
        GameScreenTest::SetUp();
    }
    void TearDown() override {
        GameScreenTest::TearDown();
        AdvertisingSdk::install(nullptr);
    }

    // The player's current answer, as the consent controller holds it.
    void setConsent(bool given) { privacyManager::Instance()->consent = given; }
    // The adverts initialised as the privacy answer does it, and their loads completed.
    void initAdverts(bool given = false) {
        setConsent(given);
        store().setAdvertisementConsent(given);
        driver->step();
    }
    AdsManager& ads() { return *AdsManager::Instance(); }
    HouseAdvertOverlay& overlay() { return *HouseAdvertOverlay::find(); }
    // Lets a shown advert's countdown run out (and its events arrive).
    void watchToTheEnd(int seconds) { driver->stepSeconds(static_cast<float>(seconds) + 0.1f); }
    // Closes the advert; the closed event arrives and the slot's new advert loads.
    void closeAdvert() {
        ASSERT_TRUE(driver->tap("HouseAdvertClose"));
        driver->step(2);
    }

    std::shared_ptr<HouseAdNetwork> network;
};

} // namespace pw::test
