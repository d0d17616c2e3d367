// Solved pictures of a language as a comma-separated list of combined level numbers in one key.
#include "state/SolvedPictures.h"

#include "platform/storage/PreferenceStore.h"
#include "state/StoredValues.h"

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

void SolvedPictures::deriveOnce(const std::vector<int>& list, int currentPosition) {
    if (prefs_.HasKey(derivedKey())) return;
    std::set<int> levels = parse(prefs_.GetString(key()));
    for (int i = 0; i < currentPosition && i < static_cast<int>(list.size()); ++i)
        if (StoredValues::combinedLevel("level list entry", list[static_cast<size_t>(i)]))
            levels.insert(list[static_cast<size_t>(i)]);
    // The derived levels and the mark together: a kill leaves both or neither.
    PreferenceStore::Transaction transaction(prefs_);
    if (!levels.empty()) prefs_.SetString(key(), format(levels));
    prefs_.SetInt(derivedKey(), 1);
    transaction.commit();
}

std::set<int> SolvedPictures::solved() const { return parse(prefs_.GetString(key())); }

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
        if (ec == std::errc() && value > 0 && StoredValues::combinedLevel("an entry of solvedPictures", value))
            out.insert(value);
        p = next;
        while (p < end && *p != ',') ++p;  // an entry that is no number is passed over
        if (p < end) ++p;
    }
    return out;
}

} // namespace pw
