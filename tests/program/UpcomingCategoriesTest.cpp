// The categories play needs next: the one in play first, then those the list reaches, each once.
#include "app/UpcomingCategories.h"
#include "state/GameGlobalManger.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace pw {
namespace {

std::string folder(int categoryIdx) {
    return "Levels/" + GameGlobalManger::categoryPaths[static_cast<size_t>(categoryIdx)];
}

TEST(UpcomingCategories, TheCategoryInPlayThenTheNextOnesOnTheList) {
    struct Case {
        const char* what;
        std::vector<int> list;
        int position;
        int inPlay;
        int count;
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        {"a first visit on a mixed list", {101, 201, 301, 401}, 0, 1, 3, {1, 2, 3}},
        {"two of them", {101, 201, 301, 401}, 0, 1, 2, {1, 2}},
        {"a category that comes again counts once", {101, 102, 201, 103, 301}, 0, 1, 3, {1, 2, 3}},
        {"from the middle of the list", {101, 201, 301, 401, 501}, 2, 3, 3, {3, 4, 5}},
        {"the last level of the list", {101, 201}, 1, 2, 3, {2}},
        {"fillers and levels outside the table are skipped", {101, 0, 950, 1200, 301}, 0, 1, 3, {1, 3}},
    };
    for (const Case& c : cases) {
        GameGlobalManger store;
        store.levelListArray = c.list;
        store.currentLevelIdx = c.position;
        store.currentCategoryIdx = c.inPlay;
        std::vector<std::string> expected;
        for (int idx : c.expected) expected.push_back(folder(idx));
        EXPECT_EQ(nlohmann::json::parse(UpcomingCategories::json(&store, c.count)).get<std::vector<std::string>>(), expected)
            << c.what;
    }
}

TEST(UpcomingCategories, NothingBeforeTheGameStateIsLoaded) {
    EXPECT_EQ(UpcomingCategories::json(nullptr), "[]");
}

} // namespace
} // namespace pw
