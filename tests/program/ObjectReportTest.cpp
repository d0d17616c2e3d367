// The JSON report of a named scene object that tools outside the program drive the page by.
#include "app/ObjectReport.h"
#include "support/EngineTestSupport.h"

#include <gtest/gtest.h>

using namespace pw;
using namespace pw::testing;
using nlohmann::json;

namespace {

// A 540 x 960 screen, the canvas 870 units high: one unit is 960 / 870 pixels.
const char* kScene = R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Tile", "pos": [0, 100], "size": [100, 100], "components": [{"type": "Image"}, {"type": "Button"}],
     "children": [{"name": "Price", "stretch": true, "components": [{"type": "Text", "text": "3"}]}]},
    {"name": "Counter", "pos": [0, -200], "size": [200, 50], "components": [{"type": "Text", "text": "12 / 12"}]},
    {"name": "Hidden", "active": false, "size": [10, 10], "components": [{"type": "Image"}, {"type": "Button"}]}
]}]})";

} // namespace

TEST(ObjectReport, DescribesPlaceStateAndText) {
    TestDriver driver{"none"};
    ASSERT_EQ(loadJsonScene(driver.engine(), json::parse(kScene)), "");
    driver.step();

    const json tile = json::parse(ObjectReport::describe(driver.engine(), "Tile"));
    EXPECT_TRUE(tile["found"]);
    EXPECT_TRUE(tile["active"]);
    EXPECT_TRUE(tile["pressable"]);
    EXPECT_EQ(tile["screenWidth"], 540);
    EXPECT_EQ(tile["screenHeight"], 960);
    EXPECT_NEAR(tile["x"].get<float>(), 270.0f, 0.5f);
    // 100 units above the middle is higher on the screen: a smaller y from the top.
    EXPECT_NEAR(tile["y"].get<float>(), 480.0f - 100.0f * 960.0f / 870.0f, 0.5f);
    EXPECT_EQ(tile["text"], "3");  // a child's label when the object has none
    ASSERT_EQ(tile["children"].size(), 1u);
    EXPECT_EQ(tile["children"][0]["name"], "Price");
    EXPECT_EQ(tile["children"][0]["text"], "3");
    EXPECT_NEAR(tile["children"][0]["y"].get<float>(), tile["y"].get<float>(), 0.5f);

    const json counter = json::parse(ObjectReport::describe(driver.engine(), "Counter"));
    EXPECT_EQ(counter["text"], "12 / 12");
    EXPECT_FALSE(counter["pressable"]);  // no handler takes its presses

    const json hidden = json::parse(ObjectReport::describe(driver.engine(), "Hidden"));
    EXPECT_TRUE(hidden["found"]);
    EXPECT_FALSE(hidden["active"]);
    EXPECT_FALSE(hidden["pressable"]);

    const json missing = json::parse(ObjectReport::describe(driver.engine(), "No \xff such"));
    EXPECT_FALSE(missing["found"]);
    EXPECT_EQ(missing["name"], "No \xEF\xBF\xBD such");
}
