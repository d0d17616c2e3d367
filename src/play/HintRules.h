// The hints' rules that need no scene: prices, the search for a letter the answer can do without,
// and the draw of a position to lock.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pw {

// The four hints by the names the store's cards use: "RemoveLetter", "LockLetter", "SkipLevel",
// "MoreReveals". The price is the game state's class-level value; -1 for any other name.
int hintPrice(const std::string& hint);

// The answer's characters that are letters (spaces do not count).
int countAnswerLetters(const std::u32string& answer);

// Whether the pool, without entry `without` and without its removed ("-") entries, still holds every
// letter of the answer, repeats counted. Logs "found match " + pool letter + " and " + answer letter
// for each match and then "correctChars " + the answer with its matched letters marked ";".
bool poolSpellsAnswerWithout(const std::vector<char32_t>& pool, size_t without, const std::u32string& answer);

// Up to `attempts` draws of a pool position (draw(n) gives a uniform integer in 0..n-1); the first
// drawn position that is not removed and that the answer can do without, or nothing.
std::optional<size_t> findRemovableLetter(const std::vector<char32_t>& pool, const std::u32string& answer,
                                          const std::function<int(int)>& draw, int attempts = 99);

// A position of the answer to lock: drawn uniformly over the answer (draw as above) until it is a
// letter that is not locked yet (positions beyond `locked` cannot be locked). Nothing when every
// letter is locked already.
std::optional<size_t> drawLockPosition(const std::u32string& answer, const std::vector<bool>& locked,
                                       const std::function<int(int)>& draw);

} // namespace pw
