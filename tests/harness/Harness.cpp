// The reliability harness: writes scripts that solve levels of the play order (for the soak run),
// runs the crash test, which kills the headless game at random moments while it opens tiles,
// solves levels, plays the daily picture, opens the gallery and saves, and checks after every kill
// that nothing was lost or torn (the daily's streak and coins and the gallery's record too), and
// runs the monkey, which plays the checked build with random input (the daily and the gallery
// among it) and checks that no sanitizer speaks, nothing crashes, every level can be left, every
// save reads afterwards and a solved daily is paid and in the gallery.
//
//   peekword_harness script --binary PEEKWORD --resources DIR --from POS --count N [--tiles K]
//                           [--accept-consent | --decline-consent] [--seed S]
// A script is meant for a fresh profile of a game started with kGameOptions (adverts filled at
// once, so that it closes each interstitial advert and rating prompt where the game shows them).
//   peekword_harness crash  --binary PEEKWORD --resources DIR [--rounds N] [--workers W] [--seed S]
//                           [--keep DIR]
//   peekword_harness monkey --binary PEEKWORD --resources DIR [--seconds S] [--seed S] [--keep DIR]
#include <nlohmann/json.hpp>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The game's language during the runs and the level list it plays by default.
constexpr const char* kLanguage = "English";
constexpr const char* kList = "levelsRandom2";
// Coins a solved level pays when the game moves on.
constexpr int kLevelCoins = 5;
// Moments of the kill after the start: a share of them during the start-up (spread evenly on a
// log scale from the first), the others evenly while the game plays.
constexpr double kKillMinMs = 5.0;
constexpr double kKillStartUpMs = 400.0;
constexpr double kKillMaxMs = 3000.0;
constexpr double kStartUpShare = 0.3;
// Options of every run of the game: every advert load is filled at once, so that an interstitial
// advert shows exactly where the game's count says (the scripts wait out its countdown and close
// it).
const std::vector<std::string> kGameOptions = {"--ads", "fill=1,delay=0"};
// How the game counts toward an interstitial advert and the rating prompt.
constexpr int kLevelsBeforeAds = 5;
constexpr int kLevelsBeforeRate = 20;
constexpr int kLevelsBetweenRate = 50;
// Seconds an interstitial advert counts down before it can be closed, and a little more.
constexpr const char* kInterstitialWait = "3.2";
// Levels each round's script plays (the kill comes long before its end).
constexpr int kLevelsPerRound = 12;
// The daily picture: the coins it pays once a day, and the price of the hint its round buys
// (a letter removed) when the coins allow it.
constexpr int kDailyCoins = 50;
constexpr int kHintPrice = 60;
// The share of the crash rounds that start with the day's daily (opened, a tile opened, a hint
// bought, solved, left, then the gallery opened), and the share of those killed just after the
// daily's answer is typed, within the few milliseconds in which its solve is stored.
constexpr double kDailyShare = 0.4;
constexpr double kKillAfterDailyShare = 0.5;
constexpr double kAfterDailyMaxMs = 8.0;
// The day of the first run (each daily round plays the next day, now and then one later).
constexpr int kFirstYear = 2027;

struct Options {
    std::string binary;
    std::string resources;
    int from = 0;
    int count = 1;
    int tiles = 0;
    bool declineConsent = false;
    bool acceptConsent = false;
    int seconds = 600;
    int rounds = 200;
    int workers = 4;
    std::optional<uint64_t> seed;
    std::string keep;
};

std::string quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Runs a shell command; its standard output, and the exit code in *code.
std::string capture(const std::string& command, int* code) {
    std::string out;
    FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    if (!pipe) {
        *code = -1;
        return out;
    }
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    const int status = pclose(pipe);
    *code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string lastLines(const std::string& text, int lines) {
    size_t at = text.size();
    for (int i = 0; i <= lines && at > 0; ++i) {
        const size_t newline = text.rfind('\n', at - 1);
        if (newline == std::string::npos) return text;
        at = newline;
    }
    return at < text.size() && text[at] == '\n' ? text.substr(at + 1) : text;
}

// The date (YYYY-MM-DD) days after January 1 of kFirstYear, on the proleptic Gregorian calendar.
std::string isoDay(long days) {
    // Days since 0000-03-01, so that the leap day ends each year of the count.
    const long y0 = kFirstYear - 1;
    long z = 365 * y0 + y0 / 4 - y0 / 100 + y0 / 400 + 306 + days;
    const long era = z / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const long d = doy - (153 * mp + 2) / 5 + 1;
    const long m = mp < 10 ? mp + 3 : mp - 9;
    const long year = yoe + era * 400 + (m <= 2 ? 1 : 0);
    auto two = [](long n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
    return std::to_string(year) + "-" + two(m) + "-" + two(d);
}

// The game's languages, in the order in which peekword levels lists their answers.
const std::array<std::string, 2> kLanguages = {"English", "Norwegian"};
// The level lists by the index the game stores as levelListSelection, and the default one.
const std::array<std::string, 4> kLists = {"levelsSorted", "levelsRandom", "levelsRandom2", "levelsRandom3"};
constexpr int kDefaultList = 2;

// The levels of the play order and their answers, as the game's tools list them.
struct Levels {
    std::vector<int> order;
    std::map<int, std::string> answers;
    // Every language's answers, and every list as its file holds it.
    std::map<std::string, std::map<int, std::string>> answersIn;
    std::array<std::vector<int>, 4> lists;

    bool load(const Options& o, std::string& error) {
        int code = 0;
        const std::string listing = capture(quote(o.binary) + " levels --resources " + quote(o.resources), &code);
        if (code != 0) {
            error = "peekword levels failed";
            return false;
        }
        std::istringstream in(listing);
        for (std::string line; std::getline(in, line);) {
            // combined, key, then one answer per language (English first)
            std::vector<std::string> cells;
            std::istringstream cellsIn(line);
            for (std::string cell; std::getline(cellsIn, cell, '\t');) cells.push_back(cell);
            if (cells.size() < 3) continue;
            answers[std::atoi(cells[0].c_str())] = cells[2];
            for (size_t l = 0; l < kLanguages.size() && l + 2 < cells.size(); ++l)
                answersIn[kLanguages[l]][std::atoi(cells[0].c_str())] = cells[l + 2];
        }
        for (size_t i = 0; i < kLists.size(); ++i) {
            const json entries = json::parse(readText(o.resources + "/" + kLists[i] + ".json"), nullptr, false);
            if (entries.is_array())
                for (const auto& entry : entries)
                    if (entry.is_number_integer()) lists[i].push_back(entry.get<int>());
        }
        const json list = json::parse(readText(o.resources + "/" + kList + ".json"), nullptr, false);
        if (!list.is_array()) {
            error = std::string(kList) + ".json is not a list";
            return false;
        }
        for (const auto& entry : list)
            if (entry.is_number_integer() && answers.count(entry.get<int>())) order.push_back(entry.get<int>());
        if (order.empty()) {
            error = "no level of the list has an answer";
            return false;
        }
        return true;
    }
    int at(int position) const { return order[static_cast<size_t>(position) % order.size()]; }
    // The list a stored selection plays (as the game maps it), and its entry at a position.
    const std::vector<int>& list(int selection) const {
        if (selection >= static_cast<int>(lists.size())) selection = 1;
        if (selection < 0) selection = kDefaultList;
        return lists[static_cast<size_t>(selection)];
    }
    int entry(int selection, int position) const {
        const std::vector<int>& l = list(selection);
        return l.empty() || position < 0 ? 0 : l[static_cast<size_t>(position) % l.size()];
    }
};

// The characters of UTF-8 text, one string each.
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

// The keys that type an answer into an empty answer row: one a letter, leaving out its spaces and
// the positions whose letter a hint has locked in already.
std::string answerKeys(const std::string& answer, const std::vector<bool>& locked = {}) {
    std::string s;
    const std::vector<std::string> letters = characters(answer);
    for (size_t p = 0; p < letters.size(); ++p) {
        if (letters[p] == " " || (p < locked.size() && locked[p])) continue;
        s += "key " + letters[p] + "\n";
    }
    return s;
}

// What the game shows between levels when adverts are filled and the rating prompt is live,
// followed as the game counts: an interstitial advert when a level is solved with five levels
// since the last one, the rating dialog when the next level starts once its counter reaches 0.
struct Prompts {
    bool advertsFilled = true;
    int levelsWithoutAds = -1;             // as stored; -1 at a fresh start
    int ratingCounter = -kLevelsBeforeRate;  // as stored; absent on a new installation

    // The steps after a level's answer has been typed, up to the next level on the screen.
    std::string afterAnswer() {
        std::string s = "frames 2\n";
        if (levelsWithoutAds < INT_MAX) ++levelsWithoutAds;
        if (advertsFilled && levelsWithoutAds >= kLevelsBeforeAds) {
            s += "wait " + std::string(kInterstitialWait) + "\ntap-if HouseAdvertClose\nframes 1\n";
            levelsWithoutAds = 0;
        }
        s += "key Return\nframes 3\n";
        if (ratingCounter < INT_MAX) ++ratingCounter;
        if (ratingCounter >= 0) {
            s += "tap-if RateUsClose\nframes 1\n";
            ratingCounter = -kLevelsBetweenRate;
        }
        return s;
    }
};

// A script that plays count levels from list position from: opens up to tiles tiles of each
// (not of the first when firstTiles is false: some of its tiles may be open already), types the
// answer and moves on with Return, closing the advert and the rating dialog where they come.
// consent: the name of the consent dialog's button to tap first, or empty.
std::string solvingScript(const Levels& levels, int from, int count, int tiles, bool firstTiles, const std::string& consent,
                          Prompts prompts, std::mt19937_64& rng) {
    std::string s = "# solves " + std::to_string(count) + " levels from list position " + std::to_string(from) + "\n";
    s += "frames 3\n";
    if (!consent.empty()) s += "tap " + consent + "\nframes 2\n";
    for (int i = 0; i < count; ++i) {
        const int combined = levels.at(from + i);
        s += "# level " + std::to_string(combined) + "\n";
        if (tiles > 0 && (i > 0 || firstTiles)) {
            std::vector<int> order(25);
            for (int t = 0; t < 25; ++t) order[static_cast<size_t>(t)] = t + 1;
            std::shuffle(order.begin(), order.end(), rng);
            for (int t = 0; t < tiles; ++t) s += "tap Tile (" + std::to_string(order[static_cast<size_t>(t)]) + ")\nframes 1\n";
        }
        s += answerKeys(levels.answers.at(combined));
        s += prompts.afterAnswer();
    }
    return s;
}

// What a data folder holds, read with the game's own tools.
struct Stored {
    int category = 0;
    int level = 0;
    int position = 0;
    int coins = 0;
    int booked = 0;
    int selection = kDefaultList;  // the level list in use
    bool hasProgress = false;      // the language has stored progress
    Prompts prompts;
    bool hasLevelFile = false;
    std::vector<std::string> tiles;   // opened tiles of the current level, in order
    std::vector<bool> locked;         // answer positions locked by a hint
    std::string correct;              // the answer as the save file spells it
    // The daily picture of the language (and the day whose coins were paid, shared by the
    // languages) and the gallery's record of solved pictures.
    std::string dailySolvedDate;
    std::string paidDate;
    int dailyStreak = 0;
    int dailyBest = 0;
    std::set<int> gallery;
    std::vector<std::string> problems;

    int combined() const { return category * 100 + level; }
    std::string describe() const {
        std::string t;
        for (const auto& name : tiles) t += (t.empty() ? "" : ", ") + name;
        return "level " + std::to_string(combined()) + " at position " + std::to_string(position) + ", " +
               std::to_string(coins) + " coins, tiles [" + t + "]";
    }
    std::string describeDaily() const {
        return "daily solved on " + (dailySolvedDate.empty() ? std::string("no day") : dailySolvedDate) + ", streak " +
               std::to_string(dailyStreak) + " (best " + std::to_string(dailyBest) + "), coins paid for " +
               (paidDate.empty() ? std::string("no day") : paidDate) + ", " + std::to_string(coins) + " coins";
    }
};

// The stored progress of one language (and the shared values) in a data folder; every level save
// file is checked to read, and to be this language's current one or one of others.
Stored readStored(const Options& o, const Levels& levels, const std::string& dir, const std::string& lang = kLanguage,
                  const std::set<std::string>& others = {}) {
    Stored s;
    int code = 0;
    const std::string dump = capture(quote(o.binary) + " prefs dump --data-dir " + quote(dir), &code);
    const json prefs = json::parse(dump, nullptr, false);
    if (code != 0 || !prefs.is_object()) {
        s.problems.push_back("prefs dump failed (exit " + std::to_string(code) + ")");
        return s;
    }
    auto intOf = [&](const std::string& key, int& out) {
        if (prefs.contains(key) && prefs[key].is_number_integer()) {
            out = prefs[key].get<int>();
            return true;
        }
        return false;
    };
    s.hasProgress = prefs.contains(lang + "currentCategoryIdx");
    if (!intOf(lang + "currentCategoryIdx", s.category) || !intOf(lang + "currentLevel", s.level) ||
        !intOf(lang + "currentLevelIdx", s.position) || !intOf("currency", s.coins))
        s.problems.push_back("the stored progress is incomplete: " + dump);
    intOf(lang + "rewardsBookedLevel", s.booked);
    auto textOf = [&](const std::string& key) {
        return prefs.contains(key) && prefs[key].is_string() ? prefs[key].get<std::string>() : std::string();
    };
    // The daily's record: one for the profile where the game keeps it so, else the language's own.
    const std::string record = prefs.contains("dailySolvedDate") || prefs.contains("dailyStreak") ? "" : lang;
    s.dailySolvedDate = textOf(record + "dailySolvedDate");
    s.paidDate = textOf("dailyPaidDate");
    intOf(record + "dailyStreak", s.dailyStreak);
    intOf(record + "dailyBestStreak", s.dailyBest);
    std::istringstream pictures(textOf(lang + "solvedPictures"));
    for (std::string number; std::getline(pictures, number, ',');)
        if (!number.empty()) s.gallery.insert(std::atoi(number.c_str()));
    intOf("levelsWithoutAds", s.prompts.levelsWithoutAds);
    intOf("levelsWithoutRateCnt", s.prompts.ratingCounter);
    intOf("levelListSelection", s.selection);
    const int entry = levels.entry(s.selection, s.position);
    if (s.position < 0 || entry != s.combined())
        s.problems.push_back("the stored level " + std::to_string(s.combined()) + " of " + lang +
                             " is not the list entry at position " + std::to_string(s.position) + " (" +
                             std::to_string(entry) + ")");

    const std::string own = "Data" + std::to_string(s.category) + "_" + std::to_string(s.level) + lang + ".dat";
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("Data", 0) != 0 || entry.path().extension() != ".dat") continue;
        const std::string saved = capture(quote(o.binary) + " save dump " + quote(entry.path().string()), &code);
        if (code != 0) {
            s.problems.push_back(name + " does not read as a level save file (exit " + std::to_string(code) + ")");
            continue;
        }
        if (name != own) {
            // The other languages' current levels keep their files; any other level's is left over.
            if (!others.count(name)) s.problems.push_back("the save file of another level is left: " + name);
            continue;
        }
        s.hasLevelFile = true;
        const json record = json::parse(saved, nullptr, false);
        if (!record.is_object()) continue;
        auto array = [&](const char* member) { return record.contains(member) && record[member].is_array(); };
        if (array("openedButtons"))
            for (const auto& tile : record["openedButtons"])
                if (tile.is_string()) s.tiles.push_back(tile.get<std::string>());
        if (array("lockedInChars"))
            for (const auto& lock : record["lockedInChars"]) s.locked.push_back(lock.is_boolean() && lock.get<bool>());
        if (array("correctChars"))
            for (const auto& c : record["correctChars"])
                if (c.is_string() && c.get<std::string>() != std::string(1, '\0')) s.correct += c.get<std::string>();
    }
    return s;
}

// The folder a run works in (--keep, or one of its own under the temporary folder), empty.
std::string freshWorkFolder(const Options& o, const std::string& name) {
    const std::string root =
        o.keep.empty() ? (fs::temp_directory_path() / ("peekword-" + name + "-" + std::to_string(getpid()))).string() : o.keep;
    fs::remove_all(root);
    fs::create_directories(root);
    return root;
}

struct GameRun {
    bool exited = false;
    int status = 0;
};

// Starts the game with its output in logPath; kills it after delayMs unless it ends first. With a
// watched file and text, the delay counts from the moment the text shows in the file (and the kill
// comes at kKillMaxMs after the start if it never does).
GameRun runAndKill(const std::vector<std::string>& args, const std::string& logPath, double delayMs,
                   const std::string& watchedFile = "", const std::string& watchedText = "") {
    const pid_t pid = fork();
    if (pid == 0) {
        FILE* log = std::freopen(logPath.c_str(), "w", stdout);
        if (log) dup2(fileno(stdout), STDERR_FILENO);
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    GameRun run;
    const bool watching = !watchedFile.empty();
    auto deadline = std::chrono::steady_clock::now() +
                    std::chrono::microseconds(static_cast<long>((watching ? kKillMaxMs : delayMs) * 1000));
    bool seen = false;
    while (std::chrono::steady_clock::now() < deadline) {
        if (watching && !seen && readText(watchedFile).find(watchedText) != std::string::npos) {
            seen = true;
            deadline = std::chrono::steady_clock::now() + std::chrono::microseconds(static_cast<long>(delayMs * 1000));
        }
        if (waitpid(pid, &run.status, WNOHANG) == pid) {
            run.exited = true;
            return run;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &run.status, 0);
    if (!(WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGKILL)) run.exited = true;
    return run;
}

int runToEnd(const std::vector<std::string>& args, const std::string& logPath) {
    GameRun run = runAndKill(args, logPath, 120000.0);
    if (!run.exited) return -1;
    return WIFEXITED(run.status) ? WEXITSTATUS(run.status) : -1;
}

// The day's daily level, as the game's daily tool names it; 0 when it cannot be read.
int dailyLevelOn(const Options& o, const std::string& dir, const std::string& day) {
    int code = 0;
    const json d = json::parse(capture(quote(o.binary) + " daily --today " + day + " --data-dir " + quote(dir) +
                                           " --resources " + quote(o.resources),
                                       &code),
                               nullptr, false);
    return code == 0 && d.is_object() && d.contains("combinedLevel") && d["combinedLevel"].is_number_integer()
               ? d["combinedLevel"].get<int>()
               : 0;
}

// The day's daily from the menu: the centre tile opened, a letter removed with a hint (when
// hinted), the answer typed, the result panel's Continue back to the list's level; then the
// gallery opened from the menu and left.
std::string dailyScript(const std::string& answer, bool hinted) {
    std::string s = "# the daily\nframes 3\ntap MenuButton\nframes 20\ntap DailyButton\nframes 20\ntap Tile (13)\nframes 5\n";
    // A tutorial card of a new profile covers the store button, and the hint is not bought then
    // (the card is left as the list's play leaves it).
    if (hinted)
        s += "tap-if StoreButton\nframes 5\ntap-if HintRemoveLetter\nframes 5\ntap-if StoreClose\nframes 5\n";
    s += answerKeys(answer) + "frames 120\ntap DailyContinue\nframes 10\n";
    s += "# the gallery\ntap MenuButton\nframes 20\ntap MenuGalleryButton\nframes 20\ntap GalleryBack\nframes 20\n"
         "tap-if MenuClose\nframes 10\n";
    return s;
}

// A crash round's day: whether it starts with the daily, and the daily's level and hint.
struct RoundDay {
    bool daily = false;
    std::string date;       // the day the game is told it is (--today)
    std::string yesterday;
    int level = 0;
    bool hinted = false;
};

// What the daily, its coins and the gallery must show after a kill, from the folder before the
// round: a solved daily has its streak, its coins marked paid and its picture in the gallery, and
// nothing changes the daily's record without a solve; where the round's list play has not moved
// the coins yet, they moved by the daily's payout (when marked paid) and the hint bought, and by
// nothing else; every list level the round moved past, and one solved, is in the gallery.
std::vector<std::string> dailyAndGalleryProblems(const Levels& levels, const Stored& before, const Stored& now,
                                                 const RoundDay& day) {
    std::vector<std::string> p;
    const bool solved = day.daily && now.dailySolvedDate == day.date;
    if (solved) {
        const int streak = before.dailySolvedDate == day.yesterday ? before.dailyStreak + 1 : 1;
        if (now.dailyStreak != streak || now.dailyBest != std::max(before.dailyBest, streak))
            p.push_back("the daily of " + day.date + " is solved with streak " + std::to_string(now.dailyStreak) + " (best " +
                        std::to_string(now.dailyBest) + "), not " + std::to_string(streak) + " (best " +
                        std::to_string(std::max(before.dailyBest, streak)) + "); before the round: " + before.describeDaily());
        if (now.paidDate != day.date)
            p.push_back("the daily of " + day.date + " is solved but its coins are not marked paid: " + now.describeDaily());
        if (!now.gallery.count(day.level))
            p.push_back("the daily of " + day.date + " (level " + std::to_string(day.level) +
                        ") is solved but the gallery does not hold it");
    } else if (now.dailySolvedDate != before.dailySolvedDate || now.dailyStreak != before.dailyStreak ||
               now.dailyBest != before.dailyBest || now.paidDate != before.paidDate) {
        p.push_back("the daily's record changed without a solve of the day's daily: before the round " +
                    before.describeDaily() + ", now " + now.describeDaily());
    }
    if (now.position == before.position && now.booked == 0 && before.booked == 0) {
        const bool paid = now.paidDate != before.paidDate;
        const int payout = paid ? kDailyCoins : 0;
        const int moved = now.coins - before.coins;
        if (moved != payout && !(day.hinted && moved == payout - kHintPrice))
            p.push_back("the coins moved by " + std::to_string(moved) + " (" + std::to_string(before.coins) + " before the round, " +
                        std::to_string(now.coins) + " now) with the day's " + std::to_string(kDailyCoins) + " coins " +
                        (paid ? "marked paid" : "not marked paid") +
                        (day.hinted ? " and a hint of " + std::to_string(kHintPrice) + " coins bought or not" : std::string()) +
                        "; " + now.describeDaily());
    }
    const int length = static_cast<int>(levels.list(now.selection).size());
    if (length > 0 && now.selection == before.selection) {
        const int moved = ((now.position - before.position) % length + length) % length;
        for (int i = 0; i < moved; ++i) {
            const int level = levels.entry(now.selection, before.position + i);
            if (!now.gallery.count(level))
                p.push_back("level " + std::to_string(level) + ", solved in the round, is not in the gallery");
        }
    }
    if (now.booked != 0 && !now.gallery.count(now.booked))
        p.push_back("the solved level " + std::to_string(now.booked) + " is not in the gallery");
    return p;
}

struct Totals {
    std::atomic<int> rounds{0};
    std::atomic<int> losses{0};
    std::atomic<int> harnessFaults{0};
    std::atomic<int> advances{0};
    std::atomic<int> tilesSeen{0};
    std::atomic<int> killsBeforeGame{0};
    std::atomic<int> killsWithTemporary{0};
    std::atomic<int> solvedAtKill{0};
    std::atomic<int> dailyRounds{0};
    std::atomic<int> killsAfterDailyAnswer{0};
    std::atomic<int> dailySolvedAtKill{0};
    std::atomic<int> dailyPaidAtKill{0};
};

std::mutex printLock;
void say(const std::string& line) {
    std::lock_guard<std::mutex> lock(printLock);
    std::cout << line << std::endl;
}

void crashRounds(const Options& o, const Levels& levels, const std::string& dir, int rounds, uint64_t seed, int worker,
                 Totals& totals);

// One data folder through its rounds; a failure of the harness itself ends the worker with a line.
void crashWorker(const Options& o, const Levels& levels, const std::string& dir, int rounds, uint64_t seed, int worker,
                 Totals& totals) {
    try {
        crashRounds(o, levels, dir, rounds, seed, worker, totals);
    } catch (const std::exception& e) {
        say("worker " + std::to_string(worker) + ": the harness failed: " + e.what());
        ++totals.harnessFaults;
    }
}

void crashRounds(const Options& o, const Levels& levels, const std::string& dir, int rounds, uint64_t seed, int worker,
                 Totals& totals) {
    std::mt19937_64 rng(seed);
    const std::string tag = "worker " + std::to_string(worker) + ": ";
    fs::create_directories(dir);
    const std::string scriptPath = dir + ".script.txt";
    const std::string logPath = dir + ".log";
    // Every run of the folder is told the day of its last daily round, so that the daily's streak
    // and marker read the same from run to run.
    long dayNumber = 0;
    RoundDay day;
    day.date = isoDay(dayNumber);
    auto game = [&](std::vector<std::string> extra) {
        std::vector<std::string> args = {o.binary, "--headless", "--data-dir", dir, "--resources", o.resources, "--today", day.date};
        args.insert(args.end(), kGameOptions.begin(), kGameOptions.end());
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    };

    // A first start gives consent in the privacy question as a player would and picks the
    // language. The rating prompt stays live: each round's script closes it where it comes.
    std::ofstream(scriptPath) << "frames 3\ntap AcceptConsent\nframes 3\n";
    if (runToEnd(game({"--lang", kLanguage, "--script", scriptPath}), logPath) != 0) {
        say(tag + "the first start failed:\n" + lastLines(readText(logPath), 15));
        ++totals.harnessFaults;
        return;
    }
    Stored before = readStored(o, levels, dir);
    std::uniform_real_distribution<double> logStartUp(std::log(kKillMinMs), std::log(kKillStartUpMs));
    std::uniform_real_distribution<double> playing(kKillStartUpMs, kKillMaxMs);
    std::bernoulli_distribution duringStartUp(kStartUpShare);
    for (int round = 1; round <= rounds; ++round) {
        if (!before.problems.empty()) {
            say(tag + "cannot go on: " + before.problems.front());
            ++totals.harnessFaults;
            return;
        }
        // A daily round plays the next day's daily first (now and then a day is left out, which
        // starts the streak again), buying a hint where the coins allow it.
        day.daily = std::bernoulli_distribution(kDailyShare)(rng);
        std::string dailyPart, dailyAnswer;
        if (day.daily) {
            dayNumber += std::bernoulli_distribution(0.2)(rng) ? 2 : 1;
            day.yesterday = isoDay(dayNumber - 1);
            day.date = isoDay(dayNumber);
            day.level = dailyLevelOn(o, dir, day.date);
            const auto answer = levels.answers.find(day.level);
            if (answer == levels.answers.end()) {
                say(tag + "no answer is known for the daily of " + day.date + " (level " + std::to_string(day.level) + ")");
                ++totals.harnessFaults;
                return;
            }
            day.hinted = before.coins >= kHintPrice;
            dailyAnswer = answer->second;
            dailyPart = dailyScript(dailyAnswer, day.hinted);
            ++totals.dailyRounds;
        }
        std::ofstream(scriptPath) << dailyPart
                                  << solvingScript(levels, before.position, kLevelsPerRound, 3, false, "", before.prompts, rng)
                                  << "frames 100000000\n";
        // Half of the daily rounds are killed within milliseconds of the daily's answer, while its
        // solve, its payout and its gallery entry are stored.
        const bool afterDaily = day.daily && std::bernoulli_distribution(kKillAfterDailyShare)(rng);
        const double delay = afterDaily                 ? std::uniform_real_distribution<double>(0.0, kAfterDailyMaxMs)(rng)
                             : duringStartUp(rng) ? std::exp(logStartUp(rng))
                                                  : playing(rng);
        // The game's log starts afresh at each start; gone first, so that the last run's lines
        // cannot trigger the kill.
        fs::remove(dir + "/peekword.log");
        if (afterDaily) ++totals.killsAfterDailyAnswer;
        const GameRun run = runAndKill(game({"--script", scriptPath}), logPath, delay, afterDaily ? dir + "/peekword.log" : "",
                                       "Correct! " + dailyAnswer);
        const std::string log = readText(logPath);
        if (run.exited) {
            say(tag + "round " + std::to_string(round) + ": the game ended before the kill (status " +
                std::to_string(run.status) + "):\n" + lastLines(log, 15));
            ++totals.harnessFaults;
            return;
        }
        // The game's own log in the data folder tells whether a level was on screen.
        if (readText(dir + "/peekword.log").find("CreateLetterBoxes") == std::string::npos) ++totals.killsBeforeGame;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().filename().string().find(".tmp-") != std::string::npos) {
                ++totals.killsWithTemporary;
                break;
            }

        const Stored killed = readStored(o, levels, dir);
        std::vector<std::string> problems = killed.problems;
        if (killed.booked != 0) ++totals.solvedAtKill;
        if (day.daily && killed.dailySolvedDate == day.date) ++totals.dailySolvedAtKill;
        if (day.daily && killed.paidDate == day.date) ++totals.dailyPaidAtKill;
        if (problems.empty())
            for (const auto& p : dailyAndGalleryProblems(levels, before, killed, day)) problems.push_back("at the kill: " + p);

        // A restart resumes where the kill left the game (a level solved before the kill moves on
        // and pays its coins, as the next-level control would).
        if (runToEnd(game({"--frames", "10"}), logPath) != 0) {
            problems.push_back("the restart failed:\n" + lastLines(readText(logPath), 15));
        }
        const Stored resumed = readStored(o, levels, dir);
        for (const auto& p : resumed.problems) problems.push_back("after the restart: " + p);
        if (resumed.dailySolvedDate != killed.dailySolvedDate || resumed.dailyStreak != killed.dailyStreak ||
            resumed.dailyBest != killed.dailyBest || resumed.paidDate != killed.paidDate)
            problems.push_back("the restart changed the daily's record: killed with " + killed.describeDaily() + ", resumed with " +
                               resumed.describeDaily());
        for (const int level : killed.gallery)
            if (!resumed.gallery.count(level))
                problems.push_back("the restart lost level " + std::to_string(level) + " from the gallery");
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().filename().string().find(".tmp-") != std::string::npos)
                problems.push_back("after the restart a temporary file is left: " + entry.path().filename().string());
        if (problems.empty()) {
            const bool solved = killed.booked != 0 && killed.booked == killed.combined();
            const int position = solved ? (killed.position + 1) % static_cast<int>(levels.order.size()) : killed.position;
            const int coins = solved ? killed.coins + kLevelCoins : killed.coins;
            if (resumed.position != position || resumed.coins != coins || (!solved && resumed.tiles != killed.tiles) ||
                (solved && !resumed.tiles.empty()))
                problems.push_back("the restart did not resume the killed game: killed at " + killed.describe() +
                                   (solved ? " (solved)" : "") + ", resumed at " + resumed.describe());
            // The rating prompt's counter survives the restart: it only counts the solved level that
            // the start moves on from, as a next-level press would (the prompt shows at 0 and the
            // count starts again); a stored answer must never be replaced by a fresh count.
            const int counter = killed.prompts.ratingCounter;
            int expected = solved && counter < INT_MAX ? counter + 1 : counter;
            if (solved && expected >= 0) expected = -kLevelsBetweenRate;
            if (resumed.prompts.ratingCounter != expected)
                problems.push_back("the rating prompt's counter did not survive the restart: " + std::to_string(counter) +
                                   " at the kill" + (solved ? " (solved)" : "") + ", " +
                                   std::to_string(resumed.prompts.ratingCounter) + " after it");
        }
        // Progress since the last round, and the tiles open at the kill.
        const int len = static_cast<int>(levels.order.size());
        totals.advances += ((killed.position - before.position) % len + len) % len;
        totals.tilesSeen += static_cast<int>(killed.tiles.size());
        ++totals.rounds;
        if (!problems.empty()) {
            ++totals.losses;
            std::string text = tag + "round " + std::to_string(round) + " (kill after " + std::to_string(static_cast<int>(delay)) +
                               " ms) lost data:";
            for (const auto& p : problems) text += "\n  " + p;
            say(text);
            return;  // the folder is kept as it is for a look
        }
        before = resumed;
    }
}

int crash(const Options& o) {
    Levels levels;
    std::string error;
    if (!levels.load(o, error)) {
        std::cerr << "crash test: " << error << "\n";
        return 2;
    }
    const uint64_t seed = o.seed ? *o.seed : std::random_device{}();
    const std::string root = freshWorkFolder(o, "crash");
    std::cout << "crash test: " << o.rounds << " rounds on " << o.workers << " data folders under " << root << ", seed " << seed
              << ", kills " << kKillMinMs << " ms to " << kKillMaxMs << " ms after the start" << std::endl;
    Totals totals;
    std::vector<std::thread> threads;
    const auto started = std::chrono::steady_clock::now();
    for (int w = 0; w < o.workers; ++w) {
        const int share = o.rounds / o.workers + (w < o.rounds % o.workers ? 1 : 0);
        threads.emplace_back(crashWorker, std::cref(o), std::cref(levels), root + "/profile" + std::to_string(w), share,
                             seed + static_cast<uint64_t>(w) * 7919u, w, std::ref(totals));
    }
    for (auto& t : threads) t.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "crash test: " << totals.rounds << " rounds in " << static_cast<int>(seconds) << " s, " << totals.losses
              << " with lost or torn data; " << totals.advances << " level advances, " << totals.tilesSeen
              << " opened tiles found after kills, " << totals.solvedAtKill << " kills on a solved level, "
              << totals.killsWithTemporary << " kills that left a temporary file, " << totals.killsBeforeGame
              << " kills before the game screen; " << totals.dailyRounds << " rounds with the daily, "
              << totals.killsAfterDailyAnswer << " of them killed just after its answer, " << totals.dailySolvedAtKill
              << " kills on a solved daily, " << totals.dailyPaidAtKill << " on a paid one" << std::endl;
    const bool ok = totals.losses == 0 && totals.harnessFaults == 0 && totals.rounds == o.rounds;
    if (ok && o.keep.empty()) fs::remove_all(root);
    if (!ok) std::cout << "crash test: FAILED (data folders kept under " << root << ")" << std::endl;
    return ok ? 0 : 1;
}

int script(const Options& o) {
    Levels levels;
    std::string error;
    if (!levels.load(o, error)) {
        std::cerr << "script: " << error << "\n";
        return 2;
    }
    std::mt19937_64 rng(o.seed ? *o.seed : 1);
    // A fresh profile: its first interstitial comes with the sixth solved level, its first rating
    // prompt after the twentieth.
    const std::string consent = o.acceptConsent ? "AcceptConsent" : o.declineConsent ? "DeclineConsent" : "";
    std::cout << solvingScript(levels, o.from, o.count, o.tiles, true, consent, Prompts{}, rng);
    return 0;
}

// ---- The monkey -----------------------------------------------------------------------------------

// The screen of a headless run (the default window) in the pixels of script points.
constexpr int kScreenWidth = 540;
constexpr int kScreenHeight = 960;
// Random inputs in a round's script, and the share of rounds killed at a random moment.
constexpr int kMinInputs = 60;
constexpr int kMaxInputs = 220;
constexpr double kKilledShare = 0.2;
// Rounds after which the monkey starts over with a fresh profile (the privacy question, the
// tutorial and a fresh start come again).
constexpr int kRoundsPerProfile = 12;

// The controls of the game screen and its overlays that a player presses, for taps by name (a
// name that is not on the screen at that moment is passed over).
const std::vector<std::string> kControls = {
    "StoreButton", "MenuButton", "StoreClose", "StoreObjectDim", "SelectCredits", "SelectHint", "HintRemoveLetter",
    "HintLockLetter", "HintSkipLevel", "HintMoreReveals", "DisplayAdButton", "displayCurrency", "displayReveals",
    "MenuClose", "ContentMenuDim", "MenuHowToPlay", "MenuLanguage", "MenuPrivacy", "LanguageEnglish",
    "LanguageNorwegian", "LanguageBack", "AcceptConsent", "DeclineConsent", "PrivacyPolicy", "HouseAdvertClose",
    "TutorialNext", "RateUsNo", "RateUsRate", "RateUsClose", "NextLevel", "PanelProgressBonusClaim", "WatchBonusAd",
    "SelectedText", "AnswerSlot", "VolumeSlider", "DailyButton", "DailyContinue", "DailyShareButton", "DailyResultDim",
    "MenuGalleryButton", "GalleryBack", "GalleryNextPage", "GalleryPicture"};
// Keys a player types: letters (the Norwegian ones too), digits and the keys the game handles.
const std::vector<std::string> kKeys = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W",
    "X", "Y", "Z", "Æ", "Ø", "Å", "e", "ø", "1", "2", "3", "4", "5", "0", "9", "Backspace", "Return", "Space", "Escape",
    "Tab", "Shift+Tab", "Left", "Right", "Up", "Down", "Delete"};

struct MonkeyTotals {
    long inputs = 0;        // taps, drags, pointer moves and keys of the rounds played to their end
    long levelChanges = 0;  // advances of the stored progress (all languages)
    long leaves = 0;        // levels left on purpose at the end of a round
    int rounds = 0;
    int starts = 0;         // starts of the game
    int killed = 0;         // rounds killed at a random moment (their inputs are not counted)
    int profiles = 0;
    int dailySolves = 0;    // dailies found solved after a round that had not been before it
};

// The level a start shows for a language's stored progress: a level solved before the game was left
// is moved on from at once.
struct Shown {
    std::string language;
    int combined = 0;
    int position = 0;
    int selection = kDefaultList;
    std::vector<bool> locked;
};

Shown shownAtStart(const Levels& levels, const Stored& st, const std::string& lang) {
    Shown s{lang, st.combined(), st.position, st.selection, {}};
    if (st.booked != 0 && st.booked == st.combined()) {
        const int length = static_cast<int>(levels.list(st.selection).size());
        s.position = length > 0 ? (st.position + 1) % length : 0;
        s.combined = levels.entry(st.selection, s.position);
        return s;
    }
    // Locks count only where the save file still spells today's answer (otherwise the pool is
    // built afresh).
    const auto answers = levels.answersIn.find(lang);
    if (answers != levels.answersIn.end()) {
        const auto answer = answers->second.find(s.combined);
        if (answer != answers->second.end() && answer->second == st.correct) s.locked = st.locked;
    }
    return s;
}

// After a typed answer: an interstitial advert that the solve brought up takes every key until it
// is closed, so it is waited out and closed first (where none came, nothing is tapped); then Return
// asks for the next level.
std::string nextLevelKeys() {
    return "frames 2\nwait " + std::string(kInterstitialWait) + "\ntap-if HouseAdvertClose\nframes 1\nkey Return\nframes 3\n";
}

// Random input for a round: taps and drags anywhere and on controls, pointer moves without a press,
// keys, waits, and now and then the typed answer of the level the round is expected to be on.
struct RandomInput {
    std::mt19937_64& rng;
    const Levels& levels;
    Shown expected;  // where the last typed answer would have left the game
    int inputs = 0;
    std::string script;
    std::string dailyAnswer;  // the answer of the day's daily in the round's language

    int below(int n) { return static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(rng)); }
    std::string point() {
        const int x = std::uniform_int_distribution<int>(-8, kScreenWidth + 8)(rng);
        const int y = std::uniform_int_distribution<int>(-8, kScreenHeight + 8)(rng);
        return std::to_string(x) + " " + std::to_string(y);
    }
    std::string quoted(const std::string& name) { return "\"" + name + "\""; }
    std::string control() {
        switch (below(4)) {
        case 0: return "Tile (" + std::to_string(1 + below(25)) + ")";
        case 1: return "Letter (" + std::to_string(1 + below(14)) + ")";
        default: return kControls[static_cast<size_t>(below(static_cast<int>(kControls.size())))];
        }
    }
    void pause() {
        const int r = below(20);
        const int frames = r < 12 ? r % 3 : r < 18 ? 3 + below(10) : 20 + below(40);
        if (frames > 0) script += "frames " + std::to_string(frames) + "\n";
    }
    void typeAnswer() {
        const auto answers = levels.answersIn.find(expected.language);
        if (answers == levels.answersIn.end()) return;
        const auto answer = answers->second.find(expected.combined);
        if (answer == answers->second.end()) return;
        // Overlays go, the row is emptied, the answer typed and the next level asked for; half of
        // the time the player first clicks into the (empty) answer row, and the pointer rests there.
        script += "# the answer of " + std::to_string(expected.combined) + "\nkey Escape\nkey Escape\n";
        for (int i = 0; i < GameLetters; ++i) script += "key Backspace\n";
        if (below(2) == 0) {
            script += "tap-if AnswerSlot\n";
            ++inputs;
        }
        script += answerKeys(answer->second, expected.locked) + nextLevelKeys();
        inputs += GameLetters + 3 + static_cast<int>(characters(answer->second).size());
        const int length = static_cast<int>(levels.list(expected.selection).size());
        expected.position = length > 0 ? (expected.position + 1) % length : 0;
        expected.combined = levels.entry(expected.selection, expected.position);
        expected.locked.clear();
    }
    // The day's daily from the menu as a player plays it: a tile opened, a letter removed with a
    // hint where the store can be reached, the answer typed, the result panel's Continue.
    void playDaily() {
        script += "# the daily\nkey Escape\nkey Escape\ntap-if MenuButton\nframes 20\ntap-if DailyButton\nframes 20\n"
                  "tap-if Tile (13)\nframes 3\ntap-if StoreButton\nframes 3\ntap-if HintRemoveLetter\nframes 3\n"
                  "tap-if StoreClose\nframes 3\n";
        for (int i = 0; i < GameLetters; ++i) script += "key Backspace\n";
        script += answerKeys(dailyAnswer) + "frames 60\ntap-if DailyContinue\nframes 10\n";
        inputs += 8 + GameLetters + static_cast<int>(characters(dailyAnswer).size());
    }
    // The gallery from the menu: a page on now and then, a picture looked at, and back.
    void openGallery() {
        script += "# the gallery\nkey Escape\ntap-if MenuButton\nframes 20\ntap-if MenuGalleryButton\nframes 10\n";
        if (below(2) == 0) script += "tap-if GalleryNextPage\nframes 5\n";
        if (below(2) == 0) script += "tap-if GalleryPicture\nframes 5\n";
        script += "tap-if GalleryBack\nframes 10\ntap-if MenuClose\nframes 5\n";
        inputs += 6;
    }
    void one() {
        const int r = below(100);
        if (r < 20) script += "tap-at " + point() + "\n";
        else if (r < 42) script += "tap-if " + control() + "\n";
        else if (r < 47) script += "drag-at " + point() + " " + point() + "\n";
        else if (r < 53) {
            const char* to[] = {"AnswerSlot", "SelectedText", "Tile (13)", "StoreButton"};
            script += "drag-if " + quoted("Letter (" + std::to_string(1 + below(14)) + ")") + " " + quoted(to[below(4)]) + "\n";
        } else if (r < 67) script += "move " + point() + "\n";
        else if (r < 94) script += "key " + kKeys[static_cast<size_t>(below(static_cast<int>(kKeys.size())))] + "\n";
        else if (r < 96) {
            script += "wait " + std::to_string(1 + below(5)) + "\n";
            return;
        } else if (r == 96) {
            if (!dailyAnswer.empty()) playDaily();
            return;
        } else if (r == 97) {
            openGallery();
            return;
        } else {
            typeAnswer();
            return;
        }
        ++inputs;
    }
    static constexpr int GameLetters = 14;
};

// Sanitizer reports and crashes in a run's output: the first lines of the report, or empty.
std::string sanitizerReport(const std::string& output) {
    for (const char* mark : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "SUMMARY: UndefinedBehaviorSanitizer",
                             "AddressSanitizer:DEADLYSIGNAL"}) {
        const size_t at = output.find(mark);
        if (at == std::string::npos) continue;
        const size_t start = output.rfind('\n', at);
        std::string report = output.substr(start == std::string::npos ? 0 : start + 1);
        size_t cut = 0;
        for (int lines = 0; lines < 60 && cut != std::string::npos; ++lines) cut = report.find('\n', cut + 1);
        return cut == std::string::npos ? report : report.substr(0, cut);
    }
    return "";
}

// Stand-ins for the desktop's address opener, so that a tap on the privacy policy or the store page
// opens nothing on the machine that runs the monkey; the addresses are noted instead.
void installOpeners(const std::string& work) {
    const std::string bin = work + "/bin";
    fs::create_directories(bin);
    std::ofstream(bin + "/xdg-open") << "#!/bin/sh\nprintf '%s\\n' \"$*\" >> " << quote(work + "/opened.txt") << "\n";
    std::ofstream(bin + "/xdg-mime") << "#!/bin/sh\nexit 1\n";
    for (const char* tool : {"/xdg-open", "/xdg-mime"}) fs::permissions(bin + tool, fs::perms::owner_all);
    const char* path = std::getenv("PATH");
    setenv("PATH", (bin + ":" + (path ? path : "/usr/bin:/bin")).c_str(), 1);
}

struct Profile {
    std::map<std::string, Stored> languages;  // the languages with stored progress
    std::vector<std::string> problems;
    std::string language = kLanguage;         // the one the game plays in
};

// Every language's progress and every save file of the folder, read with the game's tools.
Profile readProfile(const Options& o, const Levels& levels, const std::string& dir) {
    Profile p;
    int code = 0;
    const json prefs = json::parse(capture(quote(o.binary) + " prefs dump --data-dir " + quote(dir), &code), nullptr, false);
    if (code != 0 || !prefs.is_object()) {
        p.problems.push_back("prefs dump failed (exit " + std::to_string(code) + ")");
        return p;
    }
    if (prefs.contains("localization") && prefs["localization"].is_string()) p.language = prefs["localization"].get<std::string>();
    std::set<std::string> own;
    for (const std::string& lang : kLanguages) {
        auto intOf = [&](const std::string& key) { return prefs.contains(key) && prefs[key].is_number_integer() ? prefs[key].get<int>() : 0; };
        if (prefs.contains(lang + "currentCategoryIdx"))
            own.insert("Data" + std::to_string(intOf(lang + "currentCategoryIdx")) + "_" + std::to_string(intOf(lang + "currentLevel")) +
                       lang + ".dat");
    }
    for (const std::string& lang : kLanguages) {
        if (!prefs.contains(lang + "currentCategoryIdx")) continue;
        Stored st = readStored(o, levels, dir, lang, own);
        for (const std::string& problem : st.problems) p.problems.push_back(problem);
        p.languages[lang] = std::move(st);
    }
    return p;
}

// How far each language's progress moved between two readings.
long advances(const Levels& levels, const Profile& before, const Profile& after) {
    long moved = 0;
    for (const auto& [lang, now] : after.languages) {
        const auto was = before.languages.find(lang);
        if (was == before.languages.end()) continue;
        const int length = static_cast<int>(levels.list(now.selection).size());
        if (length > 0 && now.selection == was->second.selection)
            moved += ((now.position - was->second.position) % length + length) % length;
        else if (now.combined() != was->second.combined())
            ++moved;
    }
    return moved;
}

// What a profile's daily must show on the day the game was told: a daily solved that day has its
// coins marked paid (the mark is shared by the languages), a streak of at least 1 within its best,
// and its picture in the gallery of a language it was solved in (where the game keeps one daily
// record for the profile, the language's gallery that holds it may be another's).
std::string dailyProblem(const Profile& profile, const std::string& today, int dailyLevel) {
    bool solved = false, inAGallery = false;
    for (const auto& [lang, st] : profile.languages) {
        if (dailyLevel != 0 && st.gallery.count(dailyLevel)) inAGallery = true;
        if (st.dailySolvedDate != today) continue;
        solved = true;
        if (st.paidDate != today) return "the daily of " + today + " is solved in " + lang + " but its coins are not marked paid";
        if (st.dailyStreak < 1 || st.dailyStreak > st.dailyBest)
            return "the daily of " + today + " is solved in " + lang + " with streak " + std::to_string(st.dailyStreak) +
                   " and best " + std::to_string(st.dailyBest);
    }
    if (solved && dailyLevel != 0 && !inAGallery)
        return "the daily of " + today + " (level " + std::to_string(dailyLevel) + ") is solved but no gallery holds it";
    return "";
}

int monkey(const Options& o) {
    Levels levels;
    std::string error;
    if (!levels.load(o, error)) {
        std::cerr << "monkey: " << error << "\n";
        return 2;
    }
    const uint64_t seed = o.seed ? *o.seed : std::random_device{}();
    const std::string root = freshWorkFolder(o, "monkey");
    installOpeners(root);
    // Sanitizer reports end the run that has one; leaks in system libraries are listed apart.
    setenv("ASAN_OPTIONS", "detect_leaks=1:halt_on_error=1:abort_on_error=0:malloc_context_size=20", 0);
    setenv("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1", 0);
    setenv("LSAN_OPTIONS", "suppressions=" PEEKWORD_LSAN_SUPPRESSIONS ":print_suppressions=0", 0);
    std::cout << "monkey: seed " << seed << ", " << o.seconds << " s, under " << root
              << " (replay with --seed " << seed << ")" << std::endl;

    std::mt19937_64 rng(seed);
    MonkeyTotals totals;
    const std::string dir = root + "/data";
    const std::string scriptPath = root + "/round.txt";
    const std::string logPath = root + "/round.log";
    const auto started = std::chrono::steady_clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(); };
    std::string failure;
    std::string failedRun;
    // The day the game is told it is: a profile's rounds move on a day now and then, so that the
    // daily is played afresh on some and found solved on others.
    long dayNumber = 0;
    std::string today = isoDay(dayNumber);
    std::map<std::string, int> dailyLevels;  // the daily's level by day
    const std::string probe = root + "/daily-probe";
    auto game = [&](const std::string& ads, uint64_t gameSeed, const std::vector<std::string>& extra) {
        std::vector<std::string> args = {o.binary, "--headless", "--data-dir", dir, "--resources", o.resources, "--ads", ads,
                                         "--seed", std::to_string(gameSeed), "--today", today};
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    };
    // One start of the game; a failure names the run so that it can be replayed.
    auto start = [&](const std::vector<std::string>& args, double killAfterMs, bool& killed) {
        ++totals.starts;
        const GameRun run = runAndKill(args, logPath, killAfterMs > 0 ? killAfterMs : 600000.0);
        killed = !run.exited;
        const std::string output = readText(logPath);
        std::string command;
        for (const auto& a : args) command += (command.empty() ? "" : " ") + quote(a);
        failedRun = command;
        if (std::string report = sanitizerReport(output); !report.empty()) return "a sanitizer report:\n" + report;
        if (killed && killAfterMs <= 0) return std::string("the run did not end within ten minutes");
        if (!killed && (!WIFEXITED(run.status) || WEXITSTATUS(run.status) != 0))
            return "the game ended with " +
                   (WIFSIGNALED(run.status) ? "signal " + std::to_string(WTERMSIG(run.status))
                                            : "status " + std::to_string(WEXITSTATUS(run.status))) +
                   ":\n" + lastLines(output, 20);
        return std::string();
    };

    Profile profile;
    for (int round = 1; failure.empty() && (round == 1 || elapsed() < o.seconds); ++round) {
        const std::string tag = "round " + std::to_string(round) + ": ";
        if ((round - 1) % kRoundsPerProfile == 0) {
            // A fresh profile: the first start asks about privacy and starts the tutorial.
            fs::remove_all(dir);
            ++totals.profiles;
            profile = Profile{};
        }
        // The folder as the round found it, for a replay of the round that fails.
        fs::remove_all(root + "/before");
        if (fs::exists(dir)) fs::copy(dir, root + "/before", fs::copy_options::recursive);
        const char* fills[] = {"fill=1,delay=0", "fill=0,delay=0", "fill=0.5,delay=0", "fill=1,delay=0.2"};
        const std::string ads = fills[std::uniform_int_distribution<int>(0, 3)(rng)];
        const uint64_t gameSeed = rng() % 1000000007u;

        // Random play, from where the last round left the game (now and then in the other
        // language, chosen at the start as a player's --lang does).
        std::vector<std::string> extra = {"--script", scriptPath};
        std::string language = profile.language;
        if (round == 1 || std::bernoulli_distribution(0.1)(rng)) {
            language = kLanguages[std::uniform_int_distribution<size_t>(0, kLanguages.size() - 1)(rng)];
            extra.insert(extra.end(), {"--lang", language});
        }
        Shown expected{language, 101, 0, kDefaultList, {}};
        if (auto it = profile.languages.find(language); it != profile.languages.end())
            expected = shownAtStart(levels, it->second, language);
        if (round > 1 && std::bernoulli_distribution(0.5)(rng)) today = isoDay(++dayNumber);
        if (!dailyLevels.count(today)) dailyLevels[today] = dailyLevelOn(o, probe, today);
        const int dailyLevel = dailyLevels[today];
        RandomInput input{rng, levels, expected, 0, "", ""};
        if (auto answers = levels.answersIn.find(language); answers != levels.answersIn.end())
            if (auto answer = answers->second.find(dailyLevel); answer != answers->second.end()) input.dailyAnswer = answer->second;
        input.script = "# round " + std::to_string(round) + ", seed " + std::to_string(seed) + "\nframes 3\n";
        const int count = std::uniform_int_distribution<int>(kMinInputs, kMaxInputs)(rng);
        for (int i = 0; i < count; ++i) {
            input.one();
            input.pause();
        }
        std::ofstream(scriptPath) << input.script;
        const bool kill = std::bernoulli_distribution(kKilledShare)(rng);
        const double killAfter = kill ? std::uniform_real_distribution<double>(200.0, 6000.0)(rng) : 0.0;
        bool killed = false;
        failure = start(game(ads, gameSeed, extra), killAfter, killed);
        if (!failure.empty()) {
            failure = tag + "random play (" + ads + ") failed with " + failure;
            break;
        }
        if (killed) ++totals.killed;
        else totals.inputs += input.inputs;
        Profile played = readProfile(o, levels, dir);
        if (played.problems.empty())
            if (std::string problem = dailyProblem(played, today, dailyLevel); !problem.empty()) played.problems.push_back(problem);
        if (!played.problems.empty()) {
            failure = tag + "after random play" + (killed ? " (killed)" : "") + ": " + played.problems.front();
            break;
        }
        totals.levelChanges += advances(levels, profile, played);
        for (const auto& [lang, st] : played.languages) {
            const auto was = profile.languages.find(lang);
            if (st.dailySolvedDate == today && (was == profile.languages.end() || was->second.dailySolvedDate != today))
                ++totals.dailySolves;
        }

        // Leaving the level: a restart, the privacy question answered if it is asked, the answer
        // typed, the next level asked for; the stored progress must move on by one.
        const auto current = played.languages.find(played.language);
        if (current == played.languages.end()) {
            profile = std::move(played);
            ++totals.rounds;
            continue;
        }
        const Shown shown = shownAtStart(levels, current->second, played.language);
        const auto answers = levels.answersIn.find(played.language);
        if (answers == levels.answersIn.end() || !answers->second.count(shown.combined)) {
            failure = tag + "no answer is known for level " + std::to_string(shown.combined) + " in " + played.language;
            break;
        }
        std::string leave = "frames 3\ntap-if " + std::string(std::bernoulli_distribution(0.5)(rng) ? "AcceptConsent" : "DeclineConsent") +
                            "\nframes 3\n" + answerKeys(answers->second.at(shown.combined), shown.locked) + nextLevelKeys();
        std::ofstream(scriptPath) << leave;
        failure = start(game(ads, gameSeed + 1, {"--script", scriptPath}), 0.0, killed);
        if (!failure.empty()) {
            failure = tag + "leaving level " + std::to_string(shown.combined) + " failed with " + failure;
            break;
        }
        Profile left = readProfile(o, levels, dir);
        if (left.problems.empty())
            if (std::string problem = dailyProblem(left, today, dailyLevel); !problem.empty()) left.problems.push_back(problem);
        if (!left.problems.empty()) {
            failure = tag + "after leaving the level: " + left.problems.front();
            break;
        }
        const auto after = left.languages.find(played.language);
        const int length = static_cast<int>(levels.list(shown.selection).size());
        const int wanted = length > 0 ? (shown.position + 1) % length : 0;
        if (after == left.languages.end() || after->second.position != wanted) {
            failure = tag + "level " + std::to_string(shown.combined) + " (position " + std::to_string(shown.position) + ", " +
                      played.language + ") could not be left: the stored position is " +
                      (after == left.languages.end() ? std::string("gone") : std::to_string(after->second.position)) +
                      ", not " + std::to_string(wanted) + "\n" + lastLines(readText(logPath), 20);
            break;
        }
        ++totals.leaves;
        totals.levelChanges += advances(levels, played, left);
        profile = std::move(left);
        ++totals.rounds;
        if (round % 10 == 0)
            say("monkey: " + std::to_string(round) + " rounds, " + std::to_string(static_cast<int>(elapsed())) + " s, " +
                std::to_string(totals.inputs) + " inputs, " + std::to_string(totals.levelChanges) + " level changes");
    }

    const int seconds = static_cast<int>(elapsed());
    std::cout << "monkey: " << totals.rounds << " rounds in " << seconds << " s (seed " << seed << "): " << totals.inputs
              << " inputs in the rounds played to their end, " << totals.levelChanges << " level changes ("
              << totals.leaves << " of them by leaving the level at a round's end), " << totals.starts << " starts of the game, "
              << totals.killed << " rounds killed at a random moment, " << totals.profiles << " fresh profiles, "
              << totals.dailySolves << " dailies solved" << std::endl;
    if (failure.empty()) {
        if (o.keep.empty()) fs::remove_all(root);
        return 0;
    }
    std::cout << "monkey: FAILED in " << failure << "\nmonkey: the run: " << failedRun
              << "\nmonkey: its script and log are " << scriptPath << " and " << logPath << "; the data folder before the round is "
              << root << "/before (copy it to " << dir << " to replay the round)" << std::endl;
    return 1;
}

bool parse(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return {};
            }
            return argv[++i];
        };
        auto number = [&](long min) -> long {
            const std::string v = value();
            char* end = nullptr;
            const long n = std::strtol(v.c_str(), &end, 10);
            if (v.empty() || *end || n < min) error = a + " needs a whole number from " + std::to_string(min);
            return n;
        };
        if (a == "--binary") o.binary = value();
        else if (a == "--resources") o.resources = value();
        else if (a == "--from") o.from = static_cast<int>(number(0));
        else if (a == "--count") o.count = static_cast<int>(number(1));
        else if (a == "--tiles") o.tiles = static_cast<int>(number(0));
        else if (a == "--rounds") o.rounds = static_cast<int>(number(1));
        else if (a == "--workers") o.workers = static_cast<int>(number(1));
        else if (a == "--seed") o.seed = static_cast<uint64_t>(number(0));
        else if (a == "--keep") o.keep = value();
        else if (a == "--decline-consent") o.declineConsent = true;
        else if (a == "--accept-consent") o.acceptConsent = true;
        else if (a == "--seconds") o.seconds = static_cast<int>(number(1));
        else error = "unknown option " + a;
        if (!error.empty()) return false;
    }
    if (o.binary.empty() || o.resources.empty()) error = "--binary and --resources are needed";
    if (o.tiles > 25) error = "--tiles is at most 25";
    o.workers = std::min(o.workers, o.rounds);
    return error.empty();
}

} // namespace

int main(int argc, char** argv) {
    const std::string usage =
        "usage: peekword_harness script --binary PEEKWORD --resources DIR --from POS --count N [--tiles K] "
        "[--accept-consent | --decline-consent] [--seed S]\n"
        "       peekword_harness crash --binary PEEKWORD --resources DIR [--rounds N] [--workers W] [--seed S] [--keep DIR]\n"
        "       peekword_harness monkey --binary PEEKWORD --resources DIR [--seconds S] [--seed S] [--keep DIR]\n";
    if (argc < 2) {
        std::cerr << usage;
        return 64;
    }
    Options o;
    std::string error;
    const std::string command = argv[1];
    if ((command != "script" && command != "crash" && command != "monkey") || !parse(argc, argv, o, error)) {
        std::cerr << (error.empty() ? "" : "peekword_harness: " + error + "\n") << usage;
        return 64;
    }
    if (command == "monkey") return monkey(o);
    return command == "crash" ? crash(o) : script(o);
}
