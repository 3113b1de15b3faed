/*
 * Turns the checks of single games into the report and decides whether the run fails. Tally::add
 * files each game under a row for its kind and damage, and each of its differences under a class,
 * printing the game's line as it goes. The summary, the text of a new baseline and the verdict are
 * then read from these two maps, so they cover just the games added before. A class leaves out the
 * seed, which lets a baseline match it on other seeds.
 */
#include "tools/differential/report.hpp"

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace differential {
namespace {

std::string damageOf(const Game& game) {
    if (game.damage.empty()) return "-";
    return game.damage + (game.misread ? " (misread)" : "");
}

std::string shortened(std::string text, std::size_t length = 400) {
    // A game's report has to stay on one line, so line breaks within a message become spaces.
    std::ranges::replace(text, '\n', ' ');
    std::ranges::replace(text, '\r', ' ');
    if (text.size() > length) text = text.substr(0, length) + "...";
    return text;
}

}  // namespace

// Uses the plain damage name, without the "(misread)" that damageOf adds for the rows. The text
// must stay the same between runs, since baselines are matched against it as a whole.
std::string differenceClass(const Game& game, const Difference& difference) {
    return std::string(kindName(game.kind)) + " " + (game.damage.empty() ? "-" : game.damage) + ": " +
           difference.kind;
}

std::set<std::string> readBaseline(const std::string& text) {
    std::set<std::string> classes = {};
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // std::getline leaves the carriage return of a Windows line end in place, and with it the
        // class would match nothing.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line.front() != '#') classes.insert(line);
    }
    return classes;
}

void Tally::add(const Game& game, const GameCheck& check, std::ostream& out, bool soft) {
    // The tab separates kind and damage, and summary splits the key there again. With the kind in
    // front, the sorted map keeps the rows of a kind together.
    Row& row = rows_[std::string(kindName(game.kind)) + "\t" + damageOf(game)];
    ++row.games;
    // These two counts stand beside agreed and differed, which alone add up to the games: a game
    // whose compiler failed can still count as agreed.
    if (!check.compiler.ran) ++row.compilerFailed;
    if (!check.soft.empty()) ++row.soft;
    if (check.differences.empty()) {
        ++row.agreed;
    } else {
        ++row.differed;
    }
    const std::string who = "seed " + std::to_string(game.seed) + " " + std::string(kindName(game.kind)) +
                            (game.damage.empty() ? "" : " " + damageOf(game));
    std::string line;
    for (const Difference& difference : check.differences) {
        // A game with differences of two classes counts in both, so the class counts can add up to
        // more than the differed column.
        Seen& seen = classes_[differenceClass(game, difference)];
        if (seen.games++ == 0) seen.firstSeed = game.seed;
        line += (line.empty() ? "" : "; and ") + difference.kind + ": " + shortened(difference.detail);
    }
    if (!line.empty()) {
        out << who << ": " << line << (check.folder.empty() ? "" : " [" + check.folder.string() + "]")
            << '\n';
    }
    if (soft && !check.soft.empty()) {
        const SeverityDifference& first = check.soft.front();
        out << who << ": soft: severities differ at " << check.soft.size() << " line(s), first " << first.file
            << ":" << first.line << " compiler " << severityName(first.compiler) << ", gather "
            << severityName(first.gather) << '\n';
    }
}

void Tally::summary(std::ostream& out, const std::set<std::string>& baseline) const {
    out << "\n"
        << std::left << std::setw(10) << "kind" << std::setw(44) << "damage" << std::right << std::setw(7)
        << "games" << std::setw(8) << "agreed" << std::setw(9) << "differed" << std::setw(7) << "soft"
        << std::setw(17) << "compiler failed" << '\n';
    Row total;
    for (const auto& [key, row] : rows_) {
        const auto tab = key.find('\t');
        out << std::left << std::setw(10) << key.substr(0, tab) << std::setw(44) << key.substr(tab + 1)
            << std::right << std::setw(7) << row.games << std::setw(8) << row.agreed << std::setw(9)
            << row.differed << std::setw(7) << row.soft << std::setw(17) << row.compilerFailed << '\n';
        total.games += row.games;
        total.agreed += row.agreed;
        total.differed += row.differed;
        total.soft += row.soft;
        total.compilerFailed += row.compilerFailed;
    }
    // 54 is the width of the kind and damage columns together, 10 + 44, so the totals stand under
    // their columns.
    out << std::left << std::setw(54) << "total" << std::right << std::setw(7) << total.games << std::setw(8)
        << total.agreed << std::setw(9) << total.differed << std::setw(7) << total.soft << std::setw(17)
        << total.compilerFailed << '\n';
    if (classes_.empty()) return;
    out << "\ndifferences by class (games, first seed):\n";
    for (const auto& [name, seen] : classes_) {
        out << "  " << name << ": " << seen.games << ", seed " << seen.firstSeed
            << (baseline.contains(name) ? " (in the baseline)" : "") << '\n';
    }
}

std::string Tally::baseline() const {
    std::string text;
    for (const auto& entry : classes_) text += entry.first + "\n";
    return text;
}

bool Tally::differsBeyond(const std::set<std::string>& baseline) const {
    return std::ranges::any_of(classes_, [&](const auto& entry) { return !baseline.contains(entry.first); });
}

}  // namespace differential
