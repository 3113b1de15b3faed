/*
 * Feeds command bodies, written as lists of words, to CommandBody and compares the verdicts it
 * gives. entryOf turns a word into a BodyEntry; verdictsOf checks each entry, then adds it, and
 * asks checkEnd last. That order matters, because a verdict depends on the entries added so far.
 * Further tests cover the tokens that end a body and the kind that bodyEntry gives a token.
 */
#include "language/command_body.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using language::BodyEntry;
using language::CommandBody;
using language::Severity;
using Kind = BodyEntry::Kind;

// The entry of one word of a body: NOT, donewithturn, or a token's name.
BodyEntry entryOf(std::string_view word) {
    // NOT and donewithturn come before the lookup because findToken returns null for both: they
    // are in no category of tokens.
    if (word == "NOT") return {.kind = Kind::Not};
    if (word == "donewithturn") return {.kind = Kind::DoneWithTurn};
    const language::Token* token = language::findToken(word);
    // A misspelt word in a table fails the test here and then yields a default entry, so the null
    // pointer is not dereferenced.
    if (token == nullptr) ADD_FAILURE() << word << " is no token";
    return token == nullptr ? BodyEntry{} : language::bodyEntry(*token);
}

/// A verdict on one entry of a body, or on its end (`at` the number of entries): its severity and the
/// compiler's words before the colon.
struct Expected {
    std::size_t at;
    Severity severity;
    std::string words;

    friend bool operator==(const Expected&, const Expected&) = default;
};

// GoogleTest finds this through the namespace of Expected and prints the position, the severity's
// number and the words when a comparison fails.
void PrintTo(const Expected& expected, std::ostream* out) {
    *out << expected.at << ": " << static_cast<int>(expected.severity) << " " << expected.words;
}

// Every verdict on the body, entry by entry and then its end.
std::vector<Expected> verdictsOf(const std::vector<const char*>& words) {
    std::vector<Expected> verdicts;
    CommandBody body;
    // Keeps a verdict only if its severity is not None, so a body without faults gives an empty
    // vector. A None verdict must carry no message.
    const auto note = [&](std::size_t at, const language::Verdict& verdict) {
        if (verdict.severity == Severity::None) {
            EXPECT_TRUE(verdict.message.empty());
            return;
        }
        // Without a colon find returns npos and substr keeps the whole message, so this line is
        // what names the real cause.
        EXPECT_NE(verdict.message.find(": "), std::string::npos) << "the compiler's words, then why";
        verdicts.push_back({at, verdict.severity, verdict.message.substr(0, verdict.message.find(": "))});
    };
    for (std::size_t i = 0; i < words.size(); ++i) {
        const BodyEntry entry = entryOf(words[i]);
        const auto verdict = body.check(entry);
        EXPECT_EQ(body.check(entry), verdict) << "checking changes nothing";
        note(i, verdict);
        // The entry is added even after an error, so the next one is judged with the faulty entry
        // in place: after NOT NOT, the second NOT warns at 2 and IsLocked at 3 passes.
        body.add(entry);
    }
    // The end takes the position after the last entry: 2 for the body AtLocation, NOT.
    note(words.size(), body.checkEnd());
    return verdicts;
}

TEST(CommandBody, GivesTheCompilersVerdictOnEachEntryAndTheEnd) {
    struct Case {
        const char* what;
        std::vector<const char*> words;
        std::vector<Expected> expected;
    };
    constexpr auto kError = Severity::Error;
    constexpr auto kWarning = Severity::Warning;
    // Positions count from 0, and an entry gets at most one verdict. After EndGame, the OR at 2
    // gets only the warning that it is never reached, not the one about following an action. It
    // still counts as a pending OR, so donewithturn at 3, which alone would pass, gets an error.
    const Case cases[] = {
        {"conditions then actions", {"AtLocation", "IsCarrying", "PrintMessage", "donewithturn"}, {}},
        {"a condition after an action", {"AtLocation", "PrintMessage", "IsCarrying", "donewithturn"}, {}},
        {"OR between two conditions", {"AtLocation", "IsCarrying", "OR", "IsWearing", "donewithturn"}, {}},
        {"NOT on a line of its own, the condition next",
         {"AtLocation", "NOT", "IsLocked", "donewithturn"},
         {}},
        {"NOT before an action",
         {"AtLocation", "NOT", "PrintMessage"},
         {{2, kError, "NOT applied to action token"}}},
        {"NOT before donewithturn",
         {"AtLocation", "NOT", "donewithturn"},
         {{2, kError, "NOT applied to action token"}}},
        {"NOT NOT before a condition",
         {"AtLocation", "NOT", "NOT", "IsLocked", "donewithturn"},
         {{2, kWarning, "Double NOT found"}}},
        {"OR straight after OR",
         {"AtLocation", "OR", "OR", "IsCarrying", "donewithturn"},
         {{2, kError, "Spurious OR found"}}},
        {"OR after NOT",
         {"AtLocation", "NOT", "OR", "IsCarrying", "donewithturn"},
         {{2, kError, "Spurious OR found"}}},
        {"OR before an action",
         {"AtLocation", "OR", "PrintMessage", "donewithturn"},
         {{2, kError, "OR applied to action token"}}},
        {"OR just before donewithturn",
         {"AtLocation", "OR", "donewithturn"},
         {{2, kError, "OR applied to action token"}}},
        {"NOT last", {"AtLocation", "NOT"}, {{2, kError, "NOT not followed by conditional token"}}},
        {"OR last", {"AtLocation", "OR"}, {{2, kError, "NOT not followed by conditional token"}}},
        {"OR first", {"OR", "AtLocation", "donewithturn"}, {{0, kWarning, "OR follows action token"}}},
        {"OR straight after an action",
         {"AtLocation", "PrintMessage", "OR", "IsCarrying", "donewithturn"},
         {{2, kWarning, "OR follows action token"}}},
        {"tokens after WinGame, donewithturn aside",
         {"AtLocation", "WinGame", "PrintMessage", "IsCarrying", "donewithturn"},
         {{2, kWarning, "Metacommand token never reached"},
          {3, kWarning, "Metacommand token never reached"}}},
        {"an error after the end still an error",
         {"AtLocation", "EndGame", "OR", "donewithturn"},
         {{2, kWarning, "Metacommand token never reached"}, {3, kError, "OR applied to action token"}}},
        {"the group actions",
         {"AtLocation", "AddToGroup", "RemoveFromGroup", "MoveTheGroup", "donewithturn"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(verdictsOf(c.words), c.expected);
    }
}

TEST(CommandBody, EndsAtEachTokenAfterWhichNothingRuns) {
    // These are the same five tokens that carry the stops mark in the token table; a token given
    // that mark belongs in this list too.
    for (const char* stop : {"WinGame", "EndGame", "QuitThisCMD", "QuitAllCMDs", "RedirectTo"}) {
        SCOPED_TRACE(stop);
        CommandBody body;
        body.add(entryOf("AtLocation"));
        body.add(entryOf("PrintMessage"));
        EXPECT_FALSE(body.ended());
        body.add(entryOf(stop));
        EXPECT_TRUE(body.ended());
        // donewithturn may still close a body that has ended, while another token draws a warning
        // that names the token which ended it.
        EXPECT_EQ(body.check(entryOf("donewithturn")), language::Verdict{});
        const auto verdict = body.check(entryOf("ShowScore"));
        EXPECT_EQ(verdict.severity, Severity::Warning);
        EXPECT_EQ(verdict.message,
                  "Metacommand token never reached: nothing after " + std::string(stop) + " runs");
        // Adding donewithturn must not clear the ended state.
        body.add(entryOf("donewithturn"));
        EXPECT_TRUE(body.ended());
        EXPECT_EQ(body.checkEnd(), language::Verdict{});
    }
}

// OR comes from the token table with its condition mark false, so going by that mark alone would
// make it an action.
TEST(BodyEntry, OrIsNeitherConditionNorAction) {
    EXPECT_EQ(entryOf("OR").kind, Kind::Or);
    EXPECT_EQ(entryOf("IsCarrying").kind, Kind::Condition);
    EXPECT_EQ(entryOf("FlagON").kind, Kind::Condition);
    EXPECT_EQ(entryOf("TurnFlagOn").kind, Kind::Action);
    // This compares addresses: the entry points at the table's own token.
    EXPECT_EQ(entryOf("IsCarrying").token, language::findToken("IsCarrying"));
}

}  // namespace
