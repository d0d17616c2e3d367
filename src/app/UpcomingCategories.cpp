// The category folders that play needs next, as a JSON array of texts.
#include "app/UpcomingCategories.h"

#include "state/GameGlobalManger.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <vector>

namespace pw {

std::string UpcomingCategories::json(const GameGlobalManger* store, int count) {
    std::vector<std::string> folders;
    const auto add = [&](int categoryIdx) {
        if (categoryIdx < 1 || categoryIdx >= static_cast<int>(GameGlobalManger::categoryPaths.size())) return;
        std::string folder = "Levels/" + GameGlobalManger::categoryPaths[static_cast<size_t>(categoryIdx)];
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(std::move(folder));
    };
    if (store) {
        add(store->currentCategoryIdx);
        const std::vector<int>& list = store->levelListArray;
        for (size_t i = static_cast<size_t>(std::max(store->currentLevelIdx, 0)) + 1;
             i < list.size() && static_cast<int>(folders.size()) < count; ++i) {
            int categoryIdx = 0;
            int level = 0;
            if (GameGlobalManger::decodeCombined(list[i], categoryIdx, level)) add(categoryIdx);
        }
    }
    return nlohmann::json(folders).dump();
}

} // namespace pw
