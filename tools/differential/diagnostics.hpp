#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What the compiler and gather say of a game, read from what they print.
namespace differential {

enum class Severity : std::uint8_t { None, Note, Warning, Error };

std::string_view severityName(Severity severity);

/// One diagnostic: the file (as printed), the line (0 for none), its severity and message. A fatal
/// error of the compiler is an error here.
struct Diagnostic {
    std::string file = {};
    int line = 0;
    Severity severity = Severity::None;
    std::string message = {};
};

/// The compiler's lines "Error in GAME.dat line 12: ..." (Fatal Error, Warning, Note), in order.
std::vector<Diagnostic> compilerDiagnostics(std::string_view output);

/// gather's findings "file:line: error: ..." (warning:, note:; a finding of no line has no ":line"), in
/// order; its other lines are left out.
std::vector<Diagnostic> gatherFindings(std::string_view output);

/// A line at which the two say things of different weight: the highest severity of each there.
struct SeverityDifference {
    std::string file = {};  ///< lower case
    int line = 0;
    Severity compiler = Severity::None;
    Severity gather = Severity::None;
};

/// The lines (line > 0) at which the highest severity of the compiler's diagnostics differs from that
/// of gather's findings, in the order of the files' names and lines. The files are compared without
/// regard to case.
std::vector<SeverityDifference> severityDifferences(const std::vector<Diagnostic>& compiler,
                                                    const std::vector<Diagnostic>& gather);

}  // namespace differential
