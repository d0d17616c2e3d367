// The pictures solved in one language on this profile, for the gallery: kept in a key of its own,
// recorded by level number as they are solved.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace pw {

class PreferenceStore;

class SolvedPictures {
public:
    SolvedPictures(PreferenceStore& prefs, std::string language);

    // Records a solved level (combined number) as it is solved; a level recorded already stays
    // once.
    void add(int combined);
    // Once per language: the levels of the list the player played, at the positions before the
    // current one, join the record (a returning player solved them before solves were recorded).
    // Later changes of the list in force change nothing.
    void deriveOnce(const std::vector<int>& list, int currentPosition);
    // The recorded levels.
    std::set<int> solved() const;

    // The key's text: the combined numbers in increasing order, separated by commas.
    static std::string format(const std::set<int>& levels);
    static std::set<int> parse(const std::string& text);

private:
    std::string key() const { return language_ + "solvedPictures"; }
    // Set once the earlier solves have been derived from the list.
    std::string derivedKey() const { return language_ + "solvedPicturesDerived"; }
    PreferenceStore& prefs_;
    std::string language_;
};

} // namespace pw
