// The analytics and remote-configuration SDK as the game sees it: a dependency check, analytics
// events and settings, and remote configuration values fetched from a service.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pw {

// The answer of the dependency check.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};
const char* dependencyStatusName(DependencyStatus status);

// How a remote-configuration fetch ended.
enum class FetchStatus { Done, Cancelled, Faulted };
const char* fetchStatusName(FetchStatus status);

class AnalyticsSdk {
public:
    using Parameter = std::pair<std::string, int64_t>;

    // The service's predefined name of the login event.
    static constexpr const char* kEventLogin = "login";

    virtual ~AnalyticsSdk() = default;

    // ---- Dependencies ---------------------------------------------------------------------------
    // Checks (and where possible repairs) what the SDK needs; done runs later, on the main thread.
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;

    // ---- Analytics ------------------------------------------------------------------------------
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetSessionTimeoutDuration(std::chrono::milliseconds timeout) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameterName, int64_t value) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;

    // ---- Remote configuration -------------------------------------------------------------------
    virtual void SetDefaults(const std::vector<std::pair<std::string, double>>& defaults) = 0;
    virtual void SetConfigSettings(bool developerMode) = 0;
    // Fetches the values from the service unless the last fetch is younger than cacheExpiration;
    // done runs later, on the main thread. Fetched values count only once activated.
    virtual void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(FetchStatus)> done) = 0;
    // Makes the last fetched values the ones in force; false when there was nothing new. The
    // values activated last stay in force on the device, in later runs too, until others are.
    virtual bool ActivateFetched() = 0;
    // The value in force under the key: activated, else the default, else 0.
    virtual double GetDouble(const std::string& key) const = 0;
    // The value activated under the key (in this run or kept from an earlier one), or nothing.
    virtual std::optional<double> ActivatedValue(const std::string& key) const = 0;

    // The SDK the game uses (nullptr: none; the adapter then stays disabled). Not owned.
    static AnalyticsSdk* current() { return current_; }
    static void setCurrent(AnalyticsSdk* sdk) { current_ = sdk; }

private:
    static inline AnalyticsSdk* current_ = nullptr;
};

} // namespace pw
