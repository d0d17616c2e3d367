// The desktop's less-motion hint: the environment variable's words and GTK's settings file.
#include "app/MotionHint.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

TEST(MotionHint, TheVariableSaysYesNoOrNothing) {
    struct Case {
        const char* value;
        std::optional<bool> less;
    };
    const Case cases[] = {{nullptr, std::nullopt}, {"1", true},  {"yes", true},  {" TRUE ", true},
                          {"on", true},            {"0", false}, {"no", false},  {"Off", false},
                          {"", std::nullopt},      {"2", std::nullopt}, {"maybe", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(MotionHint::fromVariable(c.value), c.less) << (c.value ? c.value : "unset");
}

TEST(MotionHint, GtkAnimationsOffAskForLessMotion) {
    struct Case {
        const char* text;
        std::optional<bool> less;
    };
    const Case cases[] = {
        {"[Settings]\ngtk-enable-animations=false\n", true},
        {"[Settings]\ngtk-theme-name=Adwaita\ngtk-enable-animations = 0\n", true},
        {"[Settings]\ngtk-enable-animations=true\n", false},
        {"[Settings]\ngtk-enable-animations=1\n", false},
        {"[Settings]\ngtk-theme-name=Adwaita\n", std::nullopt},
        {"[Settings]\ngtk-enable-animations=sometimes\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(MotionHint::fromGtkSettings(c.text), c.less) << c.text;
}

} // namespace
} // namespace pw
