// The number a picture tile carries in its name between parentheses ("Tile (7)" is tile 7) and
// the ring of the board it lies in.
#pragma once

#include <string>

namespace pw {

class TileName {
public:
    // The decimal whole number between the first "(" of name and the next ")" (or the end of the
    // name); 0 when there is no "(" or the text does not parse (or lies beyond +-100000).
    static int number(const std::string& name);
    // The tile of a name "Tile (n)", n from 1 to count; 0 for any other name.
    static int tileOf(const std::string& name, int count);
    // The ring of tile n of the 5 x 5 board, which sets its price: 0 the outer ring (and any
    // number off the board's middle rows), 1 the inner ring, 2 the centre.
    static int ring(int n);
};

} // namespace pw
