// The rooms, nouns and creatures of the second pass: each section's lines into its record.
#include <algorithm>
#include <span>
#include <type_traits>

#include "compiler/game.hpp"
#include "language/source_reading.hpp"
#include "language/words.hpp"

namespace compiler {
namespace {

/// What a keyword line does to its object's record.
enum class Effect : std::uint8_t {
    Number,        ///< the number after the keyword, of the keyword's types, into the field
    Set,           ///< the field becomes `value`
    Exit,          ///< the number after the keyword, an exit, into exit `value`
    Position,      ///< the text after the keyword, a static string
    Ignore,        ///< read in the first pass, or read over
    Gender,        ///< the word after GENDER
    Global,        ///< the noun is everywhere, and cannot be moved
    Class,         ///< the number after the keyword, the object's class
    Flags,         ///< the room's flags, numbers 1 to 64
    RoomSynonyms,  ///< a verb word, then the words that stand for it in this room
    AutoExec,      ///< the verb that runs when the player comes in
};

// A row of a keyword table. The defaults suit the commonest row, a flag that the keyword turns on:
// a row with just a keyword and a field sets that field to 1.
template <class Field>
struct Keyword {
    std::string_view keyword;
    Effect effect = Effect::Set;
    Field field = {};
    // Read for the Number and Class effects. Exit rows leave it empty, as applyToRoom passes the
    // exit type itself.
    language::OperandTypes types = 0;
    // What Set stores, or for Exit the index of the exit within the room's list, 0 to 12.
    int value = 1;
};

namespace operand = language::operand;
// Plain numbers are stored as given, since Values has no range for them.
constexpr language::OperandTypes kPlain = operand::Number;
// Rooms are among the kinds, so a location out of range is replaced by the first room. For the
// narrower set below it would be the first noun.
constexpr language::OperandTypes kLocation =
    operand::Room | operand::Noun | operand::Creature | operand::Nothing | operand::Player | operand::Worn;
constexpr language::OperandTypes kThingOrNothing = operand::Noun | operand::Creature | operand::Nothing;

using R = RoomField;
using N = NounField;
using C = CreatureField;
using enum Effect;

// clang-format off
constexpr Keyword<RoomField> kRoomKeywords[] = {
    {.keyword = "NORTH", .effect = Exit, .field = R::Exits, .value = 0},
    {.keyword = "SOUTH", .effect = Exit, .field = R::Exits, .value = 1},
    {.keyword = "EAST", .effect = Exit, .field = R::Exits, .value = 2},
    {.keyword = "WEST", .effect = Exit, .field = R::Exits, .value = 3},
    {.keyword = "NORTHEAST", .effect = Exit, .field = R::Exits, .value = 4},
    {.keyword = "NORTHWEST", .effect = Exit, .field = R::Exits, .value = 5},
    {.keyword = "SOUTHEAST", .effect = Exit, .field = R::Exits, .value = 6},
    {.keyword = "SOUTHWEST", .effect = Exit, .field = R::Exits, .value = 7},
    {.keyword = "UP", .effect = Exit, .field = R::Exits, .value = 8},
    {.keyword = "DOWN", .effect = Exit, .field = R::Exits, .value = 9},
    {.keyword = "ENTER", .effect = Exit, .field = R::Exits, .value = 10},
    {.keyword = "EXIT", .effect = Exit, .field = R::Exits, .value = 11},
    {.keyword = "SPECIAL", .effect = Exit, .field = R::Exits, .value = 12},
    {.keyword = "KEY", .effect = Number, .field = R::Key, .types = kThingOrNothing},
    {.keyword = "LIGHT", .effect = Number, .field = R::Light, .types = kThingOrNothing | operand::Player},
    {.keyword = "POINTS", .effect = Number, .field = R::Points, .types = kPlain},
    {.keyword = "GAME_WIN", .field = R::Win},
    {.keyword = "GAME_END", .field = R::End},
    {.keyword = "ROOM_SYNONYMS", .effect = RoomSynonyms},
    {.keyword = "AUTOEXEC", .effect = AutoExec, .field = R::AutoVerb},
    {.keyword = "CLASS", .effect = Class, .field = R::Class, .types = operand::Room | operand::Nothing},
    {.keyword = "FLAGS", .effect = Flags},
};

// Opposite keywords such as PLURAL and SINGULAR write the same bit, so the later line of a section
// decides. The synonym keywords have rows although they do nothing here, because readBody reports
// a keyword that it does not find.
constexpr Keyword<NounField> kNounKeywords[] = {
    {.keyword = "SIZE", .effect = Number, .field = N::Size, .types = kPlain},
    {.keyword = "WEIGHT", .effect = Number, .field = N::Weight, .types = kPlain},
    {.keyword = "POINTS", .effect = Number, .field = N::Points, .types = kPlain},
    {.keyword = "NUM_SHOTS", .effect = Number, .field = N::NumShots, .types = kPlain},
    {.keyword = "LOCATION", .effect = Number, .field = N::Location, .types = kLocation},
    {.keyword = "KEY", .effect = Number, .field = N::Key, .types = kThingOrNothing},
    {.keyword = "POSITION", .effect = Position, .field = N::Position},
    {.keyword = "NOUN_SYNONYMS", .effect = Ignore},
    {.keyword = "NOUN_SYNONYM", .effect = Ignore},
    {.keyword = "CREATURE_SYNONYMS", .effect = Ignore},
    {.keyword = "CREATURE_SYNONYM", .effect = Ignore},
    {.keyword = "PLURAL", .field = N::Plural},
    {.keyword = "SINGULAR", .field = N::Plural, .value = 0},
    {.keyword = "PUSHABLE", .field = N::Pushable},
    {.keyword = "PULLABLE", .field = N::Pullable},
    {.keyword = "TURNABLE", .field = N::Turnable},
    {.keyword = "PLAYABLE", .field = N::Playable},
    {.keyword = "READABLE", .field = N::Readable},
    {.keyword = "ON", .field = N::On},
    {.keyword = "CLOSABLE", .field = N::Closable},
    {.keyword = "CLOSED", .field = N::Open, .value = 0},
    {.keyword = "LOCKABLE", .field = N::Lockable},
    {.keyword = "LOCKED", .field = N::Locked},
    {.keyword = "EDIBLE", .field = N::Edible},
    {.keyword = "WEARABLE", .field = N::Wearable},
    {.keyword = "DRINKABLE", .field = N::Drinkable},
    {.keyword = "POISONOUS", .field = N::Poisonous},
    {.keyword = "UNMOVABLE", .field = N::Movable, .value = 0},
    {.keyword = "IS_LIGHT", .field = N::Light},
    {.keyword = "CAN_SHOOT", .field = N::Shootable},
    {.keyword = "GAME_WIN", .field = N::Win},
    {.keyword = "GLOBAL", .effect = Global, .field = N::Global},
    {.keyword = "NOT_GLOBAL", .field = N::Global, .value = 0},
    {.keyword = "CLASS", .effect = Class, .field = N::Class, .types = kThingOrNothing},
};

// The rows that set the gender serve twice: as keywords of their own, and as the words that
// genderOf accepts after GENDER. A row added for one use is therefore added for both.
constexpr Keyword<CreatureField> kCreatureKeywords[] = {
    {.keyword = "LOCATION", .effect = Number, .field = C::Location, .types = kLocation},
    {.keyword = "WEAPON", .effect = Number, .field = C::Weapon, .types = operand::Noun | operand::Nothing},
    {.keyword = "POINTS", .effect = Number, .field = C::Points, .types = kPlain},
    {.keyword = "THRESHOLD", .effect = Number, .field = C::Threshold, .types = kPlain},
    {.keyword = "TIME_THRESH", .effect = Number, .field = C::TimeThreshold, .types = kPlain},
    {.keyword = "HOSTILE", .field = C::Hostile},
    {.keyword = "GROUPMEMBER", .field = C::GroupMember},
    {.keyword = "MALE", .field = C::Gender, .value = 2},
    {.keyword = "MAN", .field = C::Gender, .value = 2},
    {.keyword = "FEMALE", .field = C::Gender, .value = 1},
    {.keyword = "WOMAN", .field = C::Gender, .value = 1},
    {.keyword = "THING", .field = C::Gender, .value = 0},
    {.keyword = "GENDER", .effect = Gender, .field = C::Gender},
    {.keyword = "NOUN_SYNONYMS", .effect = Ignore},
    {.keyword = "NOUN_SYNONYM", .effect = Ignore},
    {.keyword = "CREATURE_SYNONYMS", .effect = Ignore},
    {.keyword = "CREATURE_SYNONYM", .effect = Ignore},
    {.keyword = "CLASS", .effect = Class, .field = C::Class, .types = kThingOrNothing},
};
// clang-format on

constexpr int kFlagNounBits = 32;
// Numbers 1 to 32 go to one 4-byte field of the room and 33 to 64 to another.
constexpr int kRoomFlagsAndPictures = 64;

/// One keyword line of an object's section, as the second pass reads it.
struct BodyLine {
    // Kept next to the parsed text so that a problem found later can be reported at its line.
    std::size_t line;
    KeywordLine read;
};

// The value stored for the number after a keyword, counted in the signature; nothing after a problem.
std::optional<std::int64_t> keywordNumber(Compiling& compiling, const BodyLine& body,
                                          language::OperandTypes types) {
    const auto number = numberAfterKeyword(compiling, body.line, body.read.rest);
    // Stops before the value is taken, so a line without a usable number changes neither the
    // signature nor the counts, and the caller leaves the field as it was.
    if (!number) return std::nullopt;
    return compiling.values->take(*number, types);
}

std::optional<int> genderOf(std::string_view word) {
    for (const Keyword<CreatureField>& keyword : kCreatureKeywords) {
        // The test for Set leaves out the GENDER row itself, which has the same field but whose
        // value of 1 is just the default.
        if (keyword.field == C::Gender && keyword.effect == Set &&
            language::sameWord(keyword.keyword, word)) {
            return keyword.value;
        }
    }
    return std::nullopt;
}

void readRoomSynonyms(Compiling& compiling, Room& room, const BodyLine& body) {
    language::Dictionary& dictionary = compiling.game.vocabulary.dictionary();
    const std::string words = language::lowerCase(body.read.rest);
    const auto split = language::wordsOf(words);
    // The empty test must come first, as split[0] needs a word. Both tests come before the first
    // word is entered, so a rejected line adds nothing to the dictionary and leaves the room
    // alone.
    if (split.empty() || !dictionary.verbOf(split[0])) {
        return compiling.problem(body.line, "Invalid initial verb in ROOM_SYNONYM");
    }
    room.set(R::SynonymVerb, dictionary.enter(split[0]));
    std::vector<int> list;
    // The verb is skipped, as it has its own field. A line with the verb alone gives an empty
    // list.
    for (const std::string_view word : std::span(split).subspan(1)) list.push_back(dictionary.enter(word));
    room.set(R::Synonyms, compiling.game.vocabulary.addList(list));
}

void readFlags(Compiling& compiling, Room& room, const BodyLine& body) {
    // One line may hold several flags: each search starts where the number before it ended, until
    // no further number is found.
    for (auto number = language::readNumberRun(body.read.rest); number;
         number = language::readNumberRun(body.read.rest, number->end)) {
        // A number outside 1 to 64 counts as 0, which leaves the signature's sum as it is and sets
        // no bit.
        const std::int64_t flag =
            number->value >= 1 && number->value <= kRoomFlagsAndPictures ? number->value : 0;
        compiling.values->addToSignature(flag);
        if (flag == 0) continue;
        const bool noun = flag - 1 < kFlagNounBits;
        const RoomField field = noun ? R::FlagNounBits : R::PixBits;
        // Flag 32 gives bit 31 of the first field, and flag 33 gives 33 - 1 - 32 = 0, the lowest
        // bit of the second.
        const std::int64_t bit = noun ? flag - 1 : flag - 1 - kFlagNounBits;
        // The old bits are read back and kept, so several FLAGS lines add up. Once bit 31 is set
        // the field reads as negative, but this does no harm: the sign fills only the upper half
        // of the 64 bits, and writing keeps the low 4 bytes.
        room.set(field, room.get(field) | (std::int64_t{1} << bit));
    }
}

// The effects that rooms alone have.
bool applyToRoom(Compiling& compiling, Room& room, const Keyword<RoomField>& keyword, const BodyLine& body) {
    // True means that the line is dealt with, and false that apply has to handle it. An exit line
    // without a usable number still gives true, as apply has nothing to do for it.
    switch (keyword.effect) {
        case RoomSynonyms:
            readRoomSynonyms(compiling, room, body);
            return true;
        case AutoExec:
            // Everything after the keyword, without the blanks around it, is entered as one word.
            room.set(R::AutoVerb,
                     compiling.game.vocabulary.dictionary().enter(language::trimmed(body.read.rest)));
            return true;
        case Flags:
            readFlags(compiling, room, body);
            return true;
        case Exit:
            // The number is checked as an exit, a room or a message above 1000, and the row's
            // value picks the slot: SOUTH has 1, which is bytes 44 and 45 of the room.
            if (const auto exit = keywordNumber(compiling, body, operand::Exit))
                room.set(R::Exits, *exit, keyword.value);
            return true;
        default:
            return false;
    }
}

// Carries out the effects that do not depend on room data. It is compiled once for each kind of
// record, so a field of one kind can be named only behind a compile-time test.
template <class Field>
void apply(Compiling& compiling, Record<Field>& record, const Keyword<Field>& keyword, const BodyLine& body) {
    switch (keyword.effect) {
        case Number:
            if (const auto value = keywordNumber(compiling, body, keyword.types)) {
                record.set(keyword.field, *value);
                // Rooms, nouns and creatures all add to the same running total. It takes the
                // stored value, so it agrees with what the record holds.
                if (keyword.keyword == "POINTS") compiling.points += *value;
            }
            break;
        case Set:
            record.set(keyword.field, keyword.value);
            break;
        case Position:
            // The record holds only where the text begins; the text itself goes into the game's
            // static strings.
            record.set(keyword.field, compiling.game.strings.add(body.read.rest));
            break;
        case Class:
            if (const auto value = keywordNumber(compiling, body, keyword.types)) {
                // A class of 1 is stored as 0. The signature has already counted the 1 by then,
                // since keywordNumber adds the value before this change.
                record.set(keyword.field, *value == 1 ? 0 : *value);
            }
            break;
        case Global:
            // The names N::Global and N::Movable fit only a noun's record, so without the
            // compile-time test the versions for rooms and creatures would not compile.
            if constexpr (std::is_same_v<Field, NounField>) {
                record.set(N::Global, 1);
                record.set(N::Movable, 0);
            }
            break;
        case Gender:
            // The rest of the line is looked up as a word. If it is none of the known ones, the
            // field keeps its value and the line is reported.
            if (const auto gender = genderOf(body.read.rest)) {
                record.set(keyword.field, *gender);
            } else {
                compiling.problem(body.line,
                                  "GENDER " + body.read.rest + ": the compiler's gender for it is not known");
            }
            break;
        // Ignored keywords end here. The effects of rooms never do, because applyToRoom has taken
        // them before.
        default:
            break;
    }
}

// Runs through the keyword lines from a given line on, finds each keyword's row and applies it to
// the record. Lines take effect in source order, so of two that set the same field the later one
// wins.
template <class Field>
void readBody(Compiling& compiling, Record<Field>& record, std::span<const Keyword<Field>> keywords,
              const Directive& section, std::size_t from) {
    for (const auto& [line, text] : keywordLines(compiling, section, from)) {
        const BodyLine body{.line = line, .read = keywordLine(text)};
        // The spelling is compared exactly, so the keyword from keywordLine has to be in the
        // capitals that the tables use.
        const auto keyword =
            std::ranges::find(keywords, std::string_view(body.read.keyword), &Keyword<Field>::keyword);
        if (keyword == keywords.end()) {
            // An unknown keyword is reported and passed over, so that the lines after it are still
            // read.
            compiling.problem(line, body.read.keyword + " in a " + language::lowerCase(section.keyword) +
                                        ": what the compiler makes of it is not known");
            continue;
        }
        // The test is made at compile time because applyToRoom takes a Room, which the records of
        // nouns and creatures are not.
        if constexpr (std::is_same_v<Field, RoomField>) {
            if (applyToRoom(compiling, record, *keyword, body)) continue;
        }
        apply(compiling, record, *keyword, body);
    }
}

// Works for nouns and creatures because both enums use these four names. Rooms cannot pass through
// here: their enum has no adjective.
template <class Field>
void setWords(Record<Field>& record, const ObjectWords& words) {
    record.set(Field::Name, words.name);
    record.set(Field::Adjective, words.adjective);
    record.set(Field::Synonyms, words.synonyms);
    record.set(Field::HasSynonyms, words.hasSynonyms ? 1 : 0);
}

void readRoom(Compiling& compiling, const Directive& section, int number) {
    // Object numbers start at the first room, not at 0: with a first room of 2, room 5 is at index
    // 3. The number must lie in the range that the vector was sized for.
    Room& room = compiling.game.rooms[static_cast<std::size_t>(number - compiling.ranges.firstRoom)];
    // Done before the name is looked for, so a room whose section is empty still counts as used.
    room.set(R::Unused, 0);
    const std::size_t name = section.line + 1;
    // The end is one past the section's last line, so a section of the directive alone stops here.
    if (name >= section.end) return compiling.problem(section.line, "Empty room description");
    room.set(R::Name, compiling.game.strings.add(compiling.text(name)));
    // Starts after the name, which would otherwise be looked up as a keyword. The template
    // argument is spelled out because the compiler cannot deduce it from an array passed where a
    // span is expected.
    readBody<RoomField>(compiling, room, kRoomKeywords, section, name + 1);
}

template <class Field>
void readThing(Compiling& compiling, const Directive& section, Record<Field>& record, int number,
               std::span<const Keyword<Field>> keywords) {
    const auto lines = thingLines(compiling, section);
    // Leaves the whole record as it was when the section lacks the lines that a thing needs.
    if (!lines) return;
    // The words are looked up by the object's own number, not by its index in the vector. They
    // must have been gathered before this pass, as the section's synonym lines are ignored here.
    setWords(record, compiling.objectWords[number]);
    record.set(Field::Short, compiling.game.strings.add(compiling.text(lines->shortDescription)));
    readBody(compiling, record, keywords, section, lines->body);
}

}  // namespace

// Reads the number from the section's first line, then hands the section to the reader for its
// kind. The object ranges, the words and the vectors of records must be ready, since the number is
// turned straight into an index.
void readObject(Compiling& compiling, const Directive& section) {
    const auto read = numberAfterKeyword(
        compiling, section.line, keywordLine(language::processedLine(compiling.text(section.line))).rest);
    if (!read) return;
    const auto number = static_cast<int>(*read);
    const ObjectRanges& ranges = compiling.ranges;
    // Added directly and not through take: this number says which object is meant, so it is never
    // replaced by another.
    compiling.values->addToSignature(number);
    if (section.keyword == "ROOM") return readRoom(compiling, section, number);
    if (section.keyword == "NOUN") {
        return readThing<NounField>(compiling, section,
                                    compiling.game.nouns[static_cast<std::size_t>(number - ranges.firstNoun)],
                                    number, kNounKeywords);
    }
    // Whatever is neither ROOM nor NOUN is read as a creature, so the caller must pass sections of
    // these three kinds only.
    readThing<CreatureField>(
        compiling, section, compiling.game.creatures[static_cast<std::size_t>(number - ranges.firstCreature)],
        number, kCreatureKeywords);
}

}  // namespace compiler
