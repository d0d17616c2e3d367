// A tile's number from its name: the lenient reading that prices a tile and the exact form the daily
// record counts.
#include "state/TileName.h"

#include <gtest/gtest.h>

using namespace pw;

namespace {
struct Case {
    const char* name;
    int number;  // TileName::number
    int tile;    // TileName::tileOf with 25 tiles
};

const Case kCases[] = {
    {"Tile (1)", 1, 1},
    {"Tile (25)", 25, 25},
    {"Tile (007)", 7, 7},
    {"Tile (26)", 26, 0},        // past the board
    {"Tile (0)", 0, 0},
    {"Tile (-3)", -3, 0},        // a sign reads, but names no tile
    {"Tile (+3)", 3, 0},
    {"Tile (2", 2, 0},           // no closing parenthesis: the number runs to the end
    {"Tile (3)x", 3, 0},         // text after the parenthesis
    {"Tile (3) (4)", 3, 0},      // the first parentheses count
    {"Letter (3)", 3, 0},        // another object's name
    {"Tile (x)", 0, 0},
    {"Tile (3x)", 0, 0},
    {"Tile ()", 0, 0},
    {"Tile", 0, 0},
    {"", 0, 0},
    {"Tile (100000)", 100000, 0},
    {"Tile (100001)", 0, 0},     // beyond the range read
    {"Tile (99999999999999999999)", 0, 0},
};
} // namespace

TEST(TileName, NumberAndTileOfEveryForm) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TileName::number(c.name), c.number);
        EXPECT_EQ(TileName::tileOf(c.name, 25), c.tile);
    }
}
