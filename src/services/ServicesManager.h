// The adapter to the analytics and remote-configuration SDK: enabled after the player's consent,
// it turns collection on, records the login and the game's events, and applies the level list the
// remote configuration names.
#pragma once

#include "platform/core/Component.h"
#include "platform/sdk/analytics/AnalyticsSdk.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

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

    // Events, recorded only while servicesInitialized. One that comes with consent given while
    // collection has yet to start (the new-user report of the first consent, the progress of a
    // level solved before the game was left, reported as the game screen starts) waits and is
    // recorded once collection has started; it is dropped if the dependency check fails.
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
    // Records an event now, keeps it for the start of collection, or drops it.
    void record(std::function<void(AnalyticsSdk&)> event);
    // An event with the one parameter "atLevel".
    void recordAtLevel(const char* name, int combinedLevel);
    // Consent is given and no dependency check has answered yet: collection is about to start.
    bool collectionAboutToStart() const;
    // A dependency check is running (consent was given; collection is about to start).
    bool checkRunning_ = false;
    // The last dependency check has answered (its events were recorded or dropped then).
    bool checkAnswered_ = false;
    // Events that came while collection was about to start, in their order.
    std::vector<std::function<void(AnalyticsSdk&)>> pending_;
    // Held weakly by the SDK's completions, which are dropped once this component is gone.
    std::shared_ptr<ServicesManager*> self_ = std::make_shared<ServicesManager*>(this);
};

// The fetched value as a level-list selection: truncated towards zero, held within int's range.
int levelListFromRemoteValue(double value);

} // namespace pw
