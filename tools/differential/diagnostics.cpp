/*
 * Reads what two programs print into lists of Diagnostic and compares them by place.
 * compilerDiagnostics and gatherFindings each cut their text into lines with linesOf, read line
 * numbers with number, and drop a line that does not have the form they look for.
 * severityDifferences then takes both lists, keeps the highest severity of each side per file and
 * line, and returns the places where these differ. The functions share no state, so the two texts
 * can be read in either order.
 */
#include "tools/differential/diagnostics.hpp"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <utility>

#include "tools/differential/game.hpp"

namespace differential {
namespace {

// The views point into the caller's text and hold only as long as it does. "a\r\nb\n" gives "a"
// and "b": a final LF adds no empty line, while an empty line in the middle is kept.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines = {};
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

// At most nine digits are taken, so the largest value, 999999999, fits a 32-bit int. An empty
// text, a sign or a blank gives nothing, not 0.
std::optional<int> number(std::string_view text) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

// The severity's value is the index, so the names must stay in the order of the enum.
std::string_view severityName(Severity severity) {
    constexpr std::string_view kNames[] = {"nothing", "note", "warning", "error"};
    return kNames[static_cast<std::size_t>(severity)];
}

std::vector<Diagnostic> compilerDiagnostics(std::string_view output) {
    struct Opening {
        std::string_view text = {};
        Severity severity;
    };
    constexpr Opening kOpenings[] = {{"Fatal Error", Severity::Error},
                                     {"Error", Severity::Error},
                                     {"Warning", Severity::Warning},
                                     {"Note", Severity::Note}};
    std::vector<Diagnostic> found = {};
    for (std::string_view line : linesOf(output)) {
        const auto opening =
            std::ranges::find_if(kOpenings, [&](const Opening& o) { return line.starts_with(o.text); });
        if (opening == std::end(kOpenings)) continue;
        line.remove_prefix(opening->text.size());
        Diagnostic diagnostic{.file = {}, .line = 0, .severity = opening->severity, .message = {}};
        if (line.starts_with(" in ")) {
            line.remove_prefix(4);
            const auto at = line.find(" line ");
            // The search starts at " line ", so a colon in the file's name does not end the place.
            const auto colon = line.find(": ", at == std::string_view::npos ? 0 : at);
            if (at == std::string_view::npos || colon == std::string_view::npos) continue;
            const auto lineNumber = number(line.substr(at + 6, colon - at - 6));
            if (!lineNumber) continue;
            diagnostic.file = std::string(line.substr(0, at));
            diagnostic.line = *lineNumber;
            diagnostic.message = std::string(line.substr(colon + 2));
        } else if (line.starts_with(": ")) {
            diagnostic.message = std::string(line.substr(2));
        } else {
            continue;
        }
        found.push_back(std::move(diagnostic));
    }
    return found;
}

std::vector<Diagnostic> gatherFindings(std::string_view output) {
    struct Marker {
        std::string_view text = {};
        Severity severity;
    };
    constexpr Marker kMarkers[] = {
        {": error: ", Severity::Error}, {": warning: ", Severity::Warning}, {": note: ", Severity::Note}};
    std::vector<Diagnostic> found = {};
    for (const std::string_view line : linesOf(output)) {
        for (const Marker& marker : kMarkers) {
            const auto at = line.find(marker.text);
            if (at == std::string_view::npos) continue;
            std::string_view place = line.substr(0, at);
            Diagnostic finding{.file = {},
                               .line = 0,
                               .severity = marker.severity,
                               .message = std::string(line.substr(at + marker.text.size()))};
            // The last colon is the one before a line number. In "GAME.DAT:12" it gives 12; in
            // "C:\GAME.DAT" what follows is no number, so the place stays whole as the file and
            // the line stays 0.
            const auto colon = place.rfind(':');
            if (const auto lineNumber =
                    colon == std::string_view::npos ? std::nullopt : number(place.substr(colon + 1))) {
                finding.line = *lineNumber;
                place = place.substr(0, colon);
            }
            finding.file = std::string(place);
            found.push_back(std::move(finding));
            break;
        }
    }
    return found;
}

std::vector<SeverityDifference> severityDifferences(const std::vector<Diagnostic>& compiler,
                                                    const std::vector<Diagnostic>& gather) {
    // The map's order is the order of the result. A new entry starts with None on both sides, so a
    // place that only one side mentions compares with None.
    std::map<std::pair<std::string, int>, std::pair<Severity, Severity>> at = {};
    for (const Diagnostic& diagnostic : compiler) {
        if (diagnostic.line <= 0) continue;
        Severity& said = at[{lowerCase(diagnostic.file), diagnostic.line}].first;
        // std::max relies on the enum rising from None to Error. A warning and an error at one
        // line count as an error.
        said = std::max(said, diagnostic.severity);
    }
    for (const Diagnostic& finding : gather) {
        if (finding.line <= 0) continue;
        Severity& said = at[{lowerCase(finding.file), finding.line}].second;
        said = std::max(said, finding.severity);
    }
    std::vector<SeverityDifference> differences = {};
    for (const auto& [place, said] : at) {
        if (said.first == said.second) continue;
        differences.push_back(
            {.file = place.first, .line = place.second, .compiler = said.first, .gather = said.second});
    }
    return differences;
}

}  // namespace differential
