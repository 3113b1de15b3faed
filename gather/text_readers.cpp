// The files of text and numbers: messages, the title and the game information.
#include "gather/text_readers.hpp"

#include <algorithm>

#include "gather/fragment_reader.hpp"

namespace gather {
namespace {

using language::ArgumentKind;
using enum ValueKind;

// The finisher's four lines first; the options after them, which it does not write.
constexpr Property kGameInfoLines[] = {
    {.keyword = "STARTING_ROOM",
     .value = Reference,
     .refers = ArgumentKind::Room,
     .question = "In which room does your game start?"},
    {.keyword = "MAXIMUM_SCORE",
     .value = WholeNumber,
     .question = "What is the maximum score available in the game?"},
    {.keyword = "RESURRECTION_ROOM",
     .value = Reference,
     .refers = ArgumentKind::Room,
     .question = "When the player dies what is the number of the room in which he/she is placed?"},
    {.keyword = "MAX_LIVES", .value = WholeNumber, .question = "How many lives does the player have?"},
    {.keyword = "SCORE_OPTION", .value = WholeNumber, .largest = 8},
    {.keyword = "STATUS_OPTION", .value = WholeNumber, .largest = 5},
};
// Tied to the order of the table: entries 0 to 3 are warned about when missing, entries 4 and 5
// are not. A line added among the first four must raise this count.
constexpr std::size_t kFinisherLines = 4;

}  // namespace

void readMessage(Fragment& fragment, std::string_view bytes) {
    FragmentReader reader(fragment, bytes, "message");
    // Nothing more is read or reported here once the file is empty or its header fails.
    if (reader.holdsNothing() || !reader.readHeader("MESSAGE ")) return;
    // An unclosed message is reported at the last line, and the return keeps readTrailingLines
    // from running, as there is no END_MESSAGE for lines to trail.
    if (!reader.readText("MESSAGE", "END_MESSAGE")) {
        return reader.error(reader.lastLine(),
                            "the message is not closed with END_MESSAGE" + reader.readsOn());
    }
    reader.readTrailingLines("END_MESSAGE");
}

void readTitle(Fragment& fragment, std::string_view bytes) {
    // Any lines make a title, none included; but a directive is no line of it.
    FragmentReader reader(fragment, bytes, "title");
    // The loop goes on after a report, so each directive in the title gets its own finding.
    for (; !reader.atEnd(); reader.advance()) {
        if (reader.atDirective()) reader.reportDirectiveInText();
    }
}

void readGameInfo(Fragment& fragment, std::string_view bytes) {
    FragmentReader reader(fragment, bytes, "game information");
    int closedAt = 0;
    const auto found = reader.readBody(kGameInfoLines, "", closedAt);
    // Goes by the table, not by the file, so these warnings come in table order wherever the lines
    // stand.
    for (std::size_t i = 0; i < std::size(kGameInfoLines); ++i) {
        const Property& line = kGameInfoLines[i];
        const auto isThisLine = [&](const FoundProperty& property) {
            return property.keyword == line.keyword;
        };
        const auto first = std::ranges::find_if(found, isThisLine);
        if (first == found.end()) {
            if (i < kFinisherLines) {
                reader.warning(
                    0, "there is no " + std::string(line.keyword) + " line: run the finisher to its end");
            }
            // Leaves before the search for a second line, which starts at first + 1 and so needs a
            // first one.
            continue;
        }
        const auto second = std::find_if(first + 1, found.end(), isThisLine);
        if (second != found.end()) {
            reader.warning(second->line, "a second " + std::string(line.keyword) +
                                             " line: the first is at line " + std::to_string(first->line));
        }
    }
}

}  // namespace gather
