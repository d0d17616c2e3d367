// Places the active children in a column, top to bottom, with spacing.
#pragma once

#include "platform/ui/LinearLayoutGroup.h"

namespace pw {

class VerticalLayoutGroup : public ComponentOf<VerticalLayoutGroup, LinearLayoutGroup> {
public:
    static constexpr const char* kTypeName = "VerticalLayoutGroup";
    void arrange() override { arrangeAlong(false); }
};

} // namespace pw
