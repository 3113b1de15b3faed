/*
 * Decides what a run does from the judgement and the options alone, and words the end of its
 * summary to match. Both deciders begin with a failed outcome and pass the same gates in order:
 * errors, warnings under --strict, then the options that hold back writing. An earlier gate wins,
 * so --check on a game with errors still gives kErrors. The caller gets flags for what to write;
 * no file is touched here.
 */
#include "gather/decide/outcome.hpp"

#include <span>
#include <vector>

namespace gather {
namespace {

std::string counted(int count, std::string_view one, std::string_view many) {
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

std::string objectsGathered(const GatheredCounts& counts) {
    return counted(counts.rooms, "room", "rooms") + ", " + counted(counts.nouns, "noun", "nouns") + ", " +
           counted(counts.creatures, "creature", "creatures") + ", " +
           counted(counts.messages, "message", "messages") + ", " +
           counted(counts.commands, "command", "commands");
}

// "A, B and C".
std::string listed(std::span<const std::string_view> names) {
    std::string text;
    // The test for the first name comes before the one for the last, so that a single name gets no
    // "and" before it.
    for (std::size_t i = 0; i < names.size(); ++i)
        text += std::string(i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + std::string(names[i]);
    return text;
}

}  // namespace

Outcome decideOutcome(const Judgement& judgement, const Options& options) {
    // The map shows the game whatever is wrong with it, and so is written in any case: its own line says
    // so, and the summary that no game file is.
    const std::string none = options.map ? "no game file written" : "nothing written";
    Outcome outcome{.status = kErrors, .map = options.map, .result = none};
    // A game that was not put together fails even when no error was counted.
    if (!judgement.gameMade || judgement.errors > 0) return outcome;
    if (options.strict && judgement.warnings > 0) {
        outcome.result += ": warnings count as errors (--strict)";
        return outcome;
    }
    outcome.status = kClean;
    if (options.check) {
        // The status is clean by now, so --check gives 0 for a game with mere warnings, unless
        // --strict stopped it above.
        outcome.result = "checked " + objectsGathered(judgement.counts) + "; " + none + " (--check)";
        return outcome;
    }
    outcome.gameFiles = true;
    // The four source files are written even when no GAME.AGX was compiled; the summary then
    // leaves it out.
    outcome.agx = judgement.agx;
    std::vector<std::string_view> written(kGameFileNames.begin(), kGameFileNames.end());
    // Relies on the title file being the fourth of kGameFileNames. This changes the summary alone:
    // `gameFiles` stays true for the others.
    if (judgement.titleInPlace) std::erase(written, kGameFileNames[3]);
    if (outcome.agx) written.push_back(kAgxFileName);
    outcome.result = "wrote " + listed(written) + " (" + objectsGathered(judgement.counts) + ")";
    return outcome;
}

// `gameFiles` stays false throughout, because the source already is what those files would hold.
Outcome decideSourceOutcome(const Judgement& judgement, const Options& options, std::string_view agxName) {
    Outcome outcome{.status = kErrors, .map = options.map, .result = "nothing written"};
    if (!judgement.gameMade || judgement.errors > 0) return outcome;
    if (options.strict && judgement.warnings > 0) {
        outcome.result += ": warnings count as errors (--strict)";
        return outcome;
    }
    outcome.status = kClean;
    // With the game file as the one output, --no-agx leaves nothing to write and acts as a check.
    // When both options are given, the summary names --check.
    if (options.check || options.noAgx) {
        outcome.result = "checked " + objectsGathered(judgement.counts) + "; nothing written (" +
                         (options.check ? "--check" : "--no-agx") + ")";
        return outcome;
    }
    outcome.agx = judgement.agx;
    outcome.result = "wrote " + std::string(agxName) + " (" + objectsGathered(judgement.counts) + ")";
    return outcome;
}

// Leaves the map and the other flags false, whatever the earlier outcome had set.
Outcome notWritten(std::string_view why) {
    return {.status = kErrors, .result = "nothing written: " + std::string(why)};
}

}  // namespace gather
