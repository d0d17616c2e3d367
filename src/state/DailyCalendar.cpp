// The daily's calendar: its eras read from JSON, and the day's picture among the levels in force.
#include "state/DailyCalendar.h"

#include "platform/base/Log.h"
#include "state/DailyPicture.h"
#include "state/GameGlobalManger.h"

#include <nlohmann/json.hpp>

namespace pw {

std::optional<std::vector<DailyCalendar::Era>> DailyCalendar::parse(const std::string& text, std::string* why) {
    auto fail = [&](const std::string& reason) -> std::optional<std::vector<Era>> {
        if (why) *why = reason;
        return std::nullopt;
    };
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON object");
    const auto eras = doc.find("eras");
    if (eras == doc.end() || !eras->is_array() || eras->empty()) return fail("no list of eras");
    std::vector<Era> out;
    for (const auto& e : *eras) {
        const std::string at = "era " + std::to_string(out.size() + 1);
        if (!e.is_object() || !e.contains("from") || !e["from"].is_string() || !e.contains("levels") ||
            !e["levels"].is_number_integer())
            return fail(at + ": not {\"from\": \"YYYY-MM-DD\", \"levels\": N}");
        const std::optional<CivilDate> from = parseIsoDate(e["from"].get<std::string>());
        if (!from) return fail(at + ": \"from\" is no date YYYY-MM-DD");
        const long long levels = e["levels"].get<long long>();
        if (levels < 1 || levels > 1'000'000) return fail(at + ": \"levels\" is not a count of levels");
        Era era{*from, static_cast<int>(levels)};
        if (!out.empty() && daysFromCivil(era.from) <= daysFromCivil(out.back().from))
            return fail(at + ": starts no later than the era before it");
        if (!out.empty() && era.levels <= out.back().levels)
            return fail(at + ": brings no new levels (a count no larger than the era before it)");
        out.push_back(era);
    }
    return out;
}

std::vector<int> DailyCalendar::levelsOn(const CivilDate& day, const std::vector<Era>& eras,
                                         const std::vector<int>& sorted) {
    if (eras.empty()) return sorted;
    const Era* inForce = &eras.front();
    for (const Era& era : eras)
        if (daysFromCivil(era.from) <= daysFromCivil(day)) inForce = &era;
    const size_t count = std::min(sorted.size(), static_cast<size_t>(inForce->levels));
    return std::vector<int>(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(count));
}

int DailyCalendar::levelFor(const CivilDate& day, const std::vector<Era>& eras, const std::vector<int>& sorted) {
    return DailyPicture::levelFor(day, levelsOn(day, eras, sorted));
}

int DailyCalendar::levelFor(const CivilDate& day, const std::string& calendarText, const std::string& sortedText) {
    std::string why;
    std::optional<std::vector<Era>> eras = parse(calendarText, &why);
    if (!eras) {
        Log::info(std::string("the daily's calendar ") + kAsset + " cannot be used (" + why +
                  "); the daily is chosen among the whole sorted list");
        eras.emplace();
    }
    return levelFor(day, *eras, GameGlobalManger::parseLevelList(sortedText, DailyPicture::kLevelList));
}

} // namespace pw
