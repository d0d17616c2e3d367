// The economy values the game starts with (prices, rewards, price tables, the category and level
// list tables, the save version), written once for the game state and for its reset in tests.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pw {

struct EconomyDefaults {
    static constexpr int maxReveals = 12;
    static constexpr int levelCreditReward = 5;
    static constexpr int adsCreditReward = 100;
    static constexpr int costRemoveLetter = 60;
    static constexpr int costLockLetter = 80;
    static constexpr int costSkipLevel = 300;
    static constexpr int costMoreReveals = 20;
    static constexpr int cheatMoreReveals = 5;
    static constexpr int bonusMinAmount = 50;
    static constexpr int levelClearBonus = 5;
    static constexpr int levelsBeforeAds = 5;
    // Tile prices by ring, at the first list positions and after them; the hard prices are also
    // in force until a list position has chosen a table.
    static constexpr std::array<int, 3> revealCostIntro = {2, 3, 3};
    static constexpr std::array<int, 3> revealCostHard = {3, 4, 6};
    // The daily picture's tile prices: the same for every player, wherever their list stands.
    static constexpr std::array<int, 3> revealCostDaily = {2, 3, 3};
    static constexpr std::array<std::string_view, 9> categoryPaths = {
        "0_empty", "1_Frukt og grønt", "2_Transport", "3_Dyr", "4_Mat",
        "5_Søtsaker", "6_SPORT", "7_YRKER", "8_HJEM"};
    static constexpr std::array<std::string_view, 4> levelLists = {"levelsSorted", "levelsRandom",
                                                                   "levelsRandom2", "levelsRandom3"};
    static constexpr int saveDataVersion = 13;
    // The length of the level list until one is loaded (zeros).
    static constexpr int levelCount = 275;

    // A table of names as the game state holds it.
    static std::vector<std::string> names(std::span<const std::string_view> table) {
        return {table.begin(), table.end()};
    }
};

} // namespace pw
