// What the compiler and gather print, read as diagnostics, and the lines at which their severities
// differ.
#include "tools/differential/diagnostics.hpp"

#include <gtest/gtest.h>

namespace {

using namespace differential;

// Puts each diagnostic on one line as file, line, severity and message, parted by bars, so a whole
// list compares as a single string. That holds its order and length as well, and a failure prints
// both lists in full.
std::string shown(const std::vector<Diagnostic>& diagnostics) {
    std::string text;
    for (const Diagnostic& d : diagnostics) {
        text += d.file + "|" + std::to_string(d.line) + "|" + std::string(severityName(d.severity)) + "|" +
                d.message + "\n";
    }
    return text;
}

// Covers what has to be left out as well as what is read: the banner, the pass line, the source
// lines echoed after " >> ", the tabbed count of warnings and the closing sentence. None of these
// may turn up as a diagnostic, though two of them speak of warnings or errors.
TEST(Diagnostics, ReadsTheCompilersLinesAndLeavesItsOthersOut) {
    const std::string output =
        "Magx: Make AGX, an AGT-Compatible Adventure Game Compiler\n"
        "First pass: Building symbol table and dictionary...\n"
        "Note in GAME.dat line 4: LABEL does not create new objects.\n"
        " >> LABEL [x] room 2\n"
        "Warning in GAME.dat line 3: Unrecognized keyword.\n"
        " >> NORTHH 3\n"
        "Warning: Invalid value for STARTING_ROOM; set to first room.\n"
        "Error in GAME.cmd line 1: Unrecognized verb 'frob'.\n"
        " >> COMMAND frob\n"
        "Fatal Error in GAME.dat line 6: Section room continues past end of file.\n"
        "\tWarnings:  5\n"
        "Errors found; no game file created.\n";
    EXPECT_EQ(shown(compilerDiagnostics(output)),
              "GAME.dat|4|note|LABEL does not create new objects.\n"
              "GAME.dat|3|warning|Unrecognized keyword.\n"
              "|0|warning|Invalid value for STARTING_ROOM; set to first room.\n"
              "GAME.cmd|1|error|Unrecognized verb 'frob'.\n"
              "GAME.dat|6|error|Section room continues past end of file.\n");
}

TEST(Diagnostics, ReadsGathersFindingsWithAndWithoutALine) {
    const std::string output =
        "12.dta:3: error: Expected label or number, found nothing: answer the points again\n"
        "game.ttl: warning: no such file: the game has no title screen\n"
        "gather: error: there is no room file (NUMBER.dta) here\n"
        "1.cmd:2: note: 'rub' is not one of AGT's verbs: GAME.DAT declares it as DUMMY_VERB1\n"
        "gather: 1 error, 1 warning, 1 note: nothing written\n";
    // Only the part before the severity is taken as the place, so the later colons stay in the
    // message. Without a number the line is 0. The closing count of errors, warnings and notes
    // also starts with "gather:" but is no finding.
    EXPECT_EQ(shown(gatherFindings(output)),
              "12.dta|3|error|Expected label or number, found nothing: answer the points again\n"
              "game.ttl|0|warning|no such file: the game has no title screen\n"
              "gather|0|error|there is no room file (NUMBER.dta) here\n"
              "1.cmd|2|note|'rub' is not one of AGT's verbs: GAME.DAT declares it as DUMMY_VERB1\n");
}

TEST(Diagnostics, ComparesTheHighestSeverityAtEachLineOfEitherSide) {
    const std::vector<Diagnostic> compiler = {
        {.file = "GAME.dat", .line = 3, .severity = Severity::Warning, .message = "a"},
        {.file = "GAME.dat", .line = 3, .severity = Severity::Error, .message = "b"},
        {.file = "GAME.dat", .line = 7, .severity = Severity::Note, .message = "c"},
        {.file = "GAME.cmd", .line = 2, .severity = Severity::Warning, .message = "d"},
        {.file = "", .line = 0, .severity = Severity::Warning, .message = "no line"},
    };
    const std::vector<Diagnostic> gather = {
        {.file = "GAME.DAT", .line = 3, .severity = Severity::Error, .message = "e"},
        {.file = "game.cmd", .line = 2, .severity = Severity::Error, .message = "f"},
        {.file = "GAME.DAT", .line = 9, .severity = Severity::Warning, .message = "g"},
    };
    std::string found;
    for (const SeverityDifference& d : severityDifferences(compiler, gather)) {
        found += d.file + ":" + std::to_string(d.line) + " " + std::string(severityName(d.compiler)) + "/" +
                 std::string(severityName(d.gather)) + "\n";
    }
    // A line that only one side speaks of shows "nothing" for the other. File names come out in
    // lower case, sorted by file and then by line, and the warning without a line is not compared.
    EXPECT_EQ(found, "game.cmd:2 warning/error\ngame.dat:7 note/nothing\ngame.dat:9 nothing/warning\n");
}

}  // namespace
