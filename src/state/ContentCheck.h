// The checks that keep the shipped level content honest: pictures, answers, labels and level lists.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace pw {

class ContentCheck {
public:
    // One level picture as found under resources/Levels.
    struct Level {
        int combined = 0;
        int categoryIdx = 0;
        int number = 0;
        std::string key;
        std::string file;  // relative to the resources folder
    };

    // A category holds at least this many levels, or every fair picture of the family when the
    // record names a lower limit for it.
    static constexpr int kMinLevelsPerCategory = 40;
    static constexpr int kMinLevelsTotal = 400;
    static constexpr int kMaxLevelNumber = 99;
    static constexpr int kMaxAnswerLength = 14;
    static constexpr int kPictureSize = 512;
    // The first positions of the default list hold short single words (3 to 5 letters).
    static constexpr int kOpeningCount = 20;
    static constexpr int kOpeningMinLength = 3;
    static constexpr int kOpeningMaxLength = 5;
    // The record of what has shipped, at the root of the resources folder.
    static constexpr const char* kRecordFile = "levelRecord.json";

    // The upper-case alphabet of each shipped language.
    static const std::map<std::string, std::u32string>& alphabets();
    // The label keys the game screens look up.
    static const std::vector<std::string>& labelKeys();

    // Every well-named level picture of the category folders, by combined number.
    static std::vector<Level> levels(const std::string& resourcesDir);
    // Why answer is not a valid answer made of allowed characters plus single inner spaces, or "".
    static std::string answerProblem(const std::string& answer, const std::u32string& allowed);

    // All problems of the content under resourcesDir (empty: everything holds); *levelCount
    // (when given) receives the number of levels found.
    static std::vector<std::string> run(const std::string& resourcesDir, int* levelCount = nullptr);
};

} // namespace pw
