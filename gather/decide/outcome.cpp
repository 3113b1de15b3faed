#include "gather/decide/outcome.hpp"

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

}  // namespace

Outcome decideOutcome(const Judgement& judgement, const Options& options) {
    // The map shows the game whatever is wrong with it, and so is written in any case.
    Outcome outcome{.status = kErrors, .map = options.map, .result = "nothing written"};
    if (!judgement.gameMade || judgement.errors > 0) return outcome;
    if (options.strict && judgement.warnings > 0) {
        outcome.result += ": warnings count as errors (--strict)";
        return outcome;
    }
    outcome.status = kClean;
    if (options.check) {
        outcome.result = "checked " + objectsGathered(judgement.counts) + "; nothing written (--check)";
        return outcome;
    }
    outcome.gameFiles = true;
    outcome.agx = judgement.agx;
    outcome.result = std::string(outcome.agx ? "wrote GAME.DAT, GAME.CMD, GAME.MSG, GAME.TTL and GAME.AGX ("
                                             : "wrote GAME.DAT, GAME.CMD, GAME.MSG and GAME.TTL (") +
                     objectsGathered(judgement.counts) + ")";
    return outcome;
}

Outcome decideSourceOutcome(const Judgement& judgement, const Options& options, std::string_view agxName) {
    Outcome outcome{.status = kErrors, .map = options.map, .result = "nothing written"};
    if (!judgement.gameMade || judgement.errors > 0) return outcome;
    if (options.strict && judgement.warnings > 0) {
        outcome.result += ": warnings count as errors (--strict)";
        return outcome;
    }
    outcome.status = kClean;
    if (options.check || options.noAgx) {
        outcome.result = "checked " + objectsGathered(judgement.counts) + "; nothing written (" +
                         (options.check ? "--check" : "--no-agx") + ")";
        return outcome;
    }
    outcome.agx = judgement.agx;
    outcome.result = "wrote " + std::string(agxName) + " (" + objectsGathered(judgement.counts) + ")";
    return outcome;
}

Outcome notWritten(std::string_view why) {
    return {.status = kErrors, .result = "nothing written: " + std::string(why)};
}

}  // namespace gather
