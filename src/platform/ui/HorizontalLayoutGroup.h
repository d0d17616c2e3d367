// Places the active children in a row, left to right, with spacing.
#pragma once

#include "platform/ui/LinearLayoutGroup.h"

namespace pw {

class HorizontalLayoutGroup : public ComponentOf<HorizontalLayoutGroup, LinearLayoutGroup> {
public:
    static constexpr const char* kTypeName = "HorizontalLayoutGroup";
    void arrange() override { arrangeAlong(true); }
};

} // namespace pw
