// The pictures solved in one language on this profile, for the gallery: kept in a key of its own.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace pw {

class PreferenceStore;

class SolvedPictures {
public:
    SolvedPictures(PreferenceStore& prefs, std::string language);

    // Records a solved level (combined number); a level recorded already stays once.
    void add(int combined);
    // The recorded levels, with the positions of the level list before the current one counted as
    // solved too (a returning player played them before solves were recorded).
    std::set<int> solved(const std::vector<int>& list, int currentPosition) const;

    // The key's text: the combined numbers in increasing order, separated by commas.
    static std::string format(const std::set<int>& levels);
    static std::set<int> parse(const std::string& text);

private:
    std::string key() const { return language_ + "solvedPictures"; }
    PreferenceStore& prefs_;
    std::string language_;
};

} // namespace pw
