// Content checks over the resources folder: what the game will load, read the way it loads it.
#include "state/ContentCheck.h"

#include "platform/base/Log.h"
#include "platform/base/Utf8.h"
#include "platform/storage/AssetLoader.h"
#include "state/DailyCalendar.h"
#include "state/DailyPicture.h"
#include "state/GameGlobalManger.h"
#include "state/Inflater.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

namespace pw {

namespace {

// Audits a resources folder and returns each problem as a line of text, going on after a finding
// so that one run reports as much as it can. The language tables and the record of shipped levels
// are read first, then the pictures are checked against the tables, and finally the renames and
// level lists against the pictures found. A table or record that cannot be read is reported once,
// and the later checks do without it. The steps share the combined level number, category index
// times 100 plus the number in the file name, as their key.
constexpr const char* kCharsKey = "PossibleCharsToDraw";
// The one list whose opening positions are also checked for short single-word answers.
constexpr const char* kDefaultList = "levelsRandom2";

bool isLevelKey(const std::string& key) {
    // The empty test is needed because all_of is true for an empty range. Digits, lower case and
    // letters such as Ø all fail.
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// "12" -> 12; no sign, no leading zero, at most 9 digits.
std::optional<int> levelNumber(const std::string& text) {
    // The limit of 9 digits keeps stoi within int, as 999999999 is below 2147483647. Refusing
    // leading zeros gives each number one spelling: "0" and "7" pass, "07" does not.
    if (text.empty() || text.size() > 9 || (text.size() > 1 && text[0] == '0')) return std::nullopt;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    return std::stoi(text);
}

// Size, whether the PNG carries transparency (an alpha channel or a tRNS chunk) and, for an 8-bit
// picture with an alpha channel and without interlacing, the alpha of its top-left pixel.
struct PngFacts {
    bool ok = false;
    int width = 0;
    int height = 0;
    bool hasAlpha = false;
    std::optional<int> cornerAlpha;
    std::string problem;
};

// PNG stores its integers with the highest byte first. Each byte is widened before the shift so
// that the top one cannot run into the sign bit of an int. The bytes 0, 0, 2, 0 give 512.
uint32_t be32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

PngFacts readPng(const std::string& path) {
    PngFacts f;
    std::ifstream in(path, std::ios::binary);
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto* d = reinterpret_cast<const unsigned char*>(data.data());
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (data.size() < 8 || !std::equal(kSignature, kSignature + 8, d)) {
        f.problem = "not a PNG file";
        return f;
    }
    size_t pos = 8;
    bool haveHeader = false;
    unsigned depth = 0, colorType = 0, interlace = 0;
    std::string compressed;
    while (pos + 8 <= data.size()) {
        const uint32_t length = be32(d + pos);
        const std::string type(data, pos + 4, 4);
        if (length > data.size() - pos - 8) {
            f.problem = "truncated chunk";
            return f;
        }
        if (type == "IHDR" && length >= 13) {
            f.width = static_cast<int>(be32(d + pos + 8));
            f.height = static_cast<int>(be32(d + pos + 12));
            depth = d[pos + 8 + 8];
            colorType = d[pos + 8 + 9];
            interlace = d[pos + 8 + 12];
            f.hasAlpha = f.hasAlpha || colorType == 4 || colorType == 6;
            haveHeader = true;
        } else if (type == "tRNS") {
            f.hasAlpha = true;
        } else if (type == "IDAT") {
            compressed.append(data, pos + 8, length);
        } else if (type == "IEND") {
            break;
        }
        pos += 12 + size_t(length);
    }
    if (!haveHeader) {
        f.problem = "no IHDR chunk";
        return f;
    }
    if ((colorType == 4 || colorType == 6) && depth == 8 && interlace == 0 && !compressed.empty()) {
        // The first row's filter byte, then its first pixel: grey and alpha, or red, green, blue
        // and alpha. No filter changes the first pixel of the first row (every predictor is zero
        // there), so its bytes are the pixel's.
        const size_t pixelBytes = colorType == 6 ? 4 : 2;
        const auto head = Inflater::head(compressed, 1 + pixelBytes);
        if (!head || head->size() < 1 + pixelBytes) {
            f.problem = "picture data cannot be decompressed";
            return f;
        }
        f.cornerAlpha = static_cast<unsigned char>((*head)[pixelBytes]);
    }
    f.ok = true;
    return f;
}

// The reason in why is written only on failure, so a caller may look at it only when the result is
// empty.
std::optional<nlohmann::json> readJson(const std::string& path, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "cannot read";
        return std::nullopt;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // With exceptions switched off, a syntax error comes back as a discarded value, which the next
    // test turns into a message.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        why = "not valid JSON";
        return std::nullopt;
    }
    return doc;
}

// What has shipped: every level's first key, the fairness renames since, the lists as shipped
// and the categories held to the family's own number of fair pictures.
struct ShippedRecord {
    struct Rename {
        int level = 0;
        std::string from;
        std::string to;
    };
    std::map<int, std::string> shipped;
    std::vector<Rename> renames;
    std::map<std::string, std::vector<int>> lists;
    std::map<int, int> familyLimits;
    // The daily calendar's eras as shipped (the record of "daily").
    std::vector<DailyCalendar::Era> daily;

    // A family limit can only lower the required count: with a general minimum of 10, a limit of 6
    // gives 6 and a limit of 15 still gives 10.
    int minimum(int categoryIdx) const {
        auto it = familyLimits.find(categoryIdx);
        return it == familyLimits.end() ? ContentCheck::kMinLevelsPerCategory
                                        : std::min(ContentCheck::kMinLevelsPerCategory, it->second);
    }
};

std::optional<ShippedRecord> readRecord(const nlohmann::json& doc, std::string& why) {
    ShippedRecord r;
    const auto shipped = doc.find("shipped");
    const auto renames = doc.find("renames");
    const auto lists = doc.find("lists");
    if (!doc.is_object() || shipped == doc.end() || !shipped->is_object() || renames == doc.end() ||
        !renames->is_array() || lists == doc.end() || !lists->is_object()) {
        why = "malformed: it needs the objects shipped and lists and the array renames";
        return std::nullopt;
    }
    for (auto it = shipped->begin(); it != shipped->end(); ++it) {
        const auto number = levelNumber(it.key());
        if (!number || !it->is_string() || !isLevelKey(it->get<std::string>())) {
            why = "malformed shipped level " + it.key();
            return std::nullopt;
        }
        r.shipped[*number] = it->get<std::string>();
    }
    for (const auto& entry : *renames) {
        if (!entry.is_object() || !entry.contains("level") || !entry["level"].is_number_integer() ||
            !entry.contains("from") || !entry["from"].is_string() || !entry.contains("to") || !entry["to"].is_string()) {
            why = "malformed rename " + entry.dump();
            return std::nullopt;
        }
        r.renames.push_back({entry["level"].get<int>(), entry["from"].get<std::string>(), entry["to"].get<std::string>()});
    }
    for (auto it = lists->begin(); it != lists->end(); ++it) {
        if (!it->is_array() || !std::all_of(it->begin(), it->end(), [](const auto& v) { return v.is_number_integer(); })) {
            why = "malformed shipped list " + it.key();
            return std::nullopt;
        }
        r.lists[it.key()] = it->get<std::vector<int>>();
    }
    const auto limits = doc.find("familyLimits");
    if (limits != doc.end()) {
        if (!limits->is_object()) {
            why = "malformed familyLimits";
            return std::nullopt;
        }
        for (auto it = limits->begin(); it != limits->end(); ++it) {
            const auto category = levelNumber(it.key());
            if (!category || !it->is_object() || !it->contains("levels") || !(*it)["levels"].is_number_integer()) {
                why = "malformed family limit " + it.key();
                return std::nullopt;
            }
            r.familyLimits[*category] = (*it)["levels"].get<int>();
        }
    }
    const auto daily = doc.find("daily");
    if (daily != doc.end()) {
        std::string calendarWhy;
        auto eras = DailyCalendar::parse(nlohmann::json{{"eras", *daily}}.dump(), &calendarWhy);
        if (!eras) {
            why = "malformed daily: " + calendarWhy;
            return std::nullopt;
        }
        r.daily = std::move(*eras);
    }
    return r;
}

// The values 3, 7 and 12 become "3, 7, 12"; no values give an empty string.
std::string join(const std::vector<int>& values) {
    std::string s;
    for (int v : values) s += (s.empty() ? "" : ", ") + std::to_string(v);
    return s;
}

} // namespace

// The names double as file names under Localizations, so a language added here also needs its JSON
// file. The letters are kept as whole code points, which makes Æ one element to search for and not
// two bytes.
const std::map<std::string, std::u32string>& ContentCheck::alphabets() {
    static const std::map<std::string, std::u32string> a = {
        {"English", U"ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
        {"Norwegian", U"ABCDEFGHIJKLMNOPQRSTUVWXYZÆØÅ"},
    };
    return a;
}

// Each language must give these a text that is not empty, and run also reserves them so that no
// picture can use one as its key.
const std::vector<std::string>& ContentCheck::labelKeys() {
    static const std::vector<std::string> keys = {"NextLevel", "ClaimBonus", "Bonus", "Coins", "Level"};
    return keys;
}

// Reads the pictures through the asset loader and orders them by combined number. In category
// index 3, a picture named "12_APPLE" becomes level 312 with the key APPLE. Names without an
// underscore or a valid number are skipped silently here; run is the one that reports them.
std::vector<ContentCheck::Level> ContentCheck::levels(const std::string& resourcesDir) {
    AssetLoader assets(resourcesDir);
    std::vector<Level> out;
    for (size_t idx = 0; idx < GameGlobalManger::categoryPaths.size(); ++idx) {
        for (const SpriteRef& picture : assets.loadAllSprites("Levels\\" + GameGlobalManger::categoryPaths[idx])) {
            const size_t cut = picture->name.find('_');
            if (cut == std::string::npos) continue;
            const auto number = levelNumber(picture->name.substr(0, cut));
            if (!number) continue;
            Level lv;
            lv.categoryIdx = static_cast<int>(idx);
            lv.number = *number;
            lv.combined = lv.categoryIdx * 100 + lv.number;
            lv.key = picture->name.substr(cut + 1);
            lv.file = picture->file;
            out.push_back(std::move(lv));
        }
    }
    std::sort(out.begin(), out.end(), [](const Level& a, const Level& b) { return a.combined < b.combined; });
    return out;
}

// Returns an empty string for an acceptable answer, otherwise the first rule broken. The order
// matters, as the later tests rely on decoded text that is not empty.
std::string ContentCheck::answerProblem(const std::string& answer, const std::u32string& allowed) {
    bool ok = false;
    const std::u32string text = utf8::decode(answer, &ok);
    if (!ok) return "not valid UTF-8";
    // Counted in code points, so "ÆØÅ" has length 3 although it takes 6 bytes.
    if (text.empty() || text.size() > static_cast<size_t>(kMaxAnswerLength))
        return "length " + std::to_string(text.size()) + " is outside 1.." + std::to_string(kMaxAnswerLength);
    // front and back need at least one character, which the length test has ensured.
    if (text.front() == U' ' || text.back() == U' ' || text.find(U"  ") != std::u32string::npos)
        return "spaces only between words, one at a time";
    // Collects each offending character once, however often it occurs. Spaces are let through
    // because their placement has been checked above.
    std::u32string bad;
    for (char32_t c : text)
        if (c != U' ' && allowed.find(c) == std::u32string::npos && bad.find(c) == std::u32string::npos) bad += c;
    if (!bad.empty()) return "characters not drawable: " + utf8::encode(bad);
    return "";
}

std::vector<std::string> ContentCheck::run(const std::string& resourcesDir, int* levelCount) {
    std::vector<std::string> problems;
    auto problem = [&](const std::string& p) { problems.push_back(p); };
    const auto& folders = GameGlobalManger::categoryPaths;

    // Localization files: JSON objects of strings with the labels, the category names and the
    // drawable letters of their language.
    std::map<std::string, std::map<std::string, std::string>> tables;
    for (const auto& [lang, alphabet] : alphabets()) {
        const std::string path = resourcesDir + "/Localizations/" + lang + ".json";
        std::string why;
        auto doc = readJson(path, why);
        if (!doc) {
            problem(path + ": " + why);
            continue;
        }
        if (!doc->is_object() || !std::all_of(doc->begin(), doc->end(), [](const auto& v) { return v.is_string(); })) {
            problem(path + ": not a JSON object of strings");
            continue;
        }
        auto& table = tables[lang];
        for (auto it = doc->begin(); it != doc->end(); ++it) table[it.key()] = it.value().get<std::string>();
        auto get = [&table](const std::string& key) {
            auto it = table.find(key);
            return it == table.end() ? std::string() : it->second;
        };
        const std::u32string chars = utf8::decode(get(kCharsKey));
        std::u32string missing, foreign;
        for (char32_t c : alphabet)
            if (chars.find(c) == std::u32string::npos) missing += c;
        for (char32_t c : chars)
            if (alphabet.find(c) == std::u32string::npos && foreign.find(c) == std::u32string::npos) foreign += c;
        if (!missing.empty()) problem(lang + ": " + kCharsKey + " lacks letters of the alphabet: " + utf8::encode(missing));
        if (!foreign.empty()) problem(lang + ": " + kCharsKey + " holds characters outside the alphabet: " + utf8::encode(foreign));
        for (const std::string& key : labelKeys())
            if (get(key).empty()) problem(lang + ": label " + key + " missing or empty");
        for (size_t i = 1; i < folders.size(); ++i)
            if (get(GameGlobalManger::getCategoryNameFromPath(folders[i])).empty())
                problem(lang + ": display name of category " + folders[i] + " missing");
    }

    // What has shipped.
    std::optional<ShippedRecord> record;
    {
        std::string why;
        auto doc = readJson(resourcesDir + "/" + kRecordFile, why);
        if (doc) record = readRecord(*doc, why);
        if (!record) problem(std::string(kRecordFile) + ": " + why);
    }

    // Pictures and their answers.
    std::set<std::string> uiKeys(labelKeys().begin(), labelKeys().end());
    uiKeys.insert(kCharsKey);
    for (const std::string& folder : folders) uiKeys.insert(GameGlobalManger::getCategoryNameFromPath(folder));
    std::map<std::string, std::string> keyWhere;
    std::map<int, std::string> keyOf;
    for (size_t idx = 0; idx < folders.size(); ++idx) {
        const std::filesystem::path dir = std::filesystem::path(resourcesDir) / "Levels" / folders[idx];
        const std::string shown = "Levels/" + folders[idx];
        std::error_code ec;
        if (!std::filesystem::is_directory(dir, ec)) {
            problem(shown + ": folder missing");
            continue;
        }
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
            const std::string name = entry.path().filename().string();
            if (!name.empty() && name[0] != '.') names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        if (idx == 0) {
            if (!names.empty()) problem(shown + ": must be empty, holds " + names.front() + (names.size() > 1 ? " and more" : ""));
            continue;
        }
        std::vector<int> numbers;
        for (const std::string& name : names) {
            const std::string where = shown + "/" + name;
            const size_t cut = name.find('_');
            const bool png = name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0;
            const auto number = cut == std::string::npos ? std::nullopt : levelNumber(name.substr(0, cut));
            const std::string key = png && cut != std::string::npos ? name.substr(cut + 1, name.size() - 4 - cut - 1) : "";
            if (!png || !number || key.empty() || key.find('_') != std::string::npos) {
                problem(where + ": name is not <number>_<KEY>.png");
                continue;
            }
            numbers.push_back(*number);
            keyOf[static_cast<int>(idx) * 100 + *number] = key;
            if (!isLevelKey(key)) problem(where + ": key must be upper-case ASCII letters");
            if (keyWhere.count(key)) problem(where + ": key " + key + " also used by " + keyWhere[key]);
            keyWhere[key] = where;
            if (uiKeys.count(key)) problem(where + ": key " + key + " collides with a UI key");
            const PngFacts png_ = readPng((dir / name).string());
            if (!png_.ok) {
                problem(where + ": " + png_.problem);
            } else {
                if (png_.width != kPictureSize || png_.height != kPictureSize)
                    problem(where + ": " + std::to_string(png_.width) + "x" + std::to_string(png_.height) + ", expected " +
                            std::to_string(kPictureSize) + "x" + std::to_string(kPictureSize));
                if (!png_.hasAlpha) problem(where + ": no alpha channel");
                else if (png_.cornerAlpha.value_or(0) != 0)
                    problem(where + ": background is not transparent (top-left alpha " +
                            std::to_string(*png_.cornerAlpha) + ")");
            }
            for (const auto& [lang, table] : tables) {
                auto it = table.find(key);
                if (it == table.end()) {
                    problem(where + ": no " + lang + " answer for " + key);
                    continue;
                }
                auto chars = table.find(kCharsKey);
                const std::string why = answerProblem(it->second, utf8::decode(chars == table.end() ? "" : chars->second));
                if (!why.empty()) problem(where + ": " + lang + " answer \"" + it->second + "\": " + why);
            }
        }
        std::sort(numbers.begin(), numbers.end());
        for (size_t i = 0; i < numbers.size(); ++i) {
            if (numbers[i] != static_cast<int>(i) + 1) {
                problem(shown + ": level numbers are not 1.." + std::to_string(numbers.size()) + " without gaps");
                break;
            }
        }
        if (!numbers.empty() && numbers.back() > kMaxLevelNumber)
            problem(shown + ": level number " + std::to_string(numbers.back()) + " above " + std::to_string(kMaxLevelNumber));
        const int minimum = record ? record->minimum(static_cast<int>(idx)) : kMinLevelsPerCategory;
        if (numbers.size() < static_cast<size_t>(minimum))
            problem(shown + ": " + std::to_string(numbers.size()) + " levels, at least " + std::to_string(minimum) +
                    " needed");
    }
    if (keyOf.size() < static_cast<size_t>(kMinLevelsTotal))
        problem(std::to_string(keyOf.size()) + " levels in all, at least " + std::to_string(kMinLevelsTotal) + " needed");

    // Shipped levels keep their number and their key, but for the renames of the record.
    if (record) {
        std::map<int, std::string> expected = record->shipped;
        for (const auto& r : record->renames) {
            auto it = expected.find(r.level);
            if (it == expected.end()) problem("rename of level " + std::to_string(r.level) + ", which never shipped");
            else if (it->second != r.from)
                problem("rename of level " + std::to_string(r.level) + " from " + r.from + ", but it holds " +
                        it->second + " there");
            else it->second = r.to;
        }
        for (const auto& [combined, key] : expected) {
            auto found = keyOf.find(combined);
            if (found == keyOf.end()) problem("shipped level " + std::to_string(combined) + " (" + key + ") is gone");
            else if (found->second != key)
                problem("shipped level " + std::to_string(combined) + " holds " + found->second + " instead of " + key +
                        " (a fairness rename goes into " + kRecordFile + ")");
        }
    }

    // Level lists: every level exactly once, the shipped entries first and as shipped.
    for (const std::string& name : GameGlobalManger::levelLists) {
        std::string why;
        auto doc = readJson(resourcesDir + "/" + name + ".json", why);
        if (!doc) {
            problem(name + ".json: " + why);
            continue;
        }
        if (!doc->is_array() || !std::all_of(doc->begin(), doc->end(), [](const auto& v) { return v.is_number_integer(); })) {
            problem(name + ".json: not a JSON array of integers");
            continue;
        }
        std::vector<int> values;
        for (const auto& v : *doc) values.push_back(v.get<int>());
        std::map<int, int> seen;
        for (int v : values) ++seen[v];
        std::vector<int> duplicates, unknown, absent;
        for (const auto& [v, n] : seen) {
            if (n > 1) duplicates.push_back(v);
            if (!keyOf.count(v)) unknown.push_back(v);
        }
        for (const auto& [v, key] : keyOf)
            if (!seen.count(v)) absent.push_back(v);
        if (!duplicates.empty()) problem(name + ".json: levels listed more than once: " + join(duplicates));
        if (!unknown.empty()) problem(name + ".json: levels without a picture: " + join(unknown));
        if (!absent.empty()) problem(name + ".json: levels missing: " + join(absent));
        std::vector<int> shipped;
        if (record && record->lists.count(name)) shipped = record->lists.at(name);
        const auto mismatch = std::mismatch(shipped.begin(), shipped.end(), values.begin(), values.end());
        if (mismatch.first != shipped.end())
            problem(name + ".json: does not start with its " + std::to_string(shipped.size()) +
                    " shipped entries (first difference at position " +
                    std::to_string(mismatch.first - shipped.begin()) + ")");
        const size_t newFrom = std::min(shipped.size(), values.size());
        if (name == "levelsSorted" && !std::is_sorted(values.begin() + static_cast<std::ptrdiff_t>(newFrom), values.end()))
            problem(name + ".json: not in ascending order after its shipped entries");
        if (name == kDefaultList) {
            for (size_t pos = 0; pos < values.size() && pos < static_cast<size_t>(kOpeningCount); ++pos) {
                auto key = keyOf.find(values[pos]);
                for (const auto& [lang, table] : tables) {
                    auto answer = key == keyOf.end() ? table.end() : table.find(key->second);
                    const std::string word = answer == table.end() ? "" : answer->second;
                    const size_t length = utf8::decode(word).size();
                    if (word.find(' ') != std::string::npos || length < static_cast<size_t>(kOpeningMinLength) ||
                        length > static_cast<size_t>(kOpeningMaxLength))
                        problem(name + ".json: position " + std::to_string(pos) + " (" + std::to_string(values[pos]) +
                                ") " + lang + " answer \"" + word + "\": not a single word of " +
                                std::to_string(kOpeningMinLength) + " to " + std::to_string(kOpeningMaxLength) + " letters");
                }
            }
        }
    }

    // The daily's calendar: its shipped eras first and as shipped, so that no shipped date's
    // picture changes; every era within the sorted list.
    {
        std::string why;
        std::ifstream in(resourcesDir + "/" + DailyCalendar::kAsset + ".json", std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string shown = std::string(DailyCalendar::kAsset) + ".json";
        const auto eras = in ? DailyCalendar::parse(text, &why) : std::nullopt;
        if (!in) why = "cannot be read";
        if (!eras) {
            problem(shown + ": " + why);
        } else {
            const std::vector<DailyCalendar::Era> shipped = record ? record->daily : std::vector<DailyCalendar::Era>{};
            const auto mismatch = std::mismatch(shipped.begin(), shipped.end(), eras->begin(), eras->end());
            if (mismatch.first != shipped.end())
                problem(shown + ": does not start with its " + std::to_string(shipped.size()) +
                        " shipped eras (era " + std::to_string(mismatch.first - shipped.begin() + 1) +
                        " differs): the daily of shipped dates would change");
            std::string sortedWhy;
            auto sortedDoc = readJson(resourcesDir + "/" + DailyPicture::kLevelList + ".json", sortedWhy);
            const size_t sortedCount = sortedDoc && sortedDoc->is_array() ? sortedDoc->size() : 0;
            for (size_t i = 0; i < eras->size(); ++i)
                if (static_cast<size_t>((*eras)[i].levels) > sortedCount)
                    problem(shown + ": era " + std::to_string(i + 1) + " names " + std::to_string((*eras)[i].levels) +
                            " levels, " + DailyPicture::kLevelList + ".json holds " + std::to_string(sortedCount));
            const size_t shippedSorted =
                record && record->lists.count(DailyPicture::kLevelList) ? record->lists.at(DailyPicture::kLevelList).size() : 0;
            for (size_t i = 0; i < shipped.size(); ++i)
                if (static_cast<size_t>(shipped[i].levels) > shippedSorted)
                    problem(std::string(kRecordFile) + ": shipped era " + std::to_string(i + 1) + " names more levels than the shipped " +
                            DailyPicture::kLevelList);
        }
    }

    // Gauge pictures.
    for (const char* gauge : {"UI_Fill_Green", "UI_Fill_Orange"}) {
        const PngFacts png = readPng(resourcesDir + "/" + gauge + ".png");
        if (!png.ok) problem(std::string(gauge) + ".png: " + png.problem);
        else if (!png.hasAlpha) problem(std::string(gauge) + ".png: no alpha channel");
    }

    if (levelCount) *levelCount = static_cast<int>(keyOf.size());
    return problems;
}

} // namespace pw
