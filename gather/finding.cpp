#include "gather/finding.hpp"

#include "gather/source_text.hpp"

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
    return "error";
}

std::string withControlsEscaped(std::string_view text) {
    constexpr char kDigits[] = "0123456789abcdef";
    std::string shown;
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code >= 0x20 && code != 0x7f) {
            shown += c;
            continue;
        }
        shown += "\\x";
        shown += kDigits[code >> 4];
        shown += kDigits[code & 0xf];
    }
    return shown;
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
