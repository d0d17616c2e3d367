// The system side on SDL: preferred language, opening addresses, window size requests.
#include "platform/backend/sdl/SdlSystem.h"

#include "platform/Log.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace pw {

namespace {

constexpr std::array<std::pair<const char*, const char*>, 46> kLanguages{{
    {"af", "Afrikaans"}, {"ar", "Arabic"}, {"eu", "Basque"}, {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"}, {"zh", "Chinese"}, {"cs", "Czech"}, {"da", "Danish"}, {"nl", "Dutch"},
    {"en", "English"}, {"et", "Estonian"}, {"fo", "Faroese"}, {"fi", "Finnish"}, {"fr", "French"},
    {"de", "German"}, {"el", "Greek"}, {"he", "Hebrew"}, {"iw", "Hebrew"}, {"hi", "Hindi"},
    {"hu", "Hungarian"}, {"is", "Icelandic"}, {"id", "Indonesian"}, {"in", "Indonesian"}, {"it", "Italian"},
    {"ja", "Japanese"}, {"ko", "Korean"}, {"lv", "Latvian"}, {"lt", "Lithuanian"}, {"nb", "Norwegian"},
    {"nn", "Norwegian"}, {"no", "Norwegian"}, {"pl", "Polish"}, {"pt", "Portuguese"}, {"ro", "Romanian"},
    {"ru", "Russian"}, {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"sk", "Slovak"}, {"sl", "Slovenian"},
    {"es", "Spanish"}, {"sv", "Swedish"}, {"th", "Thai"}, {"tr", "Turkish"}, {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
}};

} // namespace

std::string SdlSystem::languageName(const std::string& code) {
    // Only the language part counts: "nb_NO", "pt-BR" and "en.UTF-8" name nb, pt and en.
    std::string lang;
    for (char c : code) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const auto& [iso, name] : kLanguages)
        if (lang == iso) return name;
    return "Unknown";
}

std::string SdlSystem::systemLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string name = "Unknown";
    if (locales) {
        for (const SDL_Locale* l = locales; l->language; ++l) {
            name = languageName(l->language);
            if (name != "Unknown") break;
        }
        SDL_free(locales);
    }
    return name;
}

bool SdlSystem::openURL(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::error("Could not open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

void SdlSystem::requestResolution(int width, int height, bool fullScreen) {
    if (!window_) {
        Log::info("Resolution request " + std::to_string(width) + "x" + std::to_string(height) +
                  " ignored without a window");
        return;
    }
    SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!fullScreen && width > 0 && height > 0) SDL_SetWindowSize(window_, width, height);
}

std::string SdlSystem::defaultDataDir() {
    char* path = SDL_GetPrefPath("", "peekword");
    if (!path) return {};
    std::string out(path);
    SDL_free(path);
    while (out.size() > 1 && out.back() == '/') out.pop_back();
    return out;
}

} // namespace pw
