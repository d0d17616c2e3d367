// Names of the SDK's status values, as the log shows them.
#include "platform/sdk/analytics/AnalyticsSdk.h"

namespace pw {

// Maps the SDK's status enums to fixed names for the log; the strings are literals, so callers may
// keep the pointers without freeing them.
const char* dependencyStatusName(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, such as a cast integer. With no default
    // case, compilers can warn when a new enumerator lacks its name.
    return "UnavailableOther";
}

const char* fetchStatusName(FetchStatus status) {
    switch (status) {
    case FetchStatus::Done: return "Done";
    case FetchStatus::Cancelled: return "Cancelled";
    case FetchStatus::Faulted: return "Faulted";
    }
    // A value outside the enumerators is named as a failure, not as Done.
    return "Faulted";
}

} // namespace pw
