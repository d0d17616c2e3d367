// The adapter to the analytics and remote-configuration SDK: enabled after the player's consent,
// it turns collection on, records the login and the game's events, and applies the level list the
// remote configuration names.
#pragma once

#include "platform/core/Component.h"
#include "platform/sdk/analytics/AnalyticsSdk.h"

#include <memory>
#include <optional>

namespace pw {

class ServicesManager : public ComponentOf<ServicesManager> {
public:
    static constexpr const char* kTypeName = "ServicesManager";

    static inline ServicesManager* _instance = nullptr;
    static ServicesManager* instance() { return _instance; }

    // The answer of the last dependency check.
    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
    // True once data collection has been enabled; never reset.
    bool servicesInitialized = false;

    ServicesManager() = default;
    ServicesManager(const ServicesManager& other);
    ServicesManager& operator=(const ServicesManager&) = delete;

    // Registration (a second live instance destroys its own scene object), then in both cases the
    // remote defaults "openersCost" = 0 and "levelList" = 2.
    void Awake() override;
    void OnDestroy() override;

    // The dependency check; when it answers available: InitializeServices, then AnalyticsLogin.
    void enableServices();
    void InitializeServices();
    void AnalyticsLogin();
    void setUserProperties();
    void fetch();

    // Events, recorded only while servicesInitialized. The new-user report of the first consent
    // comes while the dependency check of that consent is still running: it waits for the check
    // and is recorded once collection has started (dropped if the check fails).
    void newUser();
    void AnalyticsProgress(int currentLevelIdx, int combinedLevel, int levelList);
    void ShowRewardedVideo(int combinedLevel);
    void ShowRewardedBonus(int combinedLevel);
    void UsedCheatRemoveLetter(int combinedLevel);
    void UsedCheatSkipLevel(int combinedLevel);
    void UsedCheatLockLetter(int combinedLevel);
    void UsedCheatMoreReveals(int combinedLevel);

    // The level list of the remote configuration activated last (in an earlier run too), or
    // nothing when none was activated.
    static std::optional<int> levelListInForce();

private:
    // The fetch's completion, on the main thread.
    void onFetched(FetchStatus status);
    // The SDK while servicesInitialized, else nullptr.
    AnalyticsSdk* recordingSdk() const;
    // A dependency check is running (consent was given; collection is about to start).
    bool checkRunning_ = false;
    // newUser arrived while the check was running: recorded once collection has started.
    bool newUserPending_ = false;
    // Held weakly by the SDK's completions, which are dropped once this component is gone.
    std::shared_ptr<ServicesManager*> self_ = std::make_shared<ServicesManager*>(this);
};

// The fetched value as a level-list selection: truncated towards zero, held within int's range.
int levelListFromRemoteValue(double value);

} // namespace pw
