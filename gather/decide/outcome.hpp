#pragma once

#include <string>
#include <string_view>

#include "gather/cli/options.hpp"
#include "gather/judge/gathering.hpp"

namespace gather {

/// Exit statuses of the gather program.
inline constexpr int kClean = 0;     ///< no error found (warnings and notes may be, but not with --strict)
inline constexpr int kErrors = 1;    ///< errors (with --strict, warnings) found, or files not read or written
inline constexpr int kBadUsage = 2;  ///< an option it does not know, or one without its directory
inline constexpr int kInternalFailure = 70;  ///< a failure of its own, told on standard error

/// What the checks made of a game, as far as the outcome depends on it.
struct Judgement {
    int errors = 0;
    int warnings = 0;           ///< the game's own, which --strict counts
    bool gameMade = false;      ///< the game files were put together: every object file read, no error
    bool agx = false;           ///< GAME.AGX was compiled from them
    bool titleInPlace = false;  ///< GAME.TTL is the title's own file, left as it is
    GatheredCounts counts = {};
};

/// What gather does with what it found: its exit status, the files it writes as one set, and the end of
/// its summary line, after the count of the findings, which says what is written and what is not.
struct Outcome {
    int status = kClean;
    bool gameFiles = false;  ///< GAME.DAT, GAME.CMD, GAME.MSG and GAME.TTL
    bool agx = false;        ///< GAME.AGX beside them
    bool map = false;        ///< map.dot, and map.svg when dot draws it
    std::string result = {};
};

/// The outcome of a run with these options on a game so judged. Pure.
Outcome decideOutcome(const Judgement& judgement, const Options& options);

/// The outcome for a game written as one source, whose one output is its game file, `agxName`.
Outcome decideSourceOutcome(const Judgement& judgement, const Options& options, std::string_view agxName);

/// The outcome once the set of files could not be written: none of them, for the reason given.
Outcome notWritten(std::string_view why);

}  // namespace gather
