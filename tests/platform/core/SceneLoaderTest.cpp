// Scene files: templates with "use", bindings, and validation messages that name what is wrong.
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/EngineTestSupport.h"

#include <gtest/gtest.h>

using namespace pw;
using namespace pw::testing;
using nlohmann::json;

namespace {
class SceneLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Recorder::registerType();
        Recorder::journal().clear();
    }
    TestDriver driver{"none"};
};
} // namespace

TEST_F(SceneLoaderTest, TemplatesAreExpandedWithOverridesAndBindingsCallOperations) {
    json doc = json::parse(R"json({
      "templates": [{"name": "Tile", "size": [80, 80],
                     "components": [{"type": "Image", "color": "#336699"},
                                    {"type": "Button", "onClick": [{"object": "Target", "component": "Recorder", "call": "pokeObject", "arg": "$self"}]}],
                     "children": [{"name": "Price", "components": [{"type": "Text", "text": "1"}]}]}],
      "objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Target", "components": [{"type": "Recorder"}]},
        {"name": "Tile (1)", "use": "Tile", "pos": [-100, 0]},
        {"name": "Tile (2)", "use": "Tile", "pos": [100, 0],
         "components": [{"type": "Image", "color": "#ff0000"}],
         "children": [{"name": "Price", "components": [{"type": "Text", "text": "3"}]}]}]}]})json");
    ASSERT_EQ(loadJsonScene(driver.engine(), doc), "");
    GameObject* t2 = driver.find("Tile (2)");
    ASSERT_NE(t2, nullptr);
    EXPECT_EQ(t2->GetComponent<Image>()->color, Color::from255(255, 0, 0));
    EXPECT_EQ(driver.find("Tile (1)")->GetComponent<Image>()->color, Color::from255(0x33, 0x66, 0x99));
    EXPECT_EQ(t2->childCount(), 1) << "a child named like the template's merges into it";
    EXPECT_EQ(t2->GetChild(0)->GetComponent<Text>()->text, "3");
    driver.step();
    ASSERT_TRUE(driver.tap("Tile (2)"));
    ASSERT_TRUE(driver.tap("Tile (1)"));
    EXPECT_EQ(Recorder::journal(), (std::vector<std::string>{"Target.Awake", "Target.Start", "Target.poke:Tile (2)",
                                                             "Target.poke:Tile (1)"}));
}

TEST_F(SceneLoaderTest, ValidationNamesTheSceneObjectComponentAndField) {
    struct Case {
        const char* doc;
        const char* message;
    };
    const Case cases[] = {
        {R"({"objects": [{"name": "A", "components": [{"type": "Sprocket"}]}]})",
         R"(scene "Bad", object "A": unknown component type "Sprocket")"},
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Image", "colour": [1,1,1,1]}]}]}]})",
         R"(scene "Bad", object "A/B", component Image: unknown field "colour")"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Image", "color": "red"}]}]})",
         R"(scene "Bad", object "A", component Image, field "color": expected a colour)"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "other": "Nowhere"}]}]})",
         R"(scene "Bad", object "A", component Recorder, field "other": no object "Nowhere")"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Button", "onClick": [{"object": "A", "component": "Recorder", "call": "poke"}]}]}]})",
         R"(field "onClick": call 0: object "A" has no Recorder)"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Recorder"}, {"type": "Button", "onClick": [{"object": "A", "component": "Recorder", "call": "explode"}]}]}]})",
         R"(call 0: Recorder has no operation "explode")"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Recorder"}, {"type": "Button", "onClick": [{"object": "A", "component": "Recorder", "call": "pokeWith", "arg": "x"}]}]}]})",
         R"(call 0: argument must be a whole number)"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Image", "sprite": "Levels/none"}]}]})",
         R"(field "sprite": picture "Levels/none" does not exist)"},
        {R"({"objects": [{"name": "A"}, {"name": "A"}, {"name": "C", "components": [{"type": "Recorder", "other": "A"}]}]})",
         R"("A" names 2 objects)"},
        {R"({"objects": [{"name": "A", "use": "Missing"}]})", R"(no template "Missing")"},
        {R"({"objects": [{"name": "A", "sise": [1, 2]}]})", R"(object "A": unknown key "sise")"},
        {R"({"objects": [{"components": []}]})", R"(an object needs a "name")"},
        // Values of another JSON type than the loader reads there.
        {R"({"objects": [{"name": "A", "stretch": 1}]})", R"(scene "Bad", object "A": "stretch" must be true or false)"},
        {R"({"templates": [{"name": "T", "use": "U", "children": [{"name": "c"}]}, {"name": "U", "children": [{"name": 5}]}], "objects": []})",
         R"(scene "Bad", top level: a value has the wrong type)"},
        {R"({"templates": [{"name": "T", "components": [{"type": "Image"}]}], "objects": [{"name": "A", "use": "T", "components": "x", "children": [{"name": "c", "use": "T", "components": 7}]}]})",
         R"(scene "Bad", )"},
    };
    for (const auto& c : cases) {
        std::string error;
        auto scene = SceneLoader::build(driver.engine(), "Bad", json::parse(c.doc), &error);
        EXPECT_FALSE(scene.has_value()) << c.doc;
        EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error;
    }
}

TEST_F(SceneLoaderTest, TemplateCirclesAndDeepNestingFailTheLoadNamingTheObject) {
    struct Case {
        const char* doc;
        const char* message;
    };
    const Case cases[] = {
        // A template whose child uses the template itself.
        {R"({"templates": [{"name": "T", "children": [{"name": "c", "use": "T"}]}], "objects": [{"name": "o", "use": "T"}]})",
         R"(scene "Bad", template "T", object "T/c": templates use each other in a circle: "T" -> "T")"},
        // Two templates through a grandchild.
        {R"({"templates": [{"name": "A", "children": [{"name": "x", "children": [{"name": "y", "use": "B"}]}]},
                           {"name": "B", "use": "A"}], "objects": []})",
         R"(templates use each other in a circle: "A" -> "B" -> "A")"},
        // A template that uses itself directly.
        {R"({"templates": [{"name": "S", "use": "S"}], "objects": []})", R"(template "S", object "S": templates use each other in a circle)"},
    };
    for (const auto& c : cases) {
        std::string error;
        auto scene = SceneLoader::build(driver.engine(), "Bad", json::parse(c.doc), &error);
        EXPECT_FALSE(scene.has_value()) << c.doc;
        EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error;
    }

    // The same template used at two depths without a circle is fine.
    std::string error;
    EXPECT_TRUE(SceneLoader::build(driver.engine(), "Fine", json::parse(R"({"templates": [{"name": "P", "children": [{"name": "c"}]}],
        "objects": [{"name": "o", "use": "P", "children": [{"name": "d", "use": "P"}]}]})"), &error)) << error;

    // Objects nested far too deep, in the scene and in a template.
    for (const char* where : {"objects", "templates"}) {
        std::string deep;
        const int levels = 20000;
        for (int i = 0; i < levels; ++i) deep += R"({"name": "n", "children": [)";
        deep += R"({"name": "leaf"})";
        for (int i = 0; i < levels; ++i) deep += "]}";
        const std::string doc = std::string(R"({")") + where + R"(": [)" + deep + "]" +
                                (std::string(where) == "templates" ? R"(, "objects": [])" : "") + "}";
        auto scene = SceneLoader::build(driver.engine(), "Deep", json::parse(doc), &error);
        EXPECT_FALSE(scene.has_value()) << where;
        EXPECT_NE(error.find("objects nest deeper than 64 levels"), std::string::npos) << error;
        EXPECT_EQ(error.rfind("scene \"Deep\", ", 0), 0u) << error;
    }
}

TEST_F(SceneLoaderTest, AMissingOrBrokenSceneFileIsAnErrorAndLeavesTheCurrentSceneAlone) {
    ASSERT_EQ(loadJsonScene(driver.engine(), json::parse(R"({"objects": [{"name": "Keep"}]})")), "");
    std::string error;
    EXPECT_FALSE(driver.engine().loadSceneNow("NoSuchScene", &error));
    EXPECT_NE(error.find("scene \"NoSuchScene\" does not exist"), std::string::npos);
    EXPECT_FALSE(driver.engine().loadSceneNow("../etc/passwd", &error));
    EXPECT_NE(driver.find("Keep"), nullptr);
}

TEST_F(SceneLoaderTest, NamesResolveToTheNearestObjectAndSelf) {
    json doc = json::parse(R"({
      "templates": [{"name": "Key", "components": [{"type": "Recorder", "other": "Label"}], "children": [{"name": "Label"}]}],
      "objects": [{"name": "Keys", "children": [
        {"name": "K1", "use": "Key"}, {"name": "K2", "use": "Key"},
        {"name": "Self", "components": [{"type": "Recorder", "other": "$self"}]}]}]})");
    ASSERT_EQ(loadJsonScene(driver.engine(), doc), "");
    for (const char* k : {"K1", "K2"}) {
        GameObject* key = driver.find(k);
        EXPECT_EQ(key->GetComponent<Recorder>()->other, key->GetChild(0)) << k;
    }
    EXPECT_EQ(driver.find("Self")->GetComponent<Recorder>()->other, driver.find("Self"));
}
