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
    {.keyword = "SIZE", .value = WholeNumber, .question = "Now enter the size of the noun."},
    {.keyword = "WEIGHT", .value = WholeNumber, .question = "Enter the weight of the noun."},
    {.keyword = "LOCATION",
     .value = Reference,
     .refers = ArgumentKind::Location,
     .question = "In which room is it located? (1-199)."},
    {.keyword = "UNMOVABLE"},
    {.keyword = "CLOSABLE"},
    {.keyword = "CLOSED"},
    {.keyword = "LOCKABLE"},
    {.keyword = "LOCKED"},
    {.keyword = "KEY",
     .value = Reference,
     .refers = ArgumentKind::Noun,
     .question = "What is the number of the noun which can open it."},
    {.keyword = "EDIBLE"},
    {.keyword = "DRINKABLE"},
    {.keyword = "POISONOUS"},
    {.keyword = "PUSHABLE"},
    {.keyword = "PLAYABLE"},
    {.keyword = "PULLABLE"},
    {.keyword = "TURNABLE"},
    {.keyword = "IS_LIGHT"},
    {.keyword = "ON"},
    {.keyword = "POINTS", .value = WholeNumber, .question = "How many points is it worth?"},
    {.keyword = "GAME_WIN"},
    {.keyword = "CAN_SHOOT"},
    {.keyword = "NUM_SHOTS", .value = WholeNumber, .question = "How many bullets do you have?"},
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

/// A property that the game shows only through a description block, and the block that it alone lets
/// the game show; and the noun editor's question that sets it.
struct NeedsBlock {
    std::string_view property;
    std::string_view block;
    std::string_view question;
};

constexpr NeedsBlock kPropertiesWithBlocks[] = {
    {.property = "PUSHABLE", .block = "PUSH_DESCR", .question = "Can you push it? (y/n)."},
    {.property = "PULLABLE", .block = "PULL_DESCR", .question = "Can you pull it? (y/n)."},
    {.property = "PLAYABLE", .block = "PLAY_DESCR", .question = "Can you play it? (y/n)."},
    {.property = "TURNABLE", .block = "TURN_DESCR", .question = "Can the noun be turned? (y/n)."},
};

constexpr Property kCreatureProperties[] = {
    {.keyword = "LOCATION",
     .value = Reference,
     .refers = ArgumentKind::Location,
     .question = "In which room is the creature located?"},
    {.keyword = "WEAPON",
     .value = Reference,
     .refers = ArgumentKind::Noun,
     .question = "What noun can kill it?"},
    {.keyword = "HOSTILE"},
    {.keyword = "THRESHOLD",
     .value = WholeNumber,
     .question = "How many times can the creature be attacked un-successfully?"},
    {.keyword = "TIME_THRESH",
     .value = WholeNumber,
     .question = "What is the maximum number of turns in the same room as this creature?"},
    {.keyword = "POINTS", .value = WholeNumber, .question = "How many points?"},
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

/// A line of a noun's or creature's header: what it is, whether the compiler reads it as a keyword line
/// (cut at its comment), and the compiler's words for an object closed by that line.
struct NameLine {
    std::string_view what;
    bool processed;
    std::string_view missing;
};

constexpr NameLine kNameLines[] = {
    {.what = "name", .processed = true, .missing = "missing name, adjective and short description"},
    {.what = "adjective", .processed = true, .missing = "missing adjective and short description"},
    {.what = "one-line description", .processed = false, .missing = "missing short description"},
};

// Reads the name, adjective and one-line description, keeping the first two's words for command headers.
// Returns the line of the three that closes the object, or 0.
int readNameLines(FragmentReader& reader, Fragment& fragment, std::string_view keyword,
                  std::string_view object) {
    std::vector<std::string>* const words[] = {&fragment.names, &fragment.adjectives, nullptr};
    for (std::size_t i = 0; i < std::size(kNameLines); ++i) {
        const NameLine& line = kNameLines[i];
        const auto read = reader.readHeaderLine(line.what, line.processed,
                                                std::string(keyword) + " " + std::string(line.missing));
        if (!read) continue;
        if (read->closes) return read->line;
        if (trimmed(read->text).empty()) {
            reader.warning(read->line, "the " + std::string(object) + "'s " + std::string(line.what) +
                                           " is empty: the compiler takes the empty line for it");
        }
        if (words[i] != nullptr) addWords(read->text, *words[i]);
    }
    return 0;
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

// A PUSHABLE noun without its PUSH_DESCR has nothing to tell; a PUSH_DESCR without PUSHABLE never shows.
void checkShownProperties(FragmentReader& reader, const std::vector<FoundProperty>& properties,
                          const std::vector<FoundBlock>& blocks) {
    for (const NeedsBlock& needs : kPropertiesWithBlocks) {
        const std::string property(needs.property);
        const std::string block(needs.block);
        const FoundProperty* set = propertyOf(properties, needs.property);
        const FoundBlock* shown = blockOf(blocks, needs.block);
        if (set != nullptr && shown == nullptr) {
            reader.warning(set->line, property + " but no " + block + " block: the game has nothing to tell");
        } else if (set == nullptr && shown != nullptr) {
            reader.warning(shown->line,
                           block + " without " + property +
                               ": the game never shows it; answer y to the noun editor's question \"" +
                               std::string(needs.question) + "\"");
        }
    }
}

}  // namespace

void readNoun(Fragment& fragment, std::string_view bytes) {
    FragmentReader reader(fragment, bytes, "noun");
    if (reader.holdsNothing() || !reader.readHeader("NOUN ")) return;
    int closedAt = readNameLines(reader, fragment, "NOUN", "noun");
    const auto properties =
        closedAt == 0 ? reader.readBody(kNounProperties, "END_NOUN", closedAt) : std::vector<FoundProperty>{};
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
    if (reader.holdsNothing() || !reader.readHeader("CREATURE ")) return;
    int closedAt = readNameLines(reader, fragment, "CREATURE", "creature");
    if (closedAt == 0) reader.readBody(kCreatureProperties, "END_CREATURE", closedAt);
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
