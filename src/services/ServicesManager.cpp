// The analytics adapter: dependency check, collection, login, user property, remote level list and
// the game's analytics events.
#include "services/ServicesManager.h"

#include "platform/base/Log.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/storage/PreferenceStore.h"
#include "services/privacyManager.h"
#include "state/GameGlobalManger.h"

#include <cmath>
#include <limits>

namespace pw {

namespace {

// Runs f on the component when the SDK answers, unless the component is gone by then.
template <class F> auto whileAlive(const std::shared_ptr<ServicesManager*>& self, F f) {
    // The SDK may answer after the component is gone, so the closure holds only a weak reference.
    // The shared pointer owns a cell with the component's address, not the component; once
    // OnDestroy resets it, lock fails and the answer is dropped.
    return [weak = std::weak_ptr<ServicesManager*>(self), f = std::move(f)](auto answer) {
        if (auto alive = weak.lock()) f(**alive, answer);
    };
}

} // namespace

int levelListFromRemoteValue(double value) {
    // NaN has to go first: it fails both range comparisons below and would reach the cast, whose
    // result is undefined for it.
    if (std::isnan(value)) return 0;
    const double t = std::trunc(value);
    // The limits are compared as doubles because casting a value outside int's range is undefined.
    // So 2.9 gives 2, -2.9 gives -2, and 1e12 gives the largest int.
    if (t >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (t <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(t);
}

// The check flags, the waiting events and self_ are left out on purpose of the copy, which starts
// them afresh from their member initialisers. A copied self_ would still hold the address of the
// other component, and SDK answers would go there.
ServicesManager::ServicesManager(const ServicesManager& other)
    : ComponentOf<ServicesManager>(other), dependencyStatus(other.dependencyStatus),
      servicesInitialized(other.servicesInitialized) {}

void ServicesManager::Awake() {
    if (_instance && _instance != this) {
        if (Engine* e = gameObject()->engine()) e->Destroy(gameObject());
    } else {
        _instance = this;
    }
    if (AnalyticsSdk* sdk = AnalyticsSdk::current()) sdk->SetDefaults({{"openersCost", 0.0}, {"levelList", 2.0}});
}

void ServicesManager::OnDestroy() {
    // This drops the component's own strong reference, so completions that are still outstanding
    // find nothing to lock.
    self_.reset();
    if (_instance == this) _instance = nullptr;
}

void ServicesManager::enableServices() {
    AnalyticsSdk* sdk = AnalyticsSdk::current();
    if (!sdk) {
        Log::error("Could not resolve all analytics dependencies: no analytics SDK");
        return;
    }
    Log::info("checking analytics dependencies");
    // Both flags are set before the SDK is called, so an answer that arrives during the call is
    // not overwritten afterwards. Clearing checkAnswered_ lets events wait again during a repeated
    // check.
    checkRunning_ = true;
    checkAnswered_ = false;
    sdk->CheckAndFixDependenciesAsync(whileAlive(self_, [](ServicesManager& self, DependencyStatus status) {
        self.checkRunning_ = false;
        self.checkAnswered_ = true;
        self.dependencyStatus = status;
        // The waiting events are taken out before the status is looked at, so either outcome
        // leaves the queue empty. On a failed check they are discarded with this local vector.
        std::vector<std::function<void(AnalyticsSdk&)>> waiting = std::move(self.pending_);
        self.pending_.clear();
        if (status == DependencyStatus::Available) {
            // InitializeServices must come first: it sets servicesInitialized, without which
            // recordingSdk returns null and neither the login nor the waiting events would be
            // recorded. The login then precedes the events that waited.
            self.InitializeServices();
            self.AnalyticsLogin();
            for (auto& event : waiting) self.record(std::move(event));
        } else {
            Log::error(std::string("Could not resolve all analytics dependencies: ") + dependencyStatusName(status));
        }
    }));
}

void ServicesManager::InitializeServices() {
    Log::info("Enabling data collection.");
    if (AnalyticsSdk* sdk = AnalyticsSdk::current()) {
        sdk->SetAnalyticsCollectionEnabled(true);
        sdk->SetSessionTimeoutDuration(std::chrono::minutes(30));
    }
    // Set even when there is no SDK; recordingSdk looks the SDK up again on each use, so a null
    // one is still caught there.
    servicesInitialized = true;
}

void ServicesManager::AnalyticsLogin() {
    Log::info("Logging a login event.");
    AnalyticsSdk* sdk = recordingSdk();
    if (!sdk) return;
    sdk->LogEvent(AnalyticsSdk::kEventLogin);
    setUserProperties();
    // A stored "levelListSelection" keeps the login from fetching. The test is made only here, so
    // a direct call of fetch goes ahead regardless.
    if (!PreferenceStore::current().HasKey("levelListSelection")) fetch();
}

void ServicesManager::setUserProperties() {
    if (AnalyticsSdk* sdk = recordingSdk()) sdk->SetUserProperty("Language", GameGlobalManger::language());
}

void ServicesManager::fetch() {
    AnalyticsSdk* sdk = AnalyticsSdk::current();
    if (!sdk) return;
    sdk->SetConfigSettings(true);
    sdk->FetchAsync(std::chrono::seconds(0),
                    whileAlive(self_, [](ServicesManager& self, FetchStatus status) { self.onFetched(status); }));
}

void ServicesManager::onFetched(FetchStatus status) {
    Log::info(status == FetchStatus::Done ? "Loaded remote config!" : "failed to load remote config");
    AnalyticsSdk* sdk = AnalyticsSdk::current();
    if (!sdk) return;
    // After a failed fetch the values activated last (in an earlier run too) stay in force.
    sdk->ActivateFetched();
    // Read after ActivateFetched, so that newly fetched values are the ones seen.
    const int v = levelListFromRemoteValue(sdk->GetDouble("levelList"));
    GameGlobalManger* store = GameGlobalManger::Instance();
    if (!store) {
        Log::info("remote value level list: " + std::to_string(v) + " (no game state to apply it to)");
        return;
    }
    // A list other than the one in force: the level on screen stays the player's, and the next
    // advance goes on in the new list after the stored position.
    store->currentLevelList = v;
    if (v > 0) {
        Log::info("uses random list!");
        // Reported for a fetched choice only, not for the one kept or the default.
        if (status == FetchStatus::Done) sdk->LogEvent("levelListSelection", "idx", v);
    }
    // Runs for 0 and negative values too; only the log line and the event above depend on v being
    // positive.
    store->loadLevelList(v);
    Log::info("remote value level list: " + std::to_string(v));
}

// Static, so it needs no live component, only an SDK; without one the result is nothing as well.
std::optional<int> ServicesManager::levelListInForce() {
    AnalyticsSdk* sdk = AnalyticsSdk::current();
    std::optional<double> value = sdk ? sdk->ActivatedValue("levelList") : std::nullopt;
    if (!value) return std::nullopt;
    return levelListFromRemoteValue(*value);
}

AnalyticsSdk* ServicesManager::recordingSdk() const { return servicesInitialized ? AnalyticsSdk::current() : nullptr; }

bool ServicesManager::collectionAboutToStart() const {
    if (servicesInitialized || checkAnswered_) return false;
    return checkRunning_ || privacyManager::hasConsent();
}

// The event is a closure because it may run much later than the call; it therefore has to own its
// arguments and receive the SDK only when it is recorded.
void ServicesManager::record(std::function<void(AnalyticsSdk&)> event) {
    if (AnalyticsSdk* sdk = recordingSdk()) event(*sdk);
    else if (collectionAboutToStart()) pending_.push_back(std::move(event));
}

void ServicesManager::newUser() {
    record([](AnalyticsSdk& sdk) { sdk.LogEvent("newUser"); });
}

void ServicesManager::AnalyticsProgress(int currentLevelIdx, int combinedLevel, int levelList) {
    record([=](AnalyticsSdk& sdk) {
        sdk.LogEvent("progress",
                     {{"currentLevelIdx", currentLevelIdx}, {"levelList", levelList}, {"combinedLevel", combinedLevel}});
    });
}

void ServicesManager::ShowRewardedVideo(int combinedLevel) { recordAtLevel("ShowRewardedVideo", combinedLevel); }
void ServicesManager::ShowRewardedBonus(int combinedLevel) { recordAtLevel("ShowRewardedBonus", combinedLevel); }
void ServicesManager::UsedCheatRemoveLetter(int combinedLevel) { recordAtLevel("CheatRemoveLetter", combinedLevel); }
void ServicesManager::UsedCheatSkipLevel(int combinedLevel) { recordAtLevel("CheatSkipLevel", combinedLevel); }
void ServicesManager::UsedCheatLockLetter(int combinedLevel) { recordAtLevel("CheatLockLetter", combinedLevel); }
void ServicesManager::UsedCheatMoreReveals(int combinedLevel) { recordAtLevel("CheatMoreReveals", combinedLevel); }

// The closure keeps the name as a bare pointer and may wait in pending_, so callers must pass text
// that lives on, such as the string literals above.
void ServicesManager::recordAtLevel(const char* name, int combinedLevel) {
    record([name, combinedLevel](AnalyticsSdk& sdk) { sdk.LogEvent(name, "atLevel", combinedLevel); });
}

} // namespace pw
