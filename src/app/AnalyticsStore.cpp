// Reading the makers' store and summarising its records.
#include "app/AnalyticsStore.h"

#ifndef __EMSCRIPTEN__
#include "platform/sdk/analytics/CurlLibrary.h"
#endif

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iomanip>
#include <set>
#include <sstream>

namespace pw {

namespace {

#ifndef __EMSCRIPTEN__
constexpr size_t kMaxAnswerBytes = 512u * 1024 * 1024;

struct Answer {
    std::string body;
    bool tooLarge = false;
};

size_t onData(char* data, size_t size, size_t count, void* user) {
    auto* a = static_cast<Answer*>(user);
    const size_t n = size * count;
    if (a->body.size() + n > kMaxAnswerBytes) {
        a->tooLarge = true;
        return 0;
    }
    a->body.append(data, n);
    return n;
}
#endif

// POSTs the query to the store's HTTP interface and returns its answer.
bool query(const std::string& url, const std::string& sql, std::string& answer, std::string* error) {
#ifdef __EMSCRIPTEN__
    static_cast<void>(url), static_cast<void>(sql), static_cast<void>(answer);
    if (error) *error = "the store is read by the desktop program only";
    return false;
#else
    std::string whyNot;
    const CurlLibrary* lib = CurlLibrary::get("libcurl.so.4", &whyNot);
    if (!lib) {
        if (error) *error = "libcurl could not be loaded (" + whyNot + ")";
        return false;
    }
    CURL* curl = lib->easy_init();
    if (!curl) {
        if (error) *error = "libcurl could not start a transfer";
        return false;
    }
    Answer a;
    char errorText[CURL_ERROR_SIZE] = {0};
    lib->easy_setopt(curl, CURLOPT_URL, url.c_str());
    lib->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    lib->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    lib->easy_setopt(curl, CURLOPT_TIMEOUT, 120L);
    lib->easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 10L);
    lib->easy_setopt(curl, CURLOPT_POST, 1L);
    lib->easy_setopt(curl, CURLOPT_POSTFIELDS, sql.c_str());
    lib->easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(sql.size()));
    lib->easy_setopt(curl, CURLOPT_WRITEFUNCTION, onData);
    lib->easy_setopt(curl, CURLOPT_WRITEDATA, &a);
    lib->easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    const CURLcode code = lib->easy_perform(curl);
    long status = 0;
    lib->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    lib->easy_cleanup(curl);
    if (a.tooLarge) {
        if (error) *error = "the store's answer is larger than " + std::to_string(kMaxAnswerBytes) + " bytes";
        return false;
    }
    if (code != CURLE_OK) {
        if (error) *error = errorText[0] ? errorText : lib->easy_strerror(code);
        return false;
    }
    if (status < 200 || status > 299) {
        if (error) *error = "HTTP status " + std::to_string(status) + ": " + a.body.substr(0, 300);
        return false;
    }
    answer = std::move(a.body);
    return true;
#endif
}

} // namespace

bool AnalyticsStore::validInstall(const std::string& install) {
    if (install.empty() || install.size() > 64) return false;
    return std::all_of(install.begin(), install.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '_';
    });
}

bool AnalyticsStore::read(const std::string& storeUrl, const std::string& install,
                          std::map<std::string, std::vector<std::string>>& linesByInstall, std::string* error) {
    if (!install.empty() && !validInstall(install)) {
        if (error) *error = "'" + install + "' is not an install id";
        return false;
    }
    // One row per record: a copy that arrived twice and is not yet merged away is grouped with
    // its first (the same install and record id are always on the same shard).
    std::string sql = "SELECT install_id, any(time) AS time, any(service) AS service, any(type) AS type, "
                      "any(name) AS name, any(parameters) AS parameters FROM peekword.records";
    if (!install.empty()) sql += " WHERE install_id = '" + install + "'";
    sql += " GROUP BY install_id, record_id ORDER BY install_id, time, record_id FORMAT JSONEachRow";
    std::string answer;
    if (!query(storeUrl, sql, answer, error)) return false;
    std::istringstream rows(answer);
    std::string row;
    while (std::getline(rows, row)) {
        if (row.empty()) continue;
        const auto r = nlohmann::json::parse(row, nullptr, false);
        if (!r.is_object()) {
            if (error) *error = "the store answered a row that is not a JSON object";
            return false;
        }
        nlohmann::ordered_json line;
        line["time"] = r.value("time", std::string());
        line["service"] = r.value("service", std::string());
        line["type"] = r.value("type", std::string());
        line["name"] = r.value("name", std::string());
        auto parameters = nlohmann::ordered_json::parse(r.value("parameters", std::string("{}")), nullptr, false);
        line["parameters"] = parameters.is_object() ? parameters : nlohmann::ordered_json::object();
        linesByInstall[r.value("install_id", std::string())].push_back(
            line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
    return true;
}

void AnalyticsStore::add(AnalyticsSummary& into, const AnalyticsSummary& from) {
    for (int line : from.malformedLines) into.malformedLines.push_back(into.lines + line);
    into.lines += from.lines;
    for (const auto& [key, count] : from.records) into.records[key] += count;
    for (const auto& [level, count] : from.levelsReached) into.levelsReached[level] += count;
    into.highestListPosition = std::max(into.highestListPosition, from.highestListPosition);
    for (const auto& [level, hints] : from.hintsPerLevel)
        for (const auto& [hint, count] : hints) into.hintsPerLevel[level][hint] += count;
    into.sessions += from.sessions;
    for (const auto& [level, count] : from.stops) into.stops[level] += count;
}

AnalyticsStore::AnalyticsStore(const std::map<std::string, std::vector<std::string>>& linesByInstall) {
    std::map<long, std::set<std::string>> started, completed;
    for (const auto& [install, lines] : linesByInstall) {
        std::string text;
        for (const std::string& line : lines) {
            text += line + "\n";
            const auto record = nlohmann::json::parse(line, nullptr, false);
            if (!record.is_object()) continue;
            const std::string name = record.value("name", std::string());
            if (name != "dailyStart" && name != "dailyComplete") continue;
            const auto parameters = record.find("parameters");
            if (parameters == record.end() || !parameters->is_object() || !parameters->contains("date")) continue;
            const auto& date = (*parameters)["date"];
            if (!date.is_number_integer()) continue;
            (name == "dailyStart" ? started : completed)[date.get<long>()].insert(install);
        }
        std::istringstream in(text);
        const AnalyticsSummary one = AnalyticsSummary::read(in);
        furthestLevel[install] = one.levelsReached.empty() ? 0 : one.levelsReached.rbegin()->first;
        add(total, one);
    }
    for (const auto& [date, installs] : started) daily[date].started = static_cast<int>(installs.size());
    for (const auto& [date, installs] : completed) daily[date].completed = static_cast<int>(installs.size());
}

void AnalyticsStore::print(std::ostream& out) const {
    out << furthestLevel.size() << " install" << (furthestLevel.size() == 1 ? "" : "s") << ", ";
    total.print(out);
    out << "\nThe daily's participation (installs):\n";
    if (daily.empty()) out << "  none\n";
    for (const auto& [date, d] : daily)
        out << "  " << date << "  started " << std::setw(6) << d.started << "  solved " << std::setw(6) << d.completed
            << "\n";
    out << "\nFurthest level per install:\n";
    if (furthestLevel.empty()) out << "  none\n";
    std::map<int, int> installsAt;
    for (const auto& [install, level] : furthestLevel) ++installsAt[level];
    for (const auto& [level, count] : installsAt)
        out << "  " << std::setw(4) << level << std::setw(6) << count << (level == 0 ? " (no level reached)" : "") << "\n";
}

std::string AnalyticsStore::plot() const {
    std::map<int, int> installsAt;
    for (const auto& [install, level] : furthestLevel) ++installsAt[level];
    const int highest = installsAt.empty() ? 0 : installsAt.rbegin()->first;
    int most = 1;
    for (const auto& [level, count] : installsAt) most = std::max(most, count);
    const int bars = highest + 1;
    const double left = 60, top = 50, plotWidth = std::max(400, std::min(1600, bars * 24)), plotHeight = 300;
    const double barWidth = plotWidth / bars;
    std::ostringstream svg;
    svg << std::fixed << std::setprecision(1);
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << left + plotWidth + 20 << "\" height=\""
        << top + plotHeight + 60 << "\" font-family=\"sans-serif\" font-size=\"12\">\n";
    svg << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    svg << "<text x=\"" << left << "\" y=\"28\" font-size=\"16\" fill=\"#23425A\">Where players stop: installs by the "
           "furthest level reached ("
        << furthestLevel.size() << " installs)</text>\n";
    svg << "<line x1=\"" << left << "\" y1=\"" << top + plotHeight << "\" x2=\"" << left + plotWidth << "\" y2=\""
        << top + plotHeight << "\" stroke=\"#23425A\"/>\n";
    svg << "<line x1=\"" << left << "\" y1=\"" << top << "\" x2=\"" << left << "\" y2=\"" << top + plotHeight
        << "\" stroke=\"#23425A\"/>\n";
    svg << "<text x=\"" << left - 8 << "\" y=\"" << top + 4 << "\" text-anchor=\"end\">" << most << "</text>\n";
    svg << "<text x=\"" << left - 8 << "\" y=\"" << top + plotHeight << "\" text-anchor=\"end\">0</text>\n";
    const int labelEvery = std::max(1, bars / 20);
    for (int level = 0; level <= highest; ++level) {
        const auto it = installsAt.find(level);
        const int count = it == installsAt.end() ? 0 : it->second;
        const double h = plotHeight * count / most;
        const double x = left + level * barWidth;
        if (count > 0) {
            svg << "<rect x=\"" << x + barWidth * 0.1 << "\" y=\"" << top + plotHeight - h << "\" width=\""
                << barWidth * 0.8 << "\" height=\"" << h << "\" fill=\"#1D7CA7\"><title>level " << level << ": "
                << count << " installs</title></rect>\n";
        }
        if (level % labelEvery == 0)
            svg << "<text x=\"" << x + barWidth / 2 << "\" y=\"" << top + plotHeight + 16 << "\" text-anchor=\"middle\">"
                << level << "</text>\n";
    }
    svg << "<text x=\"" << left + plotWidth / 2 << "\" y=\"" << top + plotHeight + 40
        << "\" text-anchor=\"middle\">furthest level reached (0: none)</text>\n";
    svg << "</svg>\n";
    return svg.str();
}

} // namespace pw
