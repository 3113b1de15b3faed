// The files of text and numbers: messages, the title and the game information.
#include "gather/text_readers.hpp"

#include <algorithm>

#include "gather/fragment_reader.hpp"

namespace gather {
namespace {

using language::ArgumentKind;
using enum ValueKind;

constexpr Property kGameInfoLines[] = {
    {.keyword = "STARTING_ROOM", .value = Reference, .refers = ArgumentKind::Room},
    {.keyword = "MAXIMUM_SCORE", .value = WholeNumber},
    {.keyword = "RESURRECTION_ROOM", .value = Reference, .refers = ArgumentKind::Room},
    {.keyword = "MAX_LIVES", .value = WholeNumber},
};

}  // namespace

void readMessage(Fragment& fragment, std::string_view bytes) {
    FragmentReader reader(fragment, bytes, "message");
    if (reader.empty()) return reader.warning(0, "the file is empty: it gives the game nothing");
    reader.readHeader("MESSAGE ");
    for (; !reader.atEnd(); reader.advance()) {
        if (sameWord(trimmed(reader.current().text), "END_MESSAGE")) {
            reader.advance();
            return reader.readTrailingLines("END_MESSAGE");
        }
    }
    reader.error(reader.lastLine(), "the message is not closed with END_MESSAGE: the file ends first");
}

void readTitle(Fragment& fragment, std::string_view bytes) {
    // Any lines make a title, none included.
    FragmentReader reader(fragment, bytes, "title");
}

void readGameInfo(Fragment& fragment, std::string_view bytes) {
    FragmentReader reader(fragment, bytes, "game information");
    int closedAt = 0;
    const auto found = reader.readBody(kGameInfoLines, "", closedAt);
    for (const Property& line : kGameInfoLines) {
        const auto isThisLine = [&](const FoundProperty& property) {
            return property.keyword == line.keyword;
        };
        const auto first = std::ranges::find_if(found, isThisLine);
        if (first == found.end()) {
            reader.warning(0,
                           "there is no " + std::string(line.keyword) + " line: run the finisher to its end");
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
