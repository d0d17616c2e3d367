// One fault the layout check finds on a screen: where (the state of the game), what (the object),
// which rule it breaks, and the sizes that show it.
#pragma once

#include <string>

namespace pw {

struct LayoutFault {
    std::string state;
    std::string object;
    std::string rule;
    std::string detail;

    std::string text() const { return state + " | " + object + " | " + rule + " | " + detail; }
};

} // namespace pw
