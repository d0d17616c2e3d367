// The device and application: screen, editor mode, language, package identifier, addresses, input.
#pragma once

#include "platform/core/SystemBackend.h"

#include <string>

namespace pw {

class Device {
public:
    static int screenWidth();
    static int screenHeight();
    // Asks for a window size (and full screen).
    static void SetResolution(int width, int height, bool fullScreen);

    // The development flag: the game behaves as in the authoring editor (cheap hints, test ids...).
    static bool isEditor() { return editor_; }
    static void setEditor(bool editor) { editor_ = editor; }

    // The system language as an English language name; "English" without a backend.
    static std::string systemLanguage();
    static void setSystemLanguageOverride(const std::string& language) { languageOverride_ = language; }
    // Whether the system asks for less motion (the browser's prefers-reduced-motion, the
    // desktop's animation setting): what the program found at start; false until it says.
    static bool systemAsksLessMotion() { return lessMotion_; }
    static void setSystemAsksLessMotion(bool less) { lessMotion_ = less; }

    static const std::string& identifier() { return identifier_; }
    static bool OpenURL(const std::string& url);
    // Offers a text to share through the system (share sheet or clipboard).
    static void ShareText(const std::string& text, ShareDone done);

    // The persistent data directory of the application.
    static const std::string& persistentDataPath();

    // Whether the primary pointer button went down during this frame.
    static bool primaryButtonDownThisFrame();

    // Where the project's own files live in editor mode (the resources folder's parent).
    static const std::string& projectResourcesPath() { return projectResources_; }
    static void setProjectResourcesPath(const std::string& p) { projectResources_ = p; }

private:
    static inline bool editor_ = false;
    static inline std::string languageOverride_;
    static inline bool lessMotion_ = false;
    static inline std::string identifier_ = "org.peekword.game";
    static inline std::string projectResources_;
};

} // namespace pw
