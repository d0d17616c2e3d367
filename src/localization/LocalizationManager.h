// The localization store: the strings of the current language by key, the language choice and
// the editor-mode seeding of missing keys.
#pragma once

#include "platform/core/Component.h"

#include <map>
#include <string>
#include <vector>

namespace pw {

class LocalizationManager : public ComponentOf<LocalizationManager> {
public:
    static constexpr const char* kTypeName = "LocalizationManager";
    // The fallback every lookup of the game's screens passes.
    static constexpr const char* kMissingText = "MISSINGTEXT";
    // The asset folder of the localization files and the language used when nothing matches.
    static constexpr const char* kFolder = "Localizations";
    static constexpr const char* kLastResort = "Norwegian";

    static inline LocalizationManager* _instance = nullptr;
    static LocalizationManager* instance() { return _instance; }

    std::map<std::string, std::string> localizedText;
    bool isReady = false;
    std::string localization;

    // Registration, the language choice, loading its strings; kept alive across scene loads.
    void Awake() override;
    void OnDestroy() override;

    std::string GetLocalizedValue(const std::string& key, const std::string& value);
    // The lookup of the game's screens: the current language's text of key with the fallback
    // kMissingText, which is also the answer while there is no store.
    static std::string localized(const std::string& key);
    void LoadLocalizedText(const std::string& fileName);
    // The strings of a localization file's text (a JSON object of strings; other values are left
    // out with a log line); false, with out empty and a log line naming file, when the text is no
    // JSON object.
    static bool parseLocalizedText(const std::string& text, const std::string& file,
                                   std::map<std::string, std::string>& out);
    static std::string getDefaultLocale();
    void createLangKeys();
    static std::string getCategoryNameFromPath(const std::string& category);
    const std::map<std::string, std::string>& getCurrentData() const { return localizedText; }

    // Names of the localization files under resources/Localizations, in loader order.
    static std::vector<std::string> installedLanguages();
    static bool isInstalledLanguage(const std::string& name);
    // name when it is an installed language; otherwise a log line (naming where the name came
    // from) and getDefaultLocale(). Language names end up in asset paths and file names.
    static std::string installedOrDefault(const std::string& name, const std::string& source);
    // The project's localization file of a language (written in editor mode).
    static std::string projectFilePath(const std::string& language);


private:
    void writeProjectFile() const;
};

} // namespace pw
