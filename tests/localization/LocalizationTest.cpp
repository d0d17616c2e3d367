// The localization store: the language choice, lookups, editor-mode key seeding, localized
// labels and the language flag.
#include "localization/LocalizedText.h"
#include "localization/loadFlag.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/Text.h"
#include "support/StateTestSupport.h"

#include <regex>

using namespace pw;
using namespace pw::test;

class Localization : public StateTest {};

TEST_F(Localization, TheFirstStartTakesTheDeviceLanguageWhenItIsInstalled) {
    struct Case {
        const char* device;
        const char* chosen;
    };
    for (const Case c : {Case{"English", "English"}, Case{"Norwegian", "Norwegian"}, Case{"German", "Norwegian"}}) {
        SCOPED_TRACE(c.device);
        prefs->DeleteAll();
        Device::setSystemLanguageOverride(c.device);
        newEngine();
        LocalizationManager* l = startLocalization();
        EXPECT_EQ(l->localization, c.chosen);
        EXPECT_EQ(prefs->GetString("localization"), c.chosen);
        EXPECT_TRUE(l->isReady);
        EXPECT_TRUE(logged(std::string("my locale is ") + c.device));
        EXPECT_EQ(logged(std::string("matched installed locale ") + c.device), std::string(c.device) == c.chosen);
    }
}

TEST_F(Localization, AStoredLanguageWinsOverTheDevice) {
    prefs->SetString("localization", "Norwegian");
    LocalizationManager* l = startLocalization();
    EXPECT_EQ(l->localization, "Norwegian");
    EXPECT_EQ(l->GetLocalizedValue("NextLevel", "MISSINGTEXT"), "Neste nivå");
    EXPECT_TRUE(logged("Data loaded, dictionary contains: "));
}

TEST_F(Localization, AStoredNameThatIsNoInstalledLanguageFallsBackAndIsReplaced) {
    for (const char* stored : {"../Norwegian", "Klingon", ""}) {
        SCOPED_TRACE(stored);
        prefs->SetString("localization", stored);
        newEngine();
        LocalizationManager* l = startLocalization();
        EXPECT_EQ(l->localization, "English");
        EXPECT_EQ(prefs->GetString("localization"), "English");
        EXPECT_TRUE(logged(std::string("no localization file for the stored language \"") + stored + "\""));
    }
}

TEST_F(Localization, AMissingKeyGivesTheFallbackAndLeavesTheMapAlone) {
    LocalizationManager* l = startLocalization();
    const size_t before = l->getCurrentData().size();
    EXPECT_EQ(l->GetLocalizedValue("NoSuchKey", "MISSINGTEXT"), "MISSINGTEXT");
    EXPECT_EQ(l->getCurrentData().size(), before);
    EXPECT_EQ(l->GetLocalizedValue("BANANA", "MISSINGTEXT"), "BANANA");
}

TEST_F(Localization, TheStoreStaysAliveAcrossSceneLoadsAndASecondOneGoes) {
    LocalizationManager* l = startLocalization();
    EXPECT_TRUE(l->gameObject()->persistent());
    LocalizationManager* second = startLocalization();
    EXPECT_EQ(LocalizationManager::instance(), l);
    driver->step();
    EXPECT_EQ(engine().FindObjectsOfType<LocalizationManager>().size(), 1u);
    (void)second;
}

TEST_F(Localization, AMissingOrBrokenFileLeavesAnEmptyMapAndTheStoreReady) {
    TempDir res;
    writeText(res.file("Localizations/English.json"), "[1, 2]");
    writeText(res.file("Localizations/Norwegian.json"), R"({"Coins": "Mynter", "Odd": 5})");
    resources = res.path();
    newEngine();
    LocalizationManager* l = startLocalization();
    EXPECT_TRUE(l->getCurrentData().empty());
    EXPECT_TRUE(l->isReady);
    l->LoadLocalizedText("Norwegian");
    EXPECT_EQ(l->getCurrentData().size(), 1u);
    EXPECT_TRUE(logged("1 entries are not strings"));
    l->LoadLocalizedText("Swedish");
    EXPECT_TRUE(l->getCurrentData().empty());
    EXPECT_TRUE(logged("Cannot find file! Localizations\\Swedish"));
}

TEST_F(Localization, InTheEditorMissingKeysAreWrittenToTheProjectFileInKeyOrder) {
    TempDir res;
    writeText(res.file("Localizations/English.json"), "{\n  \"Coins\": \"Coins\",\n  \"Level\": \"Level\"\n}\n");
    writeText(res.file("Localizations/Norwegian.json"), "{\n  \"Coins\": \"Mynter\"\n}\n");
    writeText(res.file("Levels/3_Dyr/.keep"), "");
    std::filesystem::copy_file(realResources() + "/Levels/3_Dyr/1_DOG.png", res.file("Levels/3_Dyr/1_DOG.png"));
    resources = res.path();
    Device::setEditor(true);

    prefs->SetString("localization", "Norwegian");
    newEngine();
    LocalizationManager* l = startLocalization();
    EXPECT_TRUE(logged("total levels 1"));
    auto norwegian = nlohmann::ordered_json::parse(readText(res.file("Localizations/Norwegian.json")));
    EXPECT_EQ(norwegian["DOG"], "DOG") << "Norwegian seeds a key with the key itself";
    EXPECT_EQ(norwegian["Dyr"], "Dyr");
    EXPECT_EQ(norwegian["Coins"], "Mynter");
    std::vector<std::string> keys;
    for (auto it = norwegian.begin(); it != norwegian.end(); ++it) keys.push_back(it.key());
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));

    prefs->SetString("localization", "English");
    newEngine();
    l = startLocalization();
    EXPECT_EQ(l->GetLocalizedValue("Fresh", "MISSINGTEXT"), "MISSINGTEXT");
    auto english = nlohmann::json::parse(readText(res.file("Localizations/English.json")));
    EXPECT_EQ(english["DOG"], "MISSINGTEXT");
    EXPECT_EQ(english["Fresh"], "MISSINGTEXT");
    EXPECT_EQ(english["Level"], "Level");
}

TEST_F(Localization, ALabelShowsItsKeysTextOnTheRichLabelOrThePlainText) {
    startLocalization();
    GameObject* rich = engine().createObject("Rich");
    rich->AddComponent<RichTextLabel>();
    rich->AddComponent<LocalizedText>()->key = "NextLevel";
    GameObject* plain = engine().createObject("Plain");
    plain->AddComponent<Text>();
    plain->AddComponent<LocalizedText>()->key = "NoSuchLabel";
    driver->step();
    EXPECT_EQ(rich->GetComponent<RichTextLabel>()->text, "Next level");
    EXPECT_EQ(plain->GetComponent<Text>()->text, "MISSINGTEXT");
}

TEST_F(Localization, TheFlagShowsTheLanguagesIconAndEnglishForAnyOther) {
    LocalizationManager* l = startLocalization();
    auto english = std::make_shared<Sprite>();
    auto norwegian = std::make_shared<Sprite>();
    struct Case {
        const char* language;
        SpriteRef expected;
    };
    for (const Case& c : {Case{"English", english}, Case{"Norwegian", norwegian}, Case{"Swedish", english}}) {
        SCOPED_TRACE(c.language);
        l->localization = c.language;
        GameObject* icon = engine().createObject("Icon");
        icon->AddComponent<Image>();
        GameObject* holder = engine().createObject("Flag");
        auto* flag = holder->AddComponent<loadFlag>();
        flag->FlagIconObject = icon;
        flag->iconEnglish = english;
        flag->iconNorwegian = norwegian;
        driver->step();
        EXPECT_EQ(icon->GetComponent<Image>()->sprite, c.expected);
    }
}

TEST_F(Localization, SeedingAKeyIntoTheShippedFileChangesOnlyThatKeysLine) {
    TempDir res;
    const std::string original = readText(realResources() + "/Localizations/English.json");
    writeText(res.file("Localizations/English.json"), original);
    resources = res.path();
    newEngine();
    LocalizationManager* l = startLocalization();
    Device::setEditor(true);
    l->GetLocalizedValue("AAAFirst", "MISSINGTEXT");
    const std::string written = readText(res.file("Localizations/English.json"));
    EXPECT_EQ(written, "{\n  \"AAAFirst\": \"MISSINGTEXT\"," + original.substr(1))
        << "same layout as the content tool: sorted keys, two-space indent, final newline";
}

// The Norwegian texts, on screen and in the privacy policy, call a reveal by one word: "titt"
// (plural "titter"), never "åpning" or "avdekning"; every text about reveals uses it.
TEST(NorwegianWording, OneWordForARevealEverywhere) {
    const auto english = nlohmann::json::parse(readText(realResources() + "/Localizations/English.json"));
    const auto norwegian = nlohmann::json::parse(readText(realResources() + "/Localizations/Norwegian.json"));
    const std::string policy = readText(realResources() + "/PrivacyPolicy.html");
    const auto section = policy.find("lang=\"nb\"");
    ASSERT_NE(section, std::string::npos) << "the policy's Norwegian section";
    std::vector<std::pair<std::string, std::string>> texts = {{"PrivacyPolicy.html", policy.substr(section)}};
    for (const auto& [key, value] : norwegian.items()) texts.emplace_back(key, value.get<std::string>());
    const std::regex revealWord("\\b[Tt]itt\\w*");
    for (const auto& [where, text] : texts) {
        SCOPED_TRACE(where);
        for (const char* other : {"åpning", "Åpning", "avdekning", "Avdekning"})
            EXPECT_EQ(text.find(other), std::string::npos) << other << " in: " << text;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), revealWord); it != std::sregex_iterator(); ++it) {
            std::string word = it->str();
            word[0] = 't';
            EXPECT_TRUE(word == "titt" || word == "titten" || word == "titter" || word == "tittene") << word;
        }
        EXPECT_EQ(text.find("flere titt "), std::string::npos) << "the plural after \"flere\"";
        EXPECT_EQ(text.find("flere titt."), std::string::npos) << "the plural after \"flere\"";
        const std::string inEnglish = english.value(where, std::string());
        if (inEnglish.find("reveal") != std::string::npos) {
            EXPECT_TRUE(std::regex_search(text, revealWord)) << "about reveals: " << inEnglish;
        }
    }
}
