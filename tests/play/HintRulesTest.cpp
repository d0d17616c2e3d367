// The hints' scene-free rules: prices, letter counts, the removal search and the lock draw.
#include "platform/base/Log.h"
#include "play/HintRules.h"
#include "state/GameGlobalManger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>

using namespace pw;

namespace {
std::vector<char32_t> pool(const std::u32string& s) { return {s.begin(), s.end()}; }

// A draw that returns the given values in turn (and counts the calls).
struct Draws {
    std::deque<int> values;
    int calls = 0;
    std::function<int(int)> fn() {
        return [this](int) {
            ++calls;
            int v = values.empty() ? 0 : values.front();
            if (!values.empty()) values.pop_front();
            return v;
        };
    }
};
} // namespace

TEST(HintRules, PricesAreTheGameStateValues) {
    GameGlobalManger::resetClassLevelValues();
    EXPECT_EQ(hintPrice("RemoveLetter"), 60);
    EXPECT_EQ(hintPrice("LockLetter"), 80);
    EXPECT_EQ(hintPrice("SkipLevel"), 300);
    EXPECT_EQ(hintPrice("MoreReveals"), 20);
    EXPECT_EQ(hintPrice("Other"), -1);
    GameGlobalManger::costLockLetter = 1;
    EXPECT_EQ(hintPrice("LockLetter"), 1);
    GameGlobalManger::resetClassLevelValues();
}

TEST(HintRules, AnswerLettersLeaveOutSpaces) {
    EXPECT_EQ(countAnswerLetters(U"APPLE"), 5);
    EXPECT_EQ(countAnswerLetters(U"ALARM CLOCK"), 10);
    EXPECT_EQ(countAnswerLetters(U""), 0);
}

TEST(HintRules, ThePoolTestCountsRepeatsAndIgnoresRemovedEntries) {
    struct Case {
        std::u32string pool;
        size_t without;
        std::u32string answer;
        bool spells;
    };
    const Case cases[] = {
        {U"APPLEXYZQRSTUV", 5, U"APPLE", true},    // a filler can go
        {U"APPLEXYZQRSTUV", 1, U"APPLE", false},   // the only P left is not enough
        {U"APPLEPYZQRSTUV", 1, U"APPLE", true},    // a third P covers
        {U"APPL-XYZQRSTUE", 13, U"APPLE", false},  // the E: "-" entries do not count
        {U"ALARMCLOCKXYZQ", 10, U"ALARM CLOCK", true},
        {U"ALARMCLOCKXYZQ", 0, U"ALARM CLOCK", false},  // both As are needed
        {U"ALARMCLOCKAYZQ", 0, U"ALARM CLOCK", true},   // a third A covers
        {U"ALARMCLOCKXYZQ", 4, U"ALARM CLOCK", false},  // the only M
    };
    for (const Case& c : cases)
        EXPECT_EQ(poolSpellsAnswerWithout(pool(c.pool), c.without, c.answer), c.spells)
            << std::string(c.pool.begin(), c.pool.end()) << " without " << c.without;
}

TEST(HintRules, ThePoolTestLogsEachMatchAndTheMarkedAnswer) {
    Log::Capture capture;
    poolSpellsAnswerWithout(pool(U"XBATAYZQRSTUVW"), 0, U"A BAT");
    EXPECT_TRUE(capture.contains("found match A and A"));
    EXPECT_TRUE(capture.contains("found match B and B"));
    EXPECT_TRUE(capture.contains("correctChars ; ;;;"));
    capture.clear();
    poolSpellsAnswerWithout(pool(U"XBQTYZQRSTUVWO"), 0, U"BAT");
    EXPECT_TRUE(capture.contains("correctChars ;A;"));
}

TEST(HintRules, RemovalTakesTheFirstDrawnSurplusLetterAndGivesUpAfterItsAttempts) {
    const auto p = pool(U"APPLE-XYZQRSTU");
    Draws d{{1, 5, 2, 6}};
    // 1: a needed P (another P is in the pool but both are needed); 5: removed; 2: needed; 6: X.
    EXPECT_EQ(findRemovableLetter(p, U"APPLE", d.fn()), 6u);
    EXPECT_EQ(d.calls, 4);

    Draws none{{}};  // always 0, the only A
    EXPECT_EQ(findRemovableLetter(p, U"APPLE", none.fn()), std::nullopt);
    EXPECT_EQ(none.calls, 99);
    Draws few{{}};
    EXPECT_EQ(findRemovableLetter(p, U"APPLE", few.fn(), 3), std::nullopt);
    EXPECT_EQ(few.calls, 3);
    EXPECT_EQ(findRemovableLetter({}, U"APPLE", few.fn()), std::nullopt);
}

TEST(HintRules, RemovalWithARealDrawNeverTakesANeededLetter) {
    std::mt19937 gen(5);
    std::function<int(int)> draw = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen); };
    for (int round = 0; round < 50; ++round) {
        auto p = pool(U"PAPPLEXYZQRSTE");
        for (int removed = 0; removed < 9; ++removed) {
            auto b = findRemovableLetter(p, U"APPLE", draw);
            ASSERT_TRUE(b.has_value());
            p[*b] = U'-';
        }
        std::u32string left;
        for (char32_t c : p)
            if (c != U'-') left += c;
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, U"AELPP");
    }
}

TEST(HintRules, TheLockDrawSkipsSpacesAndLockedPositionsAndFindsNoneWhenAllAreLocked) {
    std::vector<bool> locked(14, false);
    locked[0] = true;
    Draws d{{0, 1, 2}};  // 0 is locked, 1 is the space
    EXPECT_EQ(drawLockPosition(U"A BC", locked, d.fn()), 2u);
    EXPECT_EQ(d.calls, 3);
    locked[2] = locked[3] = true;
    Draws all{{}};
    EXPECT_EQ(drawLockPosition(U"A BC", locked, all.fn()), std::nullopt);
    EXPECT_EQ(all.calls, 0);
    EXPECT_EQ(drawLockPosition(U"ABC", {}, all.fn()), std::nullopt) << "positions beyond the locks cannot be locked";
}
