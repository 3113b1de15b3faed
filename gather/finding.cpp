/*
 * Turns a finding into the single line that a user reads, with "file:line: severity: message" as
 * its fullest form. The whole line is escaped last, so file and program names pass through
 * printable as well as the message.
 */
#include "gather/finding.hpp"

#include "gather/shown_text.hpp"

namespace gather {
namespace {

std::string_view severityName(Severity severity) {
    switch (severity) {
        case Severity::Error:
            return "error";
        case Severity::Warning:
            return "warning";
        case Severity::Note:
            return "note";
        case Severity::None:
            break;
    }
    // Severity::None leaves the switch and ends here, so it too is printed as an error.
    return "error";
}

}  // namespace

std::string formatFinding(const Finding& finding, std::string_view program) {
    std::string text = finding.file.empty() ? std::string(program) : finding.file;
    if (finding.line > 0) text += ":" + std::to_string(finding.line);
    text += ": ";
    text += severityName(finding.severity);
    text += ": ";
    text += finding.message;
    return printable(text);
}

}  // namespace gather
