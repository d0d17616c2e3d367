// Solved pictures of a language as a comma-separated list of combined level numbers in one key.
#include "state/SolvedPictures.h"

#include "platform/storage/PreferenceStore.h"

#include <charconv>

namespace pw {

// Keeps a growing set of level numbers as text in the preference store. Both add and solved parse
// the stored text afresh, so no copy is held that could go stale. The store is held by reference
// and must outlive this object.
SolvedPictures::SolvedPictures(PreferenceStore& prefs, std::string language)
    : prefs_(prefs), language_(std::move(language)) {}

void SolvedPictures::add(int combined) {
    std::set<int> levels = parse(prefs_.GetString(key()));
    // A number already present changes nothing, so the write is skipped.
    if (!levels.insert(combined).second) return;
    prefs_.SetString(key(), format(levels));
}

std::set<int> SolvedPictures::solved(const std::vector<int>& list, int currentPosition) const {
    std::set<int> levels = parse(prefs_.GetString(key()));
    // A position beyond the list stops at its end; numbers of 0 or below are left out, as in
    // parse.
    for (int i = 0; i < currentPosition && i < static_cast<int>(list.size()); ++i)
        if (list[static_cast<size_t>(i)] > 0) levels.insert(list[static_cast<size_t>(i)]);
    return levels;
}

std::string SolvedPictures::format(const std::set<int>& levels) {
    std::string out;
    for (int level : levels) {
        if (!out.empty()) out += ',';
        out += std::to_string(level);
    }
    return out;
}

std::set<int> SolvedPictures::parse(const std::string& text) {
    std::set<int> out;
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        int value = 0;
        auto [next, ec] = std::from_chars(p, end, value);
        if (ec == std::errc() && value > 0) out.insert(value);
        // Where no number was read, next equals p, and the skip to the comma makes progress.
        // "12x,7" gives 12 and 7.
        p = next;
        while (p < end && *p != ',') ++p;  // an entry that is no number is passed over
        if (p < end) ++p;
    }
    return out;
}

} // namespace pw
