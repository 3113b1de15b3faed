#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "language/object_numbers.hpp"
#include "language/opcodes.hpp"

// The objects an AGT game is made of, as the designer writes them and an AGT compiler reads them: the
// kinds and their files, the directions of a room's exits, the keywords of an object's body with what
// each takes, the description blocks and the game's one-line options. The rest of the tree reads these
// facts from here.
namespace language {

/// The kinds of object file, in the order in which a game's source takes them.
enum class ObjectKind : std::uint8_t { GameInfo, Title, Room, Noun, Creature, Message, Command };

/// One kind of object: the block that holds it in the source and the file the designer writes it to.
struct ObjectKindFacts {
    ObjectKind kind;
    std::string_view name;             ///< as messages name it: "room"
    std::string_view keyword = {};     ///< the block's opening keyword: "ROOM"; empty for the game files
    std::string_view closing = {};     ///< its END_ line: "END_ROOM"
    std::string_view filePrefix = {};  ///< before the number in the file's name: "c" for a creature
    std::string_view extension = {};   ///< after it: ".dta"
    std::string_view fixedName = {};   ///< the one file of a kind without numbers: "game.inf"
    /// The numbers of the kind: those of the classic compiler's tables; a command's only orders the
    /// commands, so any will do.
    NumberRange numbers = {};
};

inline constexpr long kAnyNumber = 2'147'483'647;

// clang-format off
inline constexpr ObjectKindFacts kObjectKinds[] = {
    {.kind = ObjectKind::GameInfo, .name = "game information", .fixedName = "game.inf"},
    {.kind = ObjectKind::Title, .name = "title", .fixedName = "game.ttl"},
    {.kind = ObjectKind::Room, .name = "room", .keyword = "ROOM", .closing = "END_ROOM",
     .extension = ".dta", .numbers = kRoomNumbers},
    {.kind = ObjectKind::Noun, .name = "noun", .keyword = "NOUN", .closing = "END_NOUN",
     .extension = ".non", .numbers = kNounNumbers},
    {.kind = ObjectKind::Creature, .name = "creature", .keyword = "CREATURE", .closing = "END_CREATURE",
     .filePrefix = "c", .extension = ".chr", .numbers = kCreatureNumbers},
    {.kind = ObjectKind::Message, .name = "message", .keyword = "MESSAGE", .closing = "END_MESSAGE",
     .extension = ".mes", .numbers = kMessageNumbers},
    {.kind = ObjectKind::Command, .name = "command", .keyword = "COMMAND", .closing = "END_COMMAND",
     .extension = ".cmd", .numbers = {.low = 0, .high = kAnyNumber}},
};
// clang-format on

constexpr const ObjectKindFacts& objectKind(ObjectKind kind) {
    return kObjectKinds[static_cast<std::size_t>(kind)];
}
static_assert(objectKind(ObjectKind::Command).kind == ObjectKind::Command);

/// The name of the file that the designer writes an object to: the number as answered, between the
/// kind's prefix and extension ("c" "301" ".chr"); the kind's fixed name for the title and the game
/// information.
std::string objectFileName(ObjectKind kind, std::string_view number);
/// The line that opens an object's block: its kind's keyword, a space and the number ("ROOM 12").
std::string openingLine(ObjectKind kind, std::string_view number);

/// The exits of a room, in the order of its record in the game file.
enum class Direction : std::uint8_t {
    North,
    South,
    East,
    West,
    Northeast,
    Northwest,
    Southeast,
    Southwest,
    Up,
    Down,
    Enter,
    Exit,
};

struct DirectionFacts {
    Direction direction;
    std::string_view keyword;       ///< "NORTHEAST"
    std::string_view shortKeyword;  ///< "NE"
    Direction opposite;
};

// clang-format off
inline constexpr DirectionFacts kDirections[] = {
    {Direction::North, "NORTH", "N", Direction::South},
    {Direction::South, "SOUTH", "S", Direction::North},
    {Direction::East, "EAST", "E", Direction::West},
    {Direction::West, "WEST", "W", Direction::East},
    {Direction::Northeast, "NORTHEAST", "NE", Direction::Southwest},
    {Direction::Northwest, "NORTHWEST", "NW", Direction::Southeast},
    {Direction::Southeast, "SOUTHEAST", "SE", Direction::Northwest},
    {Direction::Southwest, "SOUTHWEST", "SW", Direction::Northeast},
    {Direction::Up, "UP", "U", Direction::Down},
    {Direction::Down, "DOWN", "D", Direction::Up},
    {Direction::Enter, "ENTER", "IN", Direction::Exit},
    {Direction::Exit, "EXIT", "OUT", Direction::Enter},
};
// clang-format on

constexpr const DirectionFacts& direction(Direction direction) {
    return kDirections[static_cast<std::size_t>(direction)];
}
static_assert(direction(Direction::Exit).direction == Direction::Exit);

/// The special exit's keyword and its place among a room's exits, after the twelve directions.
inline constexpr std::string_view kSpecialExit = "SPECIAL";
inline constexpr int kSpecialExitIndex = 12;

/// The kinds of object whose body holds keyword lines, as bits.
using BodyKinds = std::uint8_t;
namespace body {
inline constexpr BodyKinds Room = 1U << 0;
inline constexpr BodyKinds Noun = 1U << 1;
inline constexpr BodyKinds Creature = 1U << 2;
inline constexpr BodyKinds Things = Noun | Creature;
inline constexpr BodyKinds All = Room | Noun | Creature;
}  // namespace body

/// The bit of a kind whose body holds keyword lines; 0 for the others.
constexpr BodyKinds bodyKind(ObjectKind kind) {
    switch (kind) {
        case ObjectKind::Room:
            return body::Room;
        case ObjectKind::Noun:
            return body::Noun;
        case ObjectKind::Creature:
            return body::Creature;
        default:
            return 0;
    }
}

/// What follows a keyword on its line.
enum class KeywordValue : std::uint8_t {
    None,          ///< nothing: the keyword alone sets its property to `setting`
    Number,        ///< a number or label of the keyword's types
    Exit,          ///< a room, a message exit, a "text" of its own or, on the lines below, a text
    Numbers,       ///< several numbers or labels of the keyword's types
    Words,         ///< words: synonyms
    VerbAndWords,  ///< a verb word, then the words that stand for it
    Verb,          ///< a verb word
    Text,          ///< the rest of the line, as written
    Message,       ///< a message: a number or label, a "text" of its own, or a text on the lines below
    Gender,        ///< THING, MALE or MAN, FEMALE or WOMAN
    ObjectFlag,    ///< the name of an object flag of the game's own
    Remark,        ///< anything: the line does nothing
};

/// What a keyword sets of its object.
enum class Property : std::uint8_t {
    Exit,  ///< the exit of the keyword's direction, or the special exit
    Key,
    Light,
    Points,
    LockedDoor,
    GameEnd,
    GameWin,
    KillsPlayer,
    RoomSynonyms,
    Initial,
    Picture,
    RoomFlags,
    Pictures,
    AutoExec,
    Class,
    ClearsFlag,
    Remark,
    Location,
    Size,
    Weight,
    Shots,
    Synonyms,
    Position,
    RelatedName,
    FlagNumber,
    Global,
    Movable,
    Readable,
    Closable,
    Open,
    Lockable,
    Locked,
    Edible,
    Drinkable,
    Poisonous,
    On,
    Pushable,
    Pullable,
    Playable,
    Turnable,
    IsLight,
    Shootable,
    Wearable,
    Plural,
    Proper,
    Weapon,
    Threshold,
    TimeThreshold,
    Gender,
    Hostile,
    GroupMember,
};

/// A creature's gender as the game stores it.
inline constexpr int kThing = 0;
inline constexpr int kFemale = 1;
inline constexpr int kMale = 2;

/// One keyword of an object's body: the kinds that take it, what it sets and what follows it.
struct ObjectKeyword {
    std::string_view name;
    BodyKinds kinds;
    Property property;
    KeywordValue value = KeywordValue::None;
    OperandTypes types = 0;  ///< what the numbers after it may name
    /// For KeywordValue::None, the value it sets (1 or 0 for a pair such as MOVABLE and UNMOVABLE, the
    /// gender for MALE); for an exit, its Direction, or kSpecialExitIndex for the special.
    int setting = 1;
};

namespace rows {
namespace operand = language::operand;
inline constexpr OperandTypes kThingOrNothing = operand::Noun | operand::Creature | operand::Nothing;
inline constexpr OperandTypes kLocation =
    operand::Room | operand::Noun | operand::Creature | operand::Nothing | operand::Player | operand::Worn;
constexpr ObjectKeyword exit(std::string_view name, Direction direction) {
    return {name, body::Room, Property::Exit, KeywordValue::Exit, operand::Room, static_cast<int>(direction)};
}
constexpr ObjectKeyword nounFlag(std::string_view name, Property property, int setting) {
    return {name, body::Noun, property, KeywordValue::None, 0, setting};
}
}  // namespace rows

// clang-format off
/// Every keyword of a room's, a noun's or a creature's body.
inline constexpr ObjectKeyword kObjectKeywords[] = {
    rows::exit("NORTH", Direction::North),
    rows::exit("SOUTH", Direction::South),
    rows::exit("EAST", Direction::East),
    rows::exit("WEST", Direction::West),
    rows::exit("NORTHEAST", Direction::Northeast),
    rows::exit("NORTHWEST", Direction::Northwest),
    rows::exit("SOUTHEAST", Direction::Southeast),
    rows::exit("SOUTHWEST", Direction::Southwest),
    rows::exit("UP", Direction::Up),
    rows::exit("DOWN", Direction::Down),
    rows::exit("ENTER", Direction::Enter),
    rows::exit("EXIT", Direction::Exit),
    rows::exit("N", Direction::North),
    rows::exit("S", Direction::South),
    rows::exit("E", Direction::East),
    rows::exit("W", Direction::West),
    rows::exit("NE", Direction::Northeast),
    rows::exit("NW", Direction::Northwest),
    rows::exit("SE", Direction::Southeast),
    rows::exit("SW", Direction::Southwest),
    rows::exit("U", Direction::Up),
    rows::exit("D", Direction::Down),
    rows::exit("IN", Direction::Enter),
    rows::exit("OUT", Direction::Exit),
    {"SPECIAL", body::Room, Property::Exit, KeywordValue::Exit, operand::Room, kSpecialExitIndex},
    {"KEY", body::Room | body::Noun, Property::Key, KeywordValue::Number, rows::kThingOrNothing},
    {"LIGHT", body::Room, Property::Light, KeywordValue::Number,
     rows::kThingOrNothing | operand::Player},
    {"POINTS", body::All, Property::Points, KeywordValue::Number, operand::Number},
    {"SCORE", body::All, Property::Points, KeywordValue::Number, operand::Number},
    {"LOCKED_DOOR", body::Room, Property::LockedDoor},
    {"GAME_END", body::Room, Property::GameEnd},
    {"NOT_GAME_END", body::Room, Property::GameEnd, KeywordValue::None, 0, 0},
    {"GAME_WIN", body::Room | body::Noun, Property::GameWin},
    {"NOT_GAME_WIN", body::Room | body::Noun, Property::GameWin, KeywordValue::None, 0, 0},
    {"KILLPLAYER", body::Room, Property::KillsPlayer},
    {"NO_KILLPLAYER", body::Room, Property::KillsPlayer, KeywordValue::None, 0, 0},
    {"PLAYER_DEAD", body::Room, Property::KillsPlayer},
    {"NO_PLAYER_DEAD", body::Room, Property::KillsPlayer, KeywordValue::None, 0, 0},
    {"ROOM_SYNONYMS", body::Room, Property::RoomSynonyms, KeywordValue::VerbAndWords},
    {"ROOM_SYNONYM", body::Room, Property::RoomSynonyms, KeywordValue::VerbAndWords},
    {"INITIAL", body::All, Property::Initial, KeywordValue::Message, operand::Message},
    {"PICTURE", body::All, Property::Picture, KeywordValue::Number, operand::Picture},
    {"FLAGS", body::Room, Property::RoomFlags, KeywordValue::Numbers,
     operand::RoomFlag | operand::RoomPicture},
    {"PIX", body::Room, Property::Pictures, KeywordValue::Numbers, operand::RoomPicture},
    {"AUTOEXEC", body::Room, Property::AutoExec, KeywordValue::Verb},
    {"CLASS", body::Room, Property::Class, KeywordValue::Number, operand::Room | operand::Nothing},
    {"CLASS", body::Things, Property::Class, KeywordValue::Number, rows::kThingOrNothing},
    {"NOT", body::All, Property::ClearsFlag, KeywordValue::ObjectFlag},
    {"REM", body::All, Property::Remark, KeywordValue::Remark},
    {"LOCATION", body::Things, Property::Location, KeywordValue::Number, rows::kLocation},
    {"SIZE", body::Noun, Property::Size, KeywordValue::Number, operand::Number},
    {"WEIGHT", body::Noun, Property::Weight, KeywordValue::Number, operand::Number},
    {"NUM_SHOTS", body::Noun, Property::Shots, KeywordValue::Number, operand::Number},
    {"NOUN_SYNONYMS", body::Things, Property::Synonyms, KeywordValue::Words},
    {"NOUN_SYNONYM", body::Things, Property::Synonyms, KeywordValue::Words},
    {"CREATURE_SYNONYMS", body::Creature, Property::Synonyms, KeywordValue::Words},
    {"CREATURE_SYNONYM", body::Creature, Property::Synonyms, KeywordValue::Words},
    {"POSITION", body::Noun, Property::Position, KeywordValue::Text},
    {"RELATED_NAME", body::Noun, Property::RelatedName, KeywordValue::Text},
    {"FLAG", body::Things, Property::FlagNumber, KeywordValue::Number, operand::RoomFlag},
    {"GLOBAL", body::Things, Property::Global},
    {"NOT_GLOBAL", body::Things, Property::Global, KeywordValue::None, 0, 0},
    {"PROPER", body::Things, Property::Proper},
    {"NOT_PROPER", body::Things, Property::Proper, KeywordValue::None, 0, 0},
    rows::nounFlag("MOVABLE", Property::Movable, 1), rows::nounFlag("UNMOVABLE", Property::Movable, 0),
    rows::nounFlag("MOVEABLE", Property::Movable, 1), rows::nounFlag("UNMOVEABLE", Property::Movable, 0),
    rows::nounFlag("READABLE", Property::Readable, 1), rows::nounFlag("UNREADABLE", Property::Readable, 0),
    rows::nounFlag("CLOSABLE", Property::Closable, 1), rows::nounFlag("UNCLOSABLE", Property::Closable, 0),
    rows::nounFlag("CLOSEABLE", Property::Closable, 1), rows::nounFlag("UNCLOSEABLE", Property::Closable, 0),
    rows::nounFlag("OPENABLE", Property::Closable, 1), rows::nounFlag("UNOPENABLE", Property::Closable, 0),
    rows::nounFlag("OPEN", Property::Open, 1), rows::nounFlag("CLOSED", Property::Open, 0),
    rows::nounFlag("LOCKABLE", Property::Lockable, 1), rows::nounFlag("UNLOCKABLE", Property::Lockable, 0),
    rows::nounFlag("LOCKED", Property::Locked, 1), rows::nounFlag("UNLOCKED", Property::Locked, 0),
    rows::nounFlag("EDIBLE", Property::Edible, 1), rows::nounFlag("INEDIBLE", Property::Edible, 0),
    rows::nounFlag("DRINKABLE", Property::Drinkable, 1), rows::nounFlag("UNDRINKABLE", Property::Drinkable, 0),
    rows::nounFlag("POISONOUS", Property::Poisonous, 1), rows::nounFlag("NONPOISONOUS", Property::Poisonous, 0),
    rows::nounFlag("ON", Property::On, 1), rows::nounFlag("OFF", Property::On, 0),
    rows::nounFlag("PUSHABLE", Property::Pushable, 1), rows::nounFlag("NOT_PUSHABLE", Property::Pushable, 0),
    rows::nounFlag("PULLABLE", Property::Pullable, 1), rows::nounFlag("NOT_PULLABLE", Property::Pullable, 0),
    rows::nounFlag("PLAYABLE", Property::Playable, 1), rows::nounFlag("NOT_PLAYABLE", Property::Playable, 0),
    rows::nounFlag("TURNABLE", Property::Turnable, 1), rows::nounFlag("NOT_TURNABLE", Property::Turnable, 0),
    rows::nounFlag("IS_LIGHT", Property::IsLight, 1), rows::nounFlag("NOT_IS_LIGHT", Property::IsLight, 0),
    rows::nounFlag("CAN_SHOOT", Property::Shootable, 1), rows::nounFlag("NOT_CAN_SHOOT", Property::Shootable, 0),
    rows::nounFlag("WEARABLE", Property::Wearable, 1), rows::nounFlag("UNWEARABLE", Property::Wearable, 0),
    rows::nounFlag("PLURAL", Property::Plural, 1), rows::nounFlag("SINGULAR", Property::Plural, 0),
    {"WEAPON", body::Creature, Property::Weapon, KeywordValue::Number, operand::Noun | operand::Nothing},
    {"THRESHOLD", body::Creature, Property::Threshold, KeywordValue::Number, operand::Number},
    {"THRESHHOLD", body::Creature, Property::Threshold, KeywordValue::Number, operand::Number},
    {"TIME_THRESH", body::Creature, Property::TimeThreshold, KeywordValue::Number, operand::Number},
    {"TIME_THRES", body::Creature, Property::TimeThreshold, KeywordValue::Number, operand::Number},
    {"TIMETHRESH", body::Creature, Property::TimeThreshold, KeywordValue::Number, operand::Number},
    {"GENDER", body::Creature, Property::Gender, KeywordValue::Gender},
    {"THING", body::Creature, Property::Gender, KeywordValue::None, 0, kThing},
    {"MALE", body::Creature, Property::Gender, KeywordValue::None, 0, kMale},
    {"MAN", body::Creature, Property::Gender, KeywordValue::None, 0, kMale},
    {"FEMALE", body::Creature, Property::Gender, KeywordValue::None, 0, kFemale},
    {"WOMAN", body::Creature, Property::Gender, KeywordValue::None, 0, kFemale},
    {"HOSTILE", body::Creature, Property::Hostile},
    {"FRIENDLY", body::Creature, Property::Hostile, KeywordValue::None, 0, 0},
    {"GROUPMEMBER", body::Creature, Property::GroupMember},
    {"NOT_GROUPMEMBER", body::Creature, Property::GroupMember, KeywordValue::None, 0, 0},
};
// clang-format on

/// A description block: its opening keyword, whose number names the object whose text it is.
struct DescriptionBlock {
    std::string_view keyword;
    ObjectKind owner;
    /// Which of the owner's texts it is; for the game's messages, Message.
    enum class Text : std::uint8_t {
        Description,
        Help,
        Special,
        Read,
        Push,
        Pull,
        Turn,
        Play,
        Talk,
        Ask,
        Message,
    } text;
};

// clang-format off
/// The blocks that hold an object's texts, and the game's messages.
inline constexpr DescriptionBlock kDescriptionBlocks[] = {
    {"ROOM_DESCR", ObjectKind::Room, DescriptionBlock::Text::Description},
    {"HELP", ObjectKind::Room, DescriptionBlock::Text::Help},
    {"SPECIAL", ObjectKind::Room, DescriptionBlock::Text::Special},
    {"NOUN_DESCR", ObjectKind::Noun, DescriptionBlock::Text::Description},
    {"TEXT", ObjectKind::Noun, DescriptionBlock::Text::Read},
    {"PUSH_DESCR", ObjectKind::Noun, DescriptionBlock::Text::Push},
    {"PULL_DESCR", ObjectKind::Noun, DescriptionBlock::Text::Pull},
    {"TURN_DESCR", ObjectKind::Noun, DescriptionBlock::Text::Turn},
    {"PLAY_DESCR", ObjectKind::Noun, DescriptionBlock::Text::Play},
    {"CREATURE_DESCR", ObjectKind::Creature, DescriptionBlock::Text::Description},
    {"TALK_DESCR", ObjectKind::Creature, DescriptionBlock::Text::Talk},
    {"ASK_DESCR", ObjectKind::Creature, DescriptionBlock::Text::Ask},
    {"MESSAGE", ObjectKind::Message, DescriptionBlock::Text::Message},
};
// clang-format on

/// The game's one-line options at the top level of its source.
enum class GameOption : std::uint8_t {
    NoDebug,
    Freeze,
    MilitaryTime,
    IntroFirst,
    TitleBox,
    NoTitleBox,
    MaxLives,
    MaximumScore,
    StartingRoom,
    ResurrectionRoom,
    TreasureRoom,
    ScoreOption,
    StatusOption,
    StatusLine,
    StartingTime,
    DeltaTime,
    RandomTime,
    Hours,
    Minutes,
    AmTime,
    PmTime,
    LongString,
};

struct GameOptionFacts {
    std::string_view name;
    GameOption option;
    OperandTypes types = 0;  ///< what its number names; 0 for an option that takes none
};

// clang-format off
inline constexpr GameOptionFacts kGameOptions[] = {
    {"NO_DEBUG", GameOption::NoDebug},
    {"FREEZE", GameOption::Freeze},
    {"MILITARY_TIME", GameOption::MilitaryTime},
    {"INTRO_FIRST", GameOption::IntroFirst},
    {"TITLE_BOX", GameOption::TitleBox},
    {"NO_TITLE_BOX", GameOption::NoTitleBox},
    {"MAX_LIVES", GameOption::MaxLives, operand::Number},
    {"MAXIMUM_SCORE", GameOption::MaximumScore, operand::Number},
    {"STARTING_ROOM", GameOption::StartingRoom, operand::Room},
    {"RESURRECTION_ROOM", GameOption::ResurrectionRoom, operand::Room},
    {"TREASURE_ROOM", GameOption::TreasureRoom, operand::Room},
    {"SCORE_OPTION", GameOption::ScoreOption, operand::Number},
    {"STATUS_OPTION", GameOption::StatusOption, operand::Number},
    {"STATUS_LINE", GameOption::StatusLine, operand::Number},
    {"STARTING_TIME", GameOption::StartingTime, operand::Time},
    {"DELTA_TIME", GameOption::DeltaTime, operand::Time},
    {"RANDOM_TIME", GameOption::RandomTime, operand::Time},
    {"HOURS", GameOption::Hours, operand::Number},
    {"MINUTES", GameOption::Minutes, operand::Number},
    {"AM_TIME", GameOption::AmTime},
    {"PM_TIME", GameOption::PmTime},
    {"LONG_STRING", GameOption::LongString},
};
// clang-format on

/// The keyword of that name that a body of the kind takes, compared without regard to case, or nullptr.
const ObjectKeyword* findObjectKeyword(std::string_view name, BodyKinds kind);
/// True when a body of some kind takes a keyword of that name.
bool isObjectKeyword(std::string_view name);
/// The block that the keyword opens, compared without regard to case, or nullptr.
const DescriptionBlock* findDescriptionBlock(std::string_view keyword);
/// The one-line option of that name, compared without regard to case, or nullptr.
const GameOptionFacts* findGameOption(std::string_view name);

namespace detail {
constexpr std::string_view writtenWord(std::string_view written) {
    return written.substr(0, written.find(' '));
}
}  // namespace detail

/// True when `written`, a keyword as an object file writes it with its separator ("SIZE ",
/// "LOCATION  "), is one that a body of the kind takes. For the tables of the editors, at compile time.
constexpr bool writesObjectKeyword(std::string_view written, BodyKinds kind) {
    for (const ObjectKeyword& keyword : kObjectKeywords) {
        if (keyword.name == detail::writtenWord(written) && (keyword.kinds & kind) != 0) return true;
    }
    return false;
}

/// True when `opening`, as an object file writes it ("HELP  "), opens a description block of the kind and
/// `closing` is its END_ line ("END_HELP").
constexpr bool writesDescriptionBlock(std::string_view opening, std::string_view closing, ObjectKind owner) {
    const std::string_view word = detail::writtenWord(opening);
    for (const DescriptionBlock& block : kDescriptionBlocks) {
        if (block.keyword == word && block.owner == owner)
            return closing.substr(0, 4) == "END_" && closing.substr(4) == word;
    }
    return false;
}

/// True when `written` is a game information line's keyword with its separator ("MAX_LIVES ").
constexpr bool writesGameOption(std::string_view written) {
    for (const GameOptionFacts& option : kGameOptions) {
        if (option.name == detail::writtenWord(written)) return true;
    }
    return false;
}

}  // namespace language
