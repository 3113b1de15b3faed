// The compiler's second pass: every object, description, message and command, and the game header.
#include <algorithm>
#include <set>

#include "compiler/game.hpp"
#include "language/source_reading.hpp"
#include "language/verbs.hpp"
#include "language/words.hpp"

namespace compiler {
namespace {

namespace operand = language::operand;

/// The kind of object whose record a description belongs to.
enum class Owner : std::uint8_t { Room, Noun, Creature };

// The field is a plain int because the three field enums are distinct types. setText casts it back
// by owner, so a row that pairs an owner with another owner's field would compile and write to the
// wrong field.
struct DescriptionKind {
    std::string_view keyword;
    Owner owner;
    int field;  ///< the record's field, of RoomField, NounField or CreatureField
};

// clang-format off
constexpr DescriptionKind kDescriptions[] = {
    {"ROOM_DESCR", Owner::Room, static_cast<int>(RoomField::Description)},
    {"HELP", Owner::Room, static_cast<int>(RoomField::Help)},
    {"SPECIAL", Owner::Room, static_cast<int>(RoomField::Special)},
    {"NOUN_DESCR", Owner::Noun, static_cast<int>(NounField::Description)},
    {"TEXT", Owner::Noun, static_cast<int>(NounField::Text)},
    {"PUSH_DESCR", Owner::Noun, static_cast<int>(NounField::Push)},
    {"PULL_DESCR", Owner::Noun, static_cast<int>(NounField::Pull)},
    {"TURN_DESCR", Owner::Noun, static_cast<int>(NounField::Turn)},
    {"PLAY_DESCR", Owner::Noun, static_cast<int>(NounField::Play)},
    {"CREATURE_DESCR", Owner::Creature, static_cast<int>(CreatureField::Description)},
    {"TALK", Owner::Creature, static_cast<int>(CreatureField::Talk)},
    {"ASK", Owner::Creature, static_cast<int>(CreatureField::Ask)},
};
// clang-format on

/// A line of game.inf's kind: its keyword and the header field its number goes to.
struct GameLine {
    std::string_view keyword;
    HeaderField field;
    language::OperandTypes types;
};

// readLine looks a keyword up here and takes its number with the row's operand types, so a further
// header line with one number needs just a row.
constexpr GameLine kGameLines[] = {
    {"STARTING_ROOM", HeaderField::StartRoom, operand::Room},
    {"RESURRECTION_ROOM", HeaderField::ResurrectionRoom, operand::Room},
    {"TREASURE_ROOM", HeaderField::TreasureRoom, operand::Room},
    {"MAX_LIVES", HeaderField::MaxLives, operand::Number},
    {"MAXIMUM_SCORE", HeaderField::MaxScore, operand::Number},
};

// Directives of AGT that change the game in ways not known here.
constexpr std::string_view kUnknownDirectives[] = {
    "VERSION", "CONFIG", "INITIAL", "QUESTION", "ANSWER", "INTRO", "INSTRUCTIONS", "STANDARD",
};

constexpr int kDefaultTreasureRoom = 2;
constexpr int kDefaultLives = 3;
// finishHeader writes the start time and the step as they stand, since no row of kGameLines sets
// them.
constexpr int kStartTime = 1200;
constexpr int kDeltaTime = 5;
constexpr int kDialectClassic = 3500;
constexpr int kExitMessageBase = 1000;

/// What a game's source sets in the header beyond its objects.
struct Settings {
    // Fields set by a line of kGameLines; they let finishHeader tell a given 0 from a field that
    // no line has set.
    std::set<HeaderField> given = {};
    bool freeze = false;
    bool debug = true;
};

std::vector<std::string> textLines(const Compiling& compiling, const Directive& section) {
    std::vector<std::string> lines;
    for (std::size_t i = section.line + 1; i < section.end; ++i) lines.emplace_back(compiling.text(i));
    return lines;
}

// Slot 0 of the field takes the start and slot 1 the size. The number must lie in the owner's
// range, since number - first indexes the records unchecked: with firstNoun 200, noun 203 is
// nouns[3].
void setText(Compiling& compiling, Owner owner, int number, int field, TextPlace place) {
    const ObjectRanges& ranges = compiling.ranges;
    GameFile& game = compiling.game;
    const auto put = [&](auto& records, int first, auto name) {
        auto& record = records[static_cast<std::size_t>(number - first)];
        record.set(name, place.start, 0);
        record.set(name, place.size, 1);
    };
    switch (owner) {
        case Owner::Room:
            return put(game.rooms, ranges.firstRoom, static_cast<RoomField>(field));
        case Owner::Noun:
            return put(game.nouns, ranges.firstNoun, static_cast<NounField>(field));
        case Owner::Creature:
            return put(game.creatures, ranges.firstCreature, static_cast<CreatureField>(field));
    }
}

bool hasObjects(const ObjectRanges& ranges, Owner owner) {
    switch (owner) {
        case Owner::Room:
            return ranges.firstRoom <= ranges.lastRoom;
        case Owner::Noun:
            return ranges.firstNoun <= ranges.lastNoun;
        case Owner::Creature:
            return ranges.firstCreature <= ranges.lastCreature;
    }
    return false;
}

void readDescription(Compiling& compiling, const Directive& section, const DescriptionKind& kind,
                     std::set<std::pair<std::string, int>>& given) {
    const auto read = numberAfterKeyword(
        compiling, section.line, keywordLine(language::processedLine(compiling.text(section.line))).rest);
    if (!read) return;
    // Indexed by Owner's value, so the order must be that of the enum: Room, Noun, Creature.
    constexpr language::OperandTypes kTypes[] = {operand::Room, operand::Noun, operand::Creature};
    const auto number =
        static_cast<int>(*compiling.values->take(*read, kTypes[static_cast<int>(kind.owner)]));
    // makeRecords leaves no records for such a kind, so setText would index an empty vector.
    if (!hasObjects(compiling.ranges, kind.owner)) {
        return compiling.problem(section.line,
                                 section.keyword + " for an object of a kind the game has none of");
    }
    // The key is keyword and number together: HELP and SPECIAL for room 5 both stand, while a
    // second HELP for it is reported and its text not stored, so the first stays in force.
    if (!given.emplace(section.keyword, number).second)
        return compiling.problem(section.line, "Duplicate description");
    setText(compiling, kind.owner, number, kind.field,
            compiling.game.descriptions.add(textLines(compiling, section)));
}

void readMessage(Compiling& compiling, const Directive& section) {
    const auto read = numberAfterKeyword(
        compiling, section.line, keywordLine(language::processedLine(compiling.text(section.line))).rest);
    if (!read) return;
    const auto number = static_cast<int>(*compiling.values->take(*read, operand::Message));
    const TextPlace place = compiling.game.descriptions.add(textLines(compiling, section));
    // Messages count from 1 and records from 0: message 4 is messages[3].
    MessageRecord& message = compiling.game.messages[static_cast<std::size_t>(number - 1)];
    message.set(MessageField::Text, place.start, 0);
    message.set(MessageField::Text, place.size, 1);
}

// A line of its own at the top level; unknown lines are passed over, as the compiler does.
void readLine(Compiling& compiling, const Directive& line, Settings& settings) {
    const KeywordLine read = keywordLine(language::processedLine(compiling.text(line.line)));
    if (read.keyword == "FREEZE") settings.freeze = true;
    if (read.keyword == "NO_DEBUG") settings.debug = false;
    // Reported as a problem rather than passed over; none of them is in kGameLines, so the next
    // lookup ends the function.
    if (std::ranges::find(kUnknownDirectives, read.keyword) != std::end(kUnknownDirectives)) {
        compiling.problem(line.line, read.keyword + ": what the compiler makes of it is not known");
    }
    const auto game = std::ranges::find(kGameLines, std::string_view(read.keyword), &GameLine::keyword);
    if (game == std::end(kGameLines)) return;
    const auto number = numberAfterKeyword(compiling, line.line, read.rest);
    if (!number) return;
    compiling.game.header.set(game->field, *compiling.values->take(*number, game->types));
    settings.given.insert(game->field);
}

// Each section keyword of source.cpp is caught before the last step, so readLine gets lines that
// stand alone. A new section keyword needs a branch or a kDescriptions row, or the text inside it
// is dropped.
void readDirective(Compiling& compiling, const Directive& directive, Settings& settings,
                   std::set<std::pair<std::string, int>>& descriptions) {
    const std::string& keyword = directive.keyword;
    if (keyword == "ROOM" || keyword == "NOUN" || keyword == "CREATURE")
        return readObject(compiling, directive);
    if (keyword == "MESSAGE") return readMessage(compiling, directive);
    if (keyword == "COMMAND") return readCommand(compiling, directive);
    if (keyword == "VERB") return;
    const auto description =
        std::ranges::find(kDescriptions, std::string_view(keyword), &DescriptionKind::keyword);
    if (description != std::end(kDescriptions))
        return readDescription(compiling, directive, *description, descriptions);
    readLine(compiling, directive, settings);
}

// Every number's record, before the second pass fills those that the source gives.
void makeRecords(Compiling& compiling) {
    const ObjectRanges& ranges = compiling.ranges;
    GameFile& game = compiling.game;
    // Rooms 2 to 5 make four records, with room 2 at rooms[0]. The clamp guards the size for an
    // empty range: a negative count would turn into a huge size_t.
    game.rooms.resize(static_cast<std::size_t>(std::max(0, ranges.lastRoom - ranges.firstRoom + 1)));
    for (Room& room : game.rooms) room.set(RoomField::Unused, 1);
    game.nouns.resize(static_cast<std::size_t>(std::max(0, ranges.lastNoun - ranges.firstNoun + 1)));
    // These defaults are set before any directive is read, so they never overwrite what the source
    // gives.
    for (Noun& noun : game.nouns) {
        noun.set(NounField::Weight, 10);
        noun.set(NounField::Size, 10);
        noun.set(NounField::Movable, 1);
    }
    game.creatures.resize(
        static_cast<std::size_t>(std::max(0, ranges.lastCreature - ranges.firstCreature + 1)));
    for (Creature& creature : game.creatures) {
        creature.set(CreatureField::Threshold, 3);
        creature.set(CreatureField::TimeThreshold, -1);
    }
    game.messages.resize(static_cast<std::size_t>(ranges.lastMessage));
}

// Without a title, the header's Title field is left as it is. Otherwise the title is split like a
// source file and stored among the descriptions, after the texts of the directives.
void readTitle(Compiling& compiling) {
    GameHeader& header = compiling.game.header;
    if (!compiling.title) return;
    std::vector<SourceLine> lines;
    // Lines with tabs are views into these strings, so the deque must outlive the use of `lines`.
    // It grows without moving its strings, which a vector could not promise.
    std::deque<std::string> expanded;
    appendLines(lines, *compiling.title, SourceFile::Title, expanded);
    std::vector<std::string> texts;
    for (const SourceLine& line : lines) texts.emplace_back(line.text);
    const TextPlace place = compiling.game.descriptions.add(texts);
    header.set(HeaderField::Title, place.start, 0);
    header.set(HeaderField::Title, place.size, 1);
}

// Runs last because it reads what the directives leave behind: the commands, the points, the
// counts and the signature. Fields set here without a test replace any earlier value.
void finishHeader(Compiling& compiling, const Settings& settings) {
    GameHeader& header = compiling.game.header;
    const ObjectRanges& ranges = compiling.ranges;
    const Values& values = *compiling.values;
    using enum HeaderField;
    header.set(Dialect, kDialectClassic);
    header.set(Signature, values.signature());
    header.set(Debug, settings.debug ? 1 : 0);
    header.set(Freeze, settings.freeze ? 1 : 0);
    header.set(HaveMeta, compiling.game.commands.empty() ? 0 : 1);
    // Tested by `given` and not by value, so a given 0 would stay 0.
    if (!settings.given.contains(MaxLives)) header.set(MaxLives, kDefaultLives);
    // Tested by value instead: a maximum of 0, given or not, is replaced by compiling.points.
    if (header.get(MaxScore) == 0) header.set(MaxScore, compiling.points);
    header.set(StartTime, kStartTime);
    header.set(DeltaTime, kDeltaTime);
    if (!settings.given.contains(TreasureRoom)) header.set(TreasureRoom, kDefaultTreasureRoom);
    if (!settings.given.contains(StartRoom)) header.set(StartRoom, ranges.firstRoom);
    // Must follow the StartRoom line, whose result it copies: STARTING_ROOM 7 without a
    // RESURRECTION_ROOM gives 7 for both.
    if (!settings.given.contains(ResurrectionRoom)) header.set(ResurrectionRoom, header.get(StartRoom));
    header.set(FirstRoom, ranges.firstRoom);
    header.set(FirstNoun, ranges.firstNoun);
    header.set(FirstCreature, ranges.firstCreature);
    header.set(FlagCount, values.flagCount());
    header.set(CounterCount, values.counterCount());
    header.set(VariableCount, values.variableCount());
    header.set(BaseVerb, language::kBuiltInVerbs);
    // The interpreter's options: 1 true, 0 false, 2 its own default.
    constexpr int kOptions[] = {1, 1, 2, 2, 2, 2, 2, 0, 0, 0, 1, 1, 2, 2, 2, 2, 2, 1};
    // Entry i goes to the field i places after PureAnswer, so the table relies on the order of
    // HeaderField: entry 7, a 0, goes to PureAnswer + 7. A field inserted within that run would
    // shift the options after it.
    for (std::size_t i = 0; i < std::size(kOptions); ++i) {
        header.set(static_cast<HeaderField>(static_cast<int>(PureAnswer) + static_cast<int>(i)), kOptions[i]);
    }
    header.set(ExitMessageBase, kExitMessageBase);
    header.set(PureGrammar, 1);
    header.set(PureAfter, 1);
}

}  // namespace

// The values come first, since operands are taken through them, and the records next, since
// descriptions and messages write into them by number. The title and the header wait until the
// last directive has been read.
void readSecondPass(Compiling& compiling) {
    compiling.values.emplace(compiling.ranges);
    makeRecords(compiling);
    Settings settings;
    std::set<std::pair<std::string, int>> descriptions;
    for (const Directive& directive : compiling.directives()) {
        // One turn comes before each directive, even one that stores nothing, and one more after
        // the last: three directives make four turns. finishHeader stores the signature after
        // them, so an added or dropped turn can change it.
        compiling.values->turnSignature();
        readDirective(compiling, directive, settings, descriptions);
    }
    compiling.values->turnSignature();
    readTitle(compiling);
    finishHeader(compiling, settings);
}

}  // namespace compiler
