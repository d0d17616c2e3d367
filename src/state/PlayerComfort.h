// The player's choices of text size and motion: kept in the preferences, the motion choice
// defaulting to what the system asks for, and put in force on the engine (text scale, particles).
#pragma once

namespace pw {

class PlayerComfort {
public:
    // Preference keys: "lessMotion" 1 on, 0 off (missing: the system's hint); "textSize" 0
    // normal, 1 large.
    static constexpr const char* kLessMotionKey = "lessMotion";
    static constexpr const char* kTextSizeKey = "textSize";
    // The smallest text a player is asked to read: its font size as drawn, in CSS pixels.
    static constexpr float kSmallestTextCss = 12.0f;
    // Large text: every text drawn this many times its size.
    static constexpr float kLargeTextScale = 1.3f;
    // A fade that stands in for a movement (the coin counter's change, a tile opening), seconds.
    static constexpr float kFadeSeconds = 0.25f;

    // The stored choice, or the system's hint when there is none; a stored value other than 0 or
    // 1 is not used (one log line) and the hint applies.
    static bool lessMotion();
    static void setLessMotion(bool less);
    static bool largeText();
    static void setLargeText(bool large);

    // Puts the stored choices in force: the text scale, whether emitters and animations are still.
    static void apply();
};

} // namespace pw
