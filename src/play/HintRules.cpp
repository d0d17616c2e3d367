// The hints' scene-free rules.
#include "play/HintRules.h"

#include "platform/base/Log.h"
#include "platform/base/Utf8.h"
#include "state/GameGlobalManger.h"

#include <algorithm>

namespace pw {

// Gives each hint its price, or -1 for an unknown name, and picks what a hint may act on: a pool
// letter the answer can spare, or an answer position still free to lock. Both picks take their
// index from the caller's draw function, which is handed the number of entries and whose result is
// checked before use. In the pool, '-' marks a letter that is no longer there.
int hintPrice(const std::string& hint) {
    if (hint == "RemoveLetter") return GameGlobalManger::costRemoveLetter;
    if (hint == "LockLetter") return GameGlobalManger::costLockLetter;
    if (hint == "SkipLevel") return GameGlobalManger::costSkipLevel;
    if (hint == "MoreReveals") return GameGlobalManger::costMoreReveals;
    return -1;
}

int countAnswerLetters(const std::u32string& answer) {
    return static_cast<int>(std::count_if(answer.begin(), answer.end(), [](char32_t c) { return c != U' '; }));
}

// Tries to spell the answer with each pool letter used at most once. With the pool C, A, T, A and
// the answer "CAT", leaving out index 1 still finds three letters; leaving out index 0 finds two,
// so it fails.
bool poolSpellsAnswerWithout(const std::vector<char32_t>& pool, size_t without, const std::u32string& answer) {
    std::vector<char32_t> letters = pool;
    std::u32string wanted = answer;
    int found = 0;
    for (char32_t& a : wanted) {
        if (a == U' ') continue;
        for (size_t j = 0; j < letters.size(); ++j) {
            if (j == without || letters[j] == U'-' || letters[j] != a) continue;
            Log::spoiler("found match " + utf8::encode(letters[j]) + " and " + utf8::encode(a));
            // Marking the copy as spent stops a double letter in the answer from matching the same
            // pool entry twice.
            letters[j] = U'-';
            a = U';';
            ++found;
            break;
        }
    }
    Log::spoiler("correctChars " + utf8::encode(wanted));
    return found == countAnswerLetters(answer);
}

// Rejected draws use up attempts too, so an empty result can also mean that no draw hit a spare
// letter.
std::optional<size_t> findRemovableLetter(const std::vector<char32_t>& pool, const std::u32string& answer,
                                          const std::function<int(int)>& draw, int attempts) {
    if (pool.empty()) return std::nullopt;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        int b = draw(static_cast<int>(pool.size()));
        if (b < 0 || static_cast<size_t>(b) >= pool.size()) continue;
        size_t at = static_cast<size_t>(b);
        if (pool[at] == U'-') continue;
        if (poolSpellsAnswerWithout(pool, at, answer)) return at;
    }
    return std::nullopt;
}

std::optional<size_t> drawLockPosition(const std::u32string& answer, const std::vector<bool>& locked,
                                       const std::function<int(int)>& draw) {
    // A position past the end of the locked list counts as not lockable.
    auto lockable = [&](size_t p) { return answer[p] != U' ' && p < locked.size() && !locked[p]; };
    bool any = false;
    for (size_t p = 0; p < answer.size(); ++p) any = any || lockable(p);
    if (!any) return std::nullopt;
    // The check above ensures there is a position to hit, but draw must be able to reach it. For
    // "A B" with the first position locked, only index 2 ends the loop.
    for (;;) {
        int p = draw(static_cast<int>(answer.size()));
        if (p >= 0 && static_cast<size_t>(p) < answer.size() && lockable(static_cast<size_t>(p)))
            return static_cast<size_t>(p);
    }
}

} // namespace pw
