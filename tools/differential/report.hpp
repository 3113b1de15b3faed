#pragma once

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "tools/differential/game.hpp"
#include "tools/differential/runner.hpp"

// What a run of the check found: a line for each game that differs, and the tables of the summary.
namespace differential {

/// The class of a difference as a baseline names it: "designer -: game file differs", "damaged
/// unclosed-room: compiler compiles, gather refuses".
std::string differenceClass(const Game& game, const Difference& difference);

/// Reads a baseline: one class a line; empty lines and lines beginning with # are left out.
std::set<std::string> readBaseline(const std::string& text);

class Tally {
  public:
    /// Counts the game, and prints its line when it differs (and its soft line when `soft`).
    void add(const Game& game, const GameCheck& check, std::ostream& out, bool soft);
    /// The summary: games, agreed, differed and soft by kind and damage, then each class of difference.
    void summary(std::ostream& out, const std::set<std::string>& baseline) const;
    /// True when a game differed in a class that the baseline does not hold.
    bool differsBeyond(const std::set<std::string>& baseline) const;
    /// Every class of difference seen, one a line, as a baseline holds them.
    std::string baseline() const;

  private:
    struct Row {
        int games = 0;
        int agreed = 0;
        int differed = 0;
        int soft = 0;
        int compilerFailed = 0;
    };
    struct Seen {
        int games = 0;
        std::uint64_t firstSeed = 0;
    };
    std::map<std::string, Row> rows_ = {};
    std::map<std::string, Seen> classes_ = {};
};

}  // namespace differential
