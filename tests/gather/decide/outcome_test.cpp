// What gather does with what it found, decided from the checks' judgement and the options alone.
#include "gather/decide/outcome.hpp"

#include <gtest/gtest.h>

namespace {

using gather::kClean;
using gather::kErrors;

// The three options that the table varies, kept as a plain aggregate: a row names only what it
// turns on, and {} leaves all three off. Designated initialisers have to follow the declared
// order: check, strict, map.
struct Switches {
    bool check = false;
    bool strict = false;
    bool map = false;
};

// Fields of gather::Options that are not set here keep their defaults, so the outcomes below rest
// on these three switches and the judgement.
gather::Options optionsOf(const Switches& switches) {
    gather::Options options;
    options.check = switches.check;
    options.strict = switches.strict;
    options.map = switches.map;
    return options;
}

TEST(DecideOutcome, StatusFilesAndSummaryFollowTheFindingsAndTheOptions) {
    // A count of 1 is worded in the singular, 0 as well as 2 or more in the plural, so this mix of
    // values covers both forms.
    const gather::GatheredCounts counts{.rooms = 2, .nouns = 1, .creatures = 0, .messages = 3, .commands = 1};
    const std::string objects = "2 rooms, 1 noun, 0 creatures, 3 messages, 1 command";
    const std::string wrote = "wrote GAME.DAT, GAME.CMD, GAME.MSG and GAME.TTL (" + objects + ")";
    // Each row pairs a judgement and switches with the four parts of the outcome. Warnings alone
    // keep kClean, but one warning under strict gives kErrors. With check the game files are held
    // back while a requested map still goes out, and the map also survives an error. Where strict
    // and check both apply to a warning, the strict message is the one expected.
    const struct {
        const char* what;
        gather::Judgement judgement;
        Switches options;
        int status;
        bool gameFiles;
        bool map;
        std::string result;
    } cases[] = {
        {"clean", {.gameMade = true, .counts = counts}, {}, kClean, true, false, wrote},
        {"warnings", {.warnings = 2, .gameMade = true, .counts = counts}, {}, kClean, true, false, wrote},
        {"an error", {.errors = 1, .counts = counts}, {}, kErrors, false, false, "nothing written"},
        {"a file not read",
         {.gameMade = false, .counts = counts},
         {},
         kErrors,
         false,
         false,
         "nothing written"},
        {"an error, the map",
         {.errors = 1, .counts = counts},
         {.map = true},
         kErrors,
         false,
         true,
         "no game file written"},
        {"strict, a warning",
         {.warnings = 1, .gameMade = true},
         {.strict = true},
         kErrors,
         false,
         false,
         "nothing written: warnings count as errors (--strict)"},
        {"strict, none", {.gameMade = true, .counts = counts}, {.strict = true}, kClean, true, false, wrote},
        {"check",
         {.warnings = 1, .gameMade = true, .counts = counts},
         {.check = true},
         kClean,
         false,
         false,
         "checked " + objects + "; nothing written (--check)"},
        {"check, the map",
         {.gameMade = true, .counts = counts},
         {.check = true, .map = true},
         kClean,
         false,
         true,
         "checked " + objects + "; no game file written (--check)"},
        {"check, strict, a warning",
         {.warnings = 1, .gameMade = true},
         {.check = true, .strict = true},
         kErrors,
         false,
         false,
         "nothing written: warnings count as errors (--strict)"},
        {"the map", {.gameMade = true, .counts = counts}, {.map = true}, kClean, true, true, wrote},
        {"GAME.AGX",
         {.gameMade = true, .agx = true, .counts = counts},
         {},
         kClean,
         true,
         false,
         "wrote GAME.DAT, GAME.CMD, GAME.MSG, GAME.TTL and GAME.AGX (" + objects + ")"},
        {"the title's own file as GAME.TTL",
         {.gameMade = true, .agx = true, .titleInPlace = true, .counts = counts},
         {},
         kClean,
         true,
         false,
         "wrote GAME.DAT, GAME.CMD, GAME.MSG and GAME.AGX (" + objects + ")"},
    };
    // EXPECT lets the other checks and rows run on after a mismatch, and the trace names the row
    // that failed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const gather::Outcome outcome = gather::decideOutcome(c.judgement, optionsOf(c.options));
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.gameFiles, c.gameFiles);
        EXPECT_EQ(outcome.map, c.map);
        // The text is compared whole, so file order, counts and punctuation all matter.
        EXPECT_EQ(outcome.result, c.result);
    }
}

// notWritten takes no judgement and no options, only the reason, which it puts after "nothing
// written: ".
TEST(DecideOutcome, ASetNotWrittenIsAnErrorThatWritesNothing) {
    const gather::Outcome outcome =
        gather::notWritten("GAME.CMD could not be written, so no file was replaced");
    EXPECT_EQ(outcome.status, kErrors);
    EXPECT_FALSE(outcome.gameFiles);
    EXPECT_FALSE(outcome.map);
    EXPECT_EQ(outcome.result, "nothing written: GAME.CMD could not be written, so no file was replaced");
}

}  // namespace
