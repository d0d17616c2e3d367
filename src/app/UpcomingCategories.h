// The category folders that play needs next: the level in play's and those of the next levels on the
// level list, for the browser page to fetch their pictures before the player gets there.
#pragma once

#include <string>

namespace pw {

class GameGlobalManger;

class UpcomingCategories {
public:
    // The folders ("Levels/1_Frukt og grønt") of the category in play, then of the next categories
    // on the list in the order play reaches them, each once, at most count of them.
    static std::string json(const GameGlobalManger* store, int count = 3);
};

} // namespace pw
