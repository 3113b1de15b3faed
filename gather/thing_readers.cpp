// Nouns and creatures: a header of number, name, adjective and one-line description, a body of keyword
// lines, and description blocks.
#include "gather/thing_readers.hpp"

#include <algorithm>

#include "gather/fragment_reader.hpp"

namespace gather {
namespace {

using language::ArgumentKind;
using enum ValueKind;

// The lines the noun editor writes, and READABLE, which it does not ask for but a READ description needs
// (gather adds it to GAME.DAT where it is missing).
constexpr Property kNounProperties[] = {
    {.keyword = "SIZE", .value = WholeNumber},
    {.keyword = "WEIGHT", .value = WholeNumber},
    {.keyword = "LOCATION", .value = Reference, .refers = ArgumentKind::Location},
    {.keyword = "UNMOVABLE"},
    {.keyword = "CLOSABLE"},
    {.keyword = "CLOSED"},
    {.keyword = "LOCKABLE"},
    {.keyword = "LOCKED"},
    {.keyword = "KEY", .value = Reference, .refers = ArgumentKind::Noun},
    {.keyword = "EDIBLE"},
    {.keyword = "DRINKABLE"},
    {.keyword = "POISONOUS"},
    {.keyword = "PUSHABLE"},
    {.keyword = "PLAYABLE"},
    {.keyword = "PULLABLE"},
    {.keyword = "TURNABLE"},
    {.keyword = "IS_LIGHT"},
    {.keyword = "ON"},
    {.keyword = "POINTS", .value = WholeNumber},
    {.keyword = "GAME_WIN"},
    {.keyword = "CAN_SHOOT"},
    {.keyword = "NUM_SHOTS", .value = WholeNumber},
    {.keyword = "WEARABLE"},
    {.keyword = "POSITION", .value = Text},
    {.keyword = "SINGULAR"},
    {.keyword = "PLURAL"},
    {.keyword = "READABLE"},
};

constexpr BlockKind kNounBlocks[] = {
    {.opening = "PLAY_DESCR", .closing = "END_PLAY_DESCR"},
    {.opening = "TEXT", .closing = "END_TEXT"},
    {.opening = "PUSH_DESCR", .closing = "END_PUSH_DESCR"},
    {.opening = "PULL_DESCR", .closing = "END_PULL_DESCR"},
    {.opening = "TURN_DESCR", .closing = "END_TURN_DESCR"},
    {.opening = "NOUN_DESCR", .closing = "END_NOUN_DESCR"},
};

/// A property that the game shows only through a description block.
struct NeedsBlock {
    std::string_view property;
    std::string_view block;
};

constexpr NeedsBlock kPropertiesWithBlocks[] = {
    {.property = "PUSHABLE", .block = "PUSH_DESCR"},
    {.property = "PULLABLE", .block = "PULL_DESCR"},
    {.property = "PLAYABLE", .block = "PLAY_DESCR"},
    {.property = "TURNABLE", .block = "TURN_DESCR"},
};

constexpr Property kCreatureProperties[] = {
    {.keyword = "LOCATION", .value = Reference, .refers = ArgumentKind::Location},
    {.keyword = "WEAPON", .value = Reference, .refers = ArgumentKind::Noun},
    {.keyword = "HOSTILE"},
    {.keyword = "THRESHOLD", .value = WholeNumber},
    {.keyword = "TIME_THRESH", .value = WholeNumber},
    {.keyword = "POINTS", .value = WholeNumber},
    {.keyword = "GROUPMEMBER"},
    {.keyword = "MALE"},
    {.keyword = "FEMALE"},
    {.keyword = "CREATURE_SYNONYMS", .value = Text},
};

constexpr BlockKind kCreatureBlocks[] = {
    {.opening = "CREATURE_DESCR", .closing = "END_CREATURE_DESCR"},
};

void addWords(std::string_view text, std::vector<std::string>& words) {
    for (const std::string_view word : wordsOf(text)) words.push_back(lowerCase(word));
}

// Reads the name, adjective and one-line description, keeping the first two's words for command headers.
void readNameLines(FragmentReader& reader, Fragment& fragment) {
    addWords(reader.readHeaderLine("name"), fragment.names);
    addWords(reader.readHeaderLine("adjective"), fragment.adjectives);
    reader.readHeaderLine("one-line description");
}

const FoundBlock* blockOf(const std::vector<FoundBlock>& blocks, std::string_view opening) {
    const auto found = std::ranges::find(blocks, opening, &FoundBlock::opening);
    return found == blocks.end() ? nullptr : &*found;
}

const FoundProperty* propertyOf(const std::vector<FoundProperty>& properties, std::string_view keyword) {
    const auto found = std::ranges::find(properties, keyword, &FoundProperty::keyword);
    return found == properties.end() ? nullptr : &*found;
}

// A READ description shows in play only on a READABLE noun, which the noun editor never asks for: GAME.DAT
// gets the line before the noun's END_NOUN at `closedAt`.
void makeReadable(FragmentReader& reader, Fragment& fragment, const std::vector<FoundProperty>& properties,
                  const std::vector<FoundBlock>& blocks, int closedAt) {
    const FoundBlock* text = blockOf(blocks, "TEXT");
    if (text == nullptr || propertyOf(properties, "READABLE") != nullptr) return;
    fragment.readableBefore = closedAt;
    reader.note(
        text->line,
        "a READ description (TEXT) without READABLE: GAME.DAT gets READABLE before this noun's END_NOUN, so "
        "that the game shows it");
}

void checkShownProperties(FragmentReader& reader, const std::vector<FoundProperty>& properties,
                          const std::vector<FoundBlock>& blocks) {
    for (const NeedsBlock& needs : kPropertiesWithBlocks) {
        const FoundProperty* property = propertyOf(properties, needs.property);
        if (property != nullptr && blockOf(blocks, needs.block) == nullptr) {
            reader.warning(property->line, std::string(needs.property) + " but no " +
                                               std::string(needs.block) +
                                               " block: the game has nothing to tell");
        }
    }
}

}  // namespace

void readNoun(Fragment& fragment, std::string_view bytes) {
    FragmentReader reader(fragment, bytes, "noun");
    if (reader.empty()) return reader.warning(0, "the file is empty: it gives the game nothing");
    reader.readHeader("NOUN ");
    readNameLines(reader, fragment);
    int closedAt = 0;
    const auto properties = reader.readBody(kNounProperties, "END_NOUN", closedAt);
    if (closedAt == 0) return;
    const auto blocks = reader.readBlocks(kNounBlocks, "END_NOUN", closedAt);
    const FoundBlock* description = blockOf(blocks, "NOUN_DESCR");
    if (description == nullptr) {
        reader.warning(reader.lastLine(), "the noun has no NOUN_DESCR block: the file ends first");
    }
    makeReadable(reader, fragment, properties, blocks, closedAt);
    checkShownProperties(reader, properties, blocks);
}

void readCreature(Fragment& fragment, std::string_view bytes) {
    FragmentReader reader(fragment, bytes, "creature");
    if (reader.empty()) return reader.warning(0, "the file is empty: it gives the game nothing");
    reader.readHeader("CREATURE ");
    readNameLines(reader, fragment);
    int closedAt = 0;
    reader.readBody(kCreatureProperties, "END_CREATURE", closedAt);
    for (const BodyLine& line : fragment.body) {
        if (line.keyword == "CREATURE_SYNONYMS") addWords(line.value, fragment.names);
    }
    if (closedAt == 0) return;
    const auto blocks = reader.readBlocks(kCreatureBlocks, "END_CREATURE", closedAt);
    if (blocks.empty()) {
        reader.warning(reader.lastLine(), "the creature has no CREATURE_DESCR block: the file ends first");
    }
}

}  // namespace gather
