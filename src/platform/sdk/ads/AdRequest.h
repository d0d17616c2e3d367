// An advert request: built afresh for every load, optionally carrying string key/value extras.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace pw {

struct AdRequest {
    // Extras in the order they were added (the network reads them as given).
    std::vector<std::pair<std::string, std::string>> extras;

    AdRequest& AddExtra(const std::string& key, const std::string& value) {
        extras.emplace_back(key, value);
        return *this;
    }
    // "npa=1, rdp=1", or "no extras".
    std::string describeExtras() const {
        if (extras.empty()) return "no extras";
        std::string out;
        for (const auto& [k, v] : extras) out += (out.empty() ? "" : ", ") + k + "=" + v;
        return out;
    }
};

} // namespace pw
