// The analytics and remote-configuration SDK on this machine: records go as JSON lines to the data
// folder's analytics file (service "sdk"), the configuration is fetched from an address given at
// start (http://, https:// or file://) through a ConfigFetcher, and the values activated last are
// kept in the preference store. Completions run on the main thread.
#pragma once

#include "platform/sdk/analytics/AnalyticsSdk.h"
#include "platform/sdk/analytics/ConfigFetcher.h"

#include <map>
#include <memory>
#include <optional>

namespace pw {

class LocalAnalyticsSdk : public AnalyticsSdk {
public:
    // remoteConfigAddress: where fetches go ("" = nowhere, every fetch fails and the defaults stay
    // in force). fetcher: the transport; nullptr takes the platform's (makeConfigFetcher).
    explicit LocalAnalyticsSdk(std::string remoteConfigAddress = {}, std::unique_ptr<ConfigFetcher> fetcher = nullptr);
    // Fetches still running are stopped; their completions are dropped.
    ~LocalAnalyticsSdk() override;
    LocalAnalyticsSdk(const LocalAnalyticsSdk&) = delete;
    LocalAnalyticsSdk& operator=(const LocalAnalyticsSdk&) = delete;

    // Available when the data folder can take the analytics file; answers on the next frame.
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;

    // Collection starts disabled: until it is enabled no event or user property is recorded.
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetSessionTimeoutDuration(std::chrono::milliseconds timeout) override;
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::string& parameterName, int64_t value) override;
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

    void SetDefaults(const std::vector<std::pair<std::string, double>>& defaults) override;
    void SetConfigSettings(bool developerMode) override;
    void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(FetchStatus)> done) override;
    bool ActivateFetched() override;
    double GetDouble(const std::string& key) const override;
    std::optional<double> ActivatedValue(const std::string& key) const override;

    // Preference key of the values activated last: a JSON object of keys to numbers.
    static constexpr const char* kActivatedKey = "remoteConfigActivated";

    bool collectionEnabled() const { return collectionEnabled_; }
    std::chrono::milliseconds sessionTimeout() const { return sessionTimeout_; }
    bool developerMode() const { return developerMode_; }
    const std::string& remoteConfigAddress() const { return address_; }

private:
    // Runs the completion on the main thread at the next frame, unless this SDK is gone by then.
    void later(std::function<void(LocalAnalyticsSdk&)> task);
    void finishFetch(const ConfigFetcher::Result& result, const std::function<void(FetchStatus)>& done);
    void recordEvent(const std::string& name, const std::vector<Parameter>& parameters);

    std::string address_;
    std::unique_ptr<ConfigFetcher> fetcher_;
    bool collectionEnabled_ = false;
    std::chrono::milliseconds sessionTimeout_{std::chrono::minutes(30)};
    bool developerMode_ = false;
    // The values in force, read from the preference store at their first use.
    const std::map<std::string, double>& active() const;
    std::map<std::string, double> defaults_;
    mutable std::map<std::string, double> active_;
    mutable bool activeRead_ = false;
    std::optional<std::map<std::string, double>> fetched_;  // fetched, not yet activated
    std::optional<std::chrono::steady_clock::time_point> lastFetch_;
    std::shared_ptr<LocalAnalyticsSdk*> self_;  // completions hold it weakly
};

} // namespace pw
