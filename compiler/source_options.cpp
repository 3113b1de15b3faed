// The #options directive: the settings of how the compiler reads the source that follows.
#include <algorithm>

#include "compiler/source_stream.hpp"
#include "language/words.hpp"

namespace compiler {
namespace {

/// What follows an option's name.
enum class Takes : std::uint8_t { Nothing, Delimiters, Character };

struct SourceOption {
    std::string_view name;
    Takes takes = Takes::Nothing;
    std::string_view given = {};  ///< its setting when the source does not change it
};

// clang-format off
constexpr SourceOption kSourceOptions[] = {
    {"labels", Takes::Delimiters, "[]"}, {"labeldelimiters", Takes::Delimiters, "[]"},
    {"messages", Takes::Delimiters, "\"\""}, {"messagedelimiters", Takes::Delimiters, "\"\""},
    {"dictspace", Takes::Character},
    {"whitespace"}, {"warn_extratext"}, {"assume_any"}, {"warnings"}, {"warn_number"},
};
// clang-format on

// The characters that may stand before an option's name: set, clear, toggle, save, restore, print.
constexpr std::string_view kPrefixes = "+-/:=;";

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

}  // namespace

void readSourceOptions(std::string_view text, Place place, Diagnostics& diagnostics) {
    std::size_t at = 0;
    while (at < text.size()) {
        if (!isLetter(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && isLetter(text[end])) ++end;
        const std::string_view word = text.substr(at, end - at);
        at = end;
        const auto option = std::ranges::find_if(
            kSourceOptions, [&](const SourceOption& known) { return language::sameWord(known.name, word); });
        if (option == std::end(kSourceOptions)) {
            diagnostics.warning(place, "Invalid option '" + std::string(word) + "' in #OPTIONS.");
            continue;
        }
        if (option->takes == Takes::Nothing) continue;
        while (at < text.size() && text[at] == ' ') ++at;
        if (at >= text.size()) return diagnostics.error(place, "Invalid delimiter in #OPTIONS.");
        // A word after DICTSPACE is no character of its: it is read as the next option.
        if (option->takes == Takes::Character && text[at] != '_' && isLetter(text[at])) continue;
        std::string delimiters(2, text[at++]);
        if (option->takes == Takes::Delimiters && at < text.size() && text[at] != ' ' && !isLetter(text[at]))
            delimiters[1] = text[at++];
        if (option->takes == Takes::Character) delimiters.resize(1);
        if (delimiters != option->given) {
            diagnostics.error(place, "#OPTIONS " + std::string(word) + " " + delimiters +
                                         ": this compiler reads the source only with the usual delimiters "
                                         "and blanks");
        }
    }
}

}  // namespace compiler
