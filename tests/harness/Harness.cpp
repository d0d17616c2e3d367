// The reliability harness: writes scripts that solve levels of the play order (for the soak run)
// and runs the crash test, which kills the headless game at random moments while it opens tiles,
// solves levels and saves, and checks after every kill that nothing was lost or torn.
//
//   peekword_harness script --binary PEEKWORD --resources DIR --from POS --count N [--tiles K]
//                           [--decline-consent] [--seed S]
// A script is meant for a game started with --ads fill=0 (see kGameOptions).
//   peekword_harness crash  --binary PEEKWORD --resources DIR [--rounds N] [--workers W] [--seed S]
//                           [--keep DIR]
#include <nlohmann/json.hpp>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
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
// Options of every run of the game: advert loads stay unfilled, so that no interstitial advert
// stands between the levels a script plays (scripts cannot wait for its countdown).
const std::vector<std::string> kGameOptions = {"--ads", "fill=0"};
// The preference of a player who has answered the rating prompt (the prompt then never shows):
// the counter stays at least this, and each solved level counts it up by at most one.
constexpr const char* kRatingAnswered = "levelsWithoutRateCnt int -99999";
constexpr int kRatingAnsweredCounter = -99999;
// Levels each round's script plays (the kill comes long before its end).
constexpr int kLevelsPerRound = 12;

struct Options {
    std::string binary;
    std::string resources;
    int from = 0;
    int count = 1;
    int tiles = 0;
    bool declineConsent = false;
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
    for (int i = 0; i <= lines && at != std::string::npos && at > 0; ++i) at = text.rfind('\n', at - 1);
    return at == std::string::npos ? text : text.substr(at + 1);
}

// The levels of the play order and their answers, as the game's tools list them.
struct Levels {
    std::vector<int> order;
    std::map<int, std::string> answers;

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
};

// A script that plays count levels from list position from: opens up to tiles tiles of each
// (not of the first when firstTiles is false: some of its tiles may be open already), types the
// answer and moves on with Return.
std::string solvingScript(const Levels& levels, int from, int count, int tiles, bool firstTiles, bool declineConsent,
                          std::mt19937_64& rng) {
    std::string s = "# solves " + std::to_string(count) + " levels from list position " + std::to_string(from) + "\n";
    s += "frames 3\n";
    if (declineConsent) s += "tap DeclineConsent\nframes 2\n";
    for (int i = 0; i < count; ++i) {
        const int combined = levels.at(from + i);
        s += "# level " + std::to_string(combined) + "\n";
        if (tiles > 0 && (i > 0 || firstTiles)) {
            std::vector<int> order(25);
            for (int t = 0; t < 25; ++t) order[static_cast<size_t>(t)] = t + 1;
            std::shuffle(order.begin(), order.end(), rng);
            for (int t = 0; t < tiles; ++t) s += "tap Tile (" + std::to_string(order[static_cast<size_t>(t)]) + ")\nframes 1\n";
        }
        for (char c : levels.answers.at(combined)) {
            if (c == ' ') continue;
            s += std::string("key ") + c + "\n";
        }
        s += "frames 2\nkey Return\nframes 3\n";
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
    std::optional<int> rating;        // the rating prompt's counter
    bool hasLevelFile = false;
    std::vector<std::string> tiles;   // opened tiles of the current level, in order
    std::vector<std::string> problems;

    int combined() const { return category * 100 + level; }
    std::string describe() const {
        std::string t;
        for (const auto& name : tiles) t += (t.empty() ? "" : ", ") + name;
        return "level " + std::to_string(combined()) + " at position " + std::to_string(position) + ", " +
               std::to_string(coins) + " coins, tiles [" + t + "]";
    }
};

Stored readStored(const Options& o, const Levels& levels, const std::string& dir) {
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
    const std::string lang = kLanguage;
    if (!intOf(lang + "currentCategoryIdx", s.category) || !intOf(lang + "currentLevel", s.level) ||
        !intOf(lang + "currentLevelIdx", s.position) || !intOf("currency", s.coins))
        s.problems.push_back("the stored progress is incomplete: " + dump);
    intOf(lang + "rewardsBookedLevel", s.booked);
    if (int rating = 0; intOf("levelsWithoutRateCnt", rating)) s.rating = rating;
    if (s.position < 0 || levels.at(s.position) != s.combined())
        s.problems.push_back("the stored level " + std::to_string(s.combined()) + " is not the list entry at position " +
                             std::to_string(s.position) + " (" + std::to_string(levels.at(std::max(0, s.position))) + ")");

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
            s.problems.push_back("the save file of another level is left: " + name);
            continue;
        }
        s.hasLevelFile = true;
        const json record = json::parse(saved, nullptr, false);
        if (record.is_object() && record.contains("openedButtons") && record["openedButtons"].is_array())
            for (const auto& tile : record["openedButtons"])
                if (tile.is_string()) s.tiles.push_back(tile.get<std::string>());
    }
    return s;
}

struct GameRun {
    bool exited = false;
    int status = 0;
};

// Starts the game with its output in logPath; kills it after delayMs unless it ends first.
GameRun runAndKill(const std::vector<std::string>& args, const std::string& logPath, double delayMs) {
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
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::microseconds(static_cast<long>(delayMs * 1000));
    while (std::chrono::steady_clock::now() < deadline) {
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

struct Totals {
    std::atomic<int> rounds{0};
    std::atomic<int> losses{0};
    std::atomic<int> harnessFaults{0};
    std::atomic<int> advances{0};
    std::atomic<int> tilesSeen{0};
    std::atomic<int> killsBeforeGame{0};
    std::atomic<int> killsWithTemporary{0};
    std::atomic<int> solvedAtKill{0};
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
    auto game = [&](std::vector<std::string> extra) {
        std::vector<std::string> args = {o.binary, "--headless", "--data-dir", dir, "--resources", o.resources};
        args.insert(args.end(), kGameOptions.begin(), kGameOptions.end());
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    };

    // The profile is a player's who has answered the rating prompt: a script cannot answer a
    // prompt that comes at a moment it does not know. A first start answers the privacy question
    // as a player would and picks the language.
    int code = 0;
    capture(quote(o.binary) + " prefs set " + kRatingAnswered + " --data-dir " + quote(dir), &code);
    if (code != 0) {
        say(tag + "cannot prepare the profile");
        ++totals.harnessFaults;
        return;
    }
    std::ofstream(scriptPath) << "frames 3\ntap DeclineConsent\nframes 3\n";
    if (runToEnd(game({"--lang", kLanguage, "--script", scriptPath}), logPath) != 0) {
        say(tag + "the first start failed:\n" + lastLines(readText(logPath), 15));
        ++totals.harnessFaults;
        return;
    }
    Stored before = readStored(o, levels, dir);
    std::uniform_real_distribution<double> logStartUp(std::log(kKillMinMs), std::log(kKillStartUpMs));
    std::uniform_real_distribution<double> playing(kKillStartUpMs, kKillMaxMs);
    std::bernoulli_distribution duringStartUp(kStartUpShare);
    int solvedSoFar = 0;
    for (int round = 1; round <= rounds; ++round) {
        if (!before.problems.empty()) {
            say(tag + "cannot go on: " + before.problems.front());
            ++totals.harnessFaults;
            return;
        }
        std::ofstream(scriptPath) << solvingScript(levels, before.position, kLevelsPerRound, 3, false, false, rng)
                                  << "frames 100000000\n";
        const double delay = duringStartUp(rng) ? std::exp(logStartUp(rng)) : playing(rng);
        const GameRun run = runAndKill(game({"--script", scriptPath}), logPath, delay);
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

        // A restart resumes where the kill left the game (a level solved before the kill moves on
        // and pays its coins, as the next-level control would).
        if (runToEnd(game({"--frames", "10"}), logPath) != 0) {
            problems.push_back("the restart failed:\n" + lastLines(readText(logPath), 15));
        }
        const Stored resumed = readStored(o, levels, dir);
        for (const auto& p : resumed.problems) problems.push_back("after the restart: " + p);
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
        }
        // Progress since the last round, and the tiles open at the kill.
        const int len = static_cast<int>(levels.order.size());
        const int advanced = ((resumed.position - before.position) % len + len) % len;
        // The answered rating prompt stays answered: the counter has only counted solved levels.
        solvedSoFar += advanced;
        if (!resumed.rating || *resumed.rating < kRatingAnsweredCounter ||
            *resumed.rating > kRatingAnsweredCounter + solvedSoFar)
            problems.push_back("the rating prompt's answer is lost: its counter is " +
                               (resumed.rating ? std::to_string(*resumed.rating) : std::string("gone")) + " after " +
                               std::to_string(solvedSoFar) + " solved levels");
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
    const std::string root = o.keep.empty() ? (fs::temp_directory_path() / ("peekword-crash-" + std::to_string(getpid()))).string() : o.keep;
    fs::remove_all(root);
    fs::create_directories(root);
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
              << " kills before the game screen" << std::endl;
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
    std::cout << solvingScript(levels, o.from, o.count, o.tiles, true, o.declineConsent, rng);
    return 0;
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
        "[--decline-consent] [--seed S]\n"
        "       peekword_harness crash --binary PEEKWORD --resources DIR [--rounds N] [--workers W] [--seed S] [--keep DIR]\n";
    if (argc < 2) {
        std::cerr << usage;
        return 64;
    }
    Options o;
    std::string error;
    const std::string command = argv[1];
    if ((command != "script" && command != "crash") || !parse(argc, argv, o, error)) {
        std::cerr << (error.empty() ? "" : "peekword_harness: " + error + "\n") << usage;
        return 64;
    }
    return command == "crash" ? crash(o) : script(o);
}
