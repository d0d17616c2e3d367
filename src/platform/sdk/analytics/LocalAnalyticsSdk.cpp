// The local analytics SDK: records through the shared analytics file, remote values through a fetcher.
#include "platform/sdk/analytics/LocalAnalyticsSdk.h"

#include "platform/base/Log.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/sdk/analytics/AnalyticsService.h"
#include "platform/sdk/analytics/parseRemoteConfig.h"
#include "platform/storage/DataFiles.h"
#include "platform/storage/PreferenceStore.h"

#include <unistd.h>

namespace pw {

namespace {
// Writes events, settings and user properties to the analytics file and manages remote
// configuration values. Records pass through AnalyticsService, events and user properties only
// while collection is enabled. A configuration value moves in steps: FetchAsync gets the text,
// finishFetch parses it into fetched_, and ActivateFetched moves it to active_ and the preference
// store, where active() finds it in a later run. GetDouble looks at the active values first and
// then at the defaults. Completions reach the object through a weak pointer to self_, so they do
// nothing once it is gone.
constexpr const char* kService = "sdk";
} // namespace

LocalAnalyticsSdk::LocalAnalyticsSdk(std::string remoteConfigAddress, std::unique_ptr<ConfigFetcher> fetcher)
    : address_(std::move(remoteConfigAddress)), fetcher_(std::move(fetcher)),
      self_(std::make_shared<LocalAnalyticsSdk*>(this)) {
    if (!fetcher_) fetcher_ = makeConfigFetcher();
}

// self_ has to go first: destroying the fetcher can run completions, and those without a
// main-thread queue would call finishFetch at once on an object being taken down.
LocalAnalyticsSdk::~LocalAnalyticsSdk() {
    self_.reset();    // completions that still arrive find nobody
    fetcher_.reset(); // stops and waits for running fetches
    // Another SDK that has become the current one in the meantime stays in place.
    if (current() == this) setCurrent(nullptr);
}

void LocalAnalyticsSdk::later(std::function<void(LocalAnalyticsSdk&)> task) {
    std::weak_ptr<LocalAnalyticsSdk*> weak = self_;
    auto run = [weak, task = std::move(task)] {
        // Checked when the task runs, not when it is posted, so an SDK destroyed in between is
        // noticed. The task receives the SDK as an argument and need not capture it.
        if (auto self = weak.lock()) task(**self);
    };
    if (auto queue = MainThreadQueue::current()) queue->post(std::move(run));
    else run();  // no engine, no frames: answer at once
}

void LocalAnalyticsSdk::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    later([done = std::move(done)](LocalAnalyticsSdk&) {
        const std::string& dir = DataFiles::directory();
        DependencyStatus status = DependencyStatus::Available;
        // Tested before access, which also fails for an empty path and would make a missing folder
        // look like a permission problem.
        if (dir.empty()) status = DependencyStatus::UnavailableMissing;
        else if (::access(dir.c_str(), W_OK) != 0) status = DependencyStatus::UnavailablePermission;
        if (done) done(status);
    });
}

void LocalAnalyticsSdk::SetAnalyticsCollectionEnabled(bool enabled) {
    collectionEnabled_ = enabled;
    // Written whatever the flag says, so switching collection off leaves a record too.
    AnalyticsService::appendRecord(kService, "setting", "analyticsCollectionEnabled", {{"enabled", enabled}});
}

void LocalAnalyticsSdk::SetSessionTimeoutDuration(std::chrono::milliseconds timeout) {
    sessionTimeout_ = timeout;
    AnalyticsService::appendRecord(kService, "setting", "sessionTimeoutDuration",
                                   {{"milliseconds", static_cast<int64_t>(timeout.count())}});
}

void LocalAnalyticsSdk::recordEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    if (!collectionEnabled_) {
        Log::info("analytics collection is disabled, event " + name + " dropped");
        return;
    }
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) fields[key] = value;
    AnalyticsService::appendRecord(kService, "event", name, fields);
}

void LocalAnalyticsSdk::LogEvent(const std::string& name) { recordEvent(name, {}); }

void LocalAnalyticsSdk::LogEvent(const std::string& name, const std::string& parameterName, int64_t value) {
    recordEvent(name, {{parameterName, value}});
}

void LocalAnalyticsSdk::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    recordEvent(name, parameters);
}

void LocalAnalyticsSdk::SetUserProperty(const std::string& name, const std::string& value) {
    if (!collectionEnabled_) {
        Log::info("analytics collection is disabled, user property " + name + " dropped");
        return;
    }
    AnalyticsService::appendRecord(kService, "userProperty", name, {{"value", value}});
}

void LocalAnalyticsSdk::SetDefaults(const std::vector<std::pair<std::string, double>>& defaults) {
    // Merges into the earlier defaults: a key given again takes the new value, the others stay.
    for (const auto& [key, value] : defaults) defaults_[key] = value;
}

void LocalAnalyticsSdk::SetConfigSettings(bool developerMode) { developerMode_ = developerMode; }

void LocalAnalyticsSdk::FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(FetchStatus)> done) {
    const auto now = std::chrono::steady_clock::now();
    // Only a successful fetch sets lastFetch_. With an expiration of 12 hours and a success 3
    // hours ago, done gets Done without a transfer; zero or a negative duration fetches in any
    // case. The steady clock keeps changes of the system time out of this.
    if (lastFetch_ && cacheExpiration.count() > 0 && now - *lastFetch_ < cacheExpiration) {
        later([done = std::move(done)](LocalAnalyticsSdk&) {
            if (done) done(FetchStatus::Done);
        });
        return;
    }
    if (address_.empty()) {
        later([done = std::move(done)](LocalAnalyticsSdk&) {
            Log::info("remote config: no address to fetch from (--remote-config URL)");
            if (done) done(FetchStatus::Faulted);
        });
        return;
    }
    std::weak_ptr<LocalAnalyticsSdk*> weak = self_;
    // Taken now, on the calling thread, and held by the completion, which may run on a worker
    // thread.
    std::shared_ptr<MainThreadQueue> queue = MainThreadQueue::current();
    fetcher_->fetch(address_, [weak, queue, done = std::move(done)](ConfigFetcher::Result result) {
        auto finish = [weak, done, result = std::move(result)] {
            // The lock is taken inside finish, so with a queue the SDK is looked up on the main
            // thread, when the task runs, and not when the answer arrives.
            if (auto self = weak.lock()) (*self)->finishFetch(result, done);
        };
        if (queue) queue->post(std::move(finish));
        else finish();
    });
}

void LocalAnalyticsSdk::finishFetch(const ConfigFetcher::Result& result, const std::function<void(FetchStatus)>& done) {
    FetchStatus status = FetchStatus::Done;
    if (result.cancelled) {
        status = FetchStatus::Cancelled;
    } else if (!result.ok) {
        Log::info("remote config: fetching " + address_ + " failed: " + result.error);
        status = FetchStatus::Faulted;
    } else {
        std::string error;
        auto values = parseRemoteConfig(result.body, error);
        if (!values) {
            Log::info("remote config: the answer from " + address_ + " is not a JSON object of numbers (" + error + ")");
            status = FetchStatus::Faulted;
        } else {
            // Replaces an earlier answer that was never activated. GetDouble does not see these
            // values until ActivateFetched.
            fetched_.emplace(values->begin(), values->end());
            // Set only for a usable answer, so after a failure this fetch does not count as
            // cached.
            lastFetch_ = std::chrono::steady_clock::now();
        }
    }
    // Runs last, when fetched_ is already in place, so done may call ActivateFetched itself.
    if (done) done(status);
}

// Const callers such as GetDouble can set off the first read, which is why the map and its flag
// are mutable. An empty map means that nothing is activated.
const std::map<std::string, double>& LocalAnalyticsSdk::active() const {
    if (activeRead_) return active_;
    // Set before the attempt, so missing or unusable kept values are not read and logged again at
    // each lookup.
    activeRead_ = true;
    PreferenceStore& prefs = PreferenceStore::current();
    if (!prefs.HasKey(kActivatedKey)) return active_;
    std::string error;
    auto kept = parseRemoteConfig(prefs.GetString(kActivatedKey), error);
    if (!kept) {
        Log::info(std::string("remote config: the values kept under ") + kActivatedKey + " cannot be used (" + error +
                  "); the defaults are in force");
        return active_;
    }
    active_.insert(kept->begin(), kept->end());
    return active_;
}

bool LocalAnalyticsSdk::ActivateFetched() {
    if (!fetched_) return false;
    active();  // read before it is replaced, so that the kept values cannot come back over it
    // The whole set is replaced: a key that the new answer lacks falls back to its default.
    active_ = std::move(*fetched_);
    fetched_.reset();
    nlohmann::ordered_json kept = nlohmann::ordered_json::object();
    for (const auto& [key, value] : active_) kept[key] = value;
    // Stored in the form parseRemoteConfig accepts, an object of numbers, since active() reads it
    // back through that parser.
    PreferenceStore::current().SetString(kActivatedKey, kept.dump());
    return true;
}

// With a default of 5 and an activated 7 the result is 7; with only the default it is 5; an
// unknown key gives 0.
double LocalAnalyticsSdk::GetDouble(const std::string& key) const {
    if (auto v = ActivatedValue(key)) return *v;
    if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return 0.0;
}

// nullopt tells a key that was not activated from one activated with the value 0, which GetDouble
// alone cannot show.
std::optional<double> LocalAnalyticsSdk::ActivatedValue(const std::string& key) const {
    const auto& values = active();
    if (auto it = values.find(key); it != values.end()) return it->second;
    return std::nullopt;
}

} // namespace pw
