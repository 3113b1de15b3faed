#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The byte layout of an AGX game file: its records as tables of fields, and its blocks.
namespace compiler {

/// How a field is stored. All integers are little-endian.
enum class FieldType : std::uint8_t {
    I16,     ///< signed, 2 bytes
    Word,    ///< 2 bytes: a word's number in the dictionary
    List,    ///< 2 bytes: where a word list begins in the table of word lists
    I32,     ///< signed, 4 bytes
    U32,     ///< 4 bytes
    Byte,    ///< 1 byte
    Cfg,     ///< 1 byte: 0 false, 1 true, 2 the interpreter's default
    Bit,     ///< one bit of a byte: `bit` 0 the lowest
    Text,    ///< 8 bytes: where a text begins in the description text (i32) and its length in bytes (i32)
    String,  ///< 4 bytes: where a text begins among the static strings
    Exits,   ///< 13 × 2 bytes: the rooms (or messages) that the exits N S E W NE NW SE SW U D IN OUT SPECIAL
             ///< lead to
};

/// How many exits an exit list holds.
inline constexpr int kExits = 13;

/// How many bytes a field of the type takes (a bit's whole byte).
int fieldSize(FieldType type);

/// One field of a record.
struct Field {
    std::string_view name = {};
    FieldType type = FieldType::I16;
    int offset = 0;
    int bit = 0;
};

/// A record's fields and its size in bytes.
struct Layout {
    std::string_view name = {};
    int size = 0;
    std::span<const Field> fields = {};
};

// Each record's fields, in the order of the layout's fields.
enum class HeaderField {
    Dialect,
    Signature,
    Debug,
    Freeze,
    MillTime,
    Bold,
    HaveMeta,
    MarsFix,
    IntroFirst,
    BoxTitle,
    ScoreMode,
    StatusMode,
    MaxLives,
    MaxScore,
    StartTime,
    DeltaTime,
    Intro,
    Title,
    Instructions,
    TreasureRoom,
    StartRoom,
    ResurrectionRoom,
    FirstRoom,
    FirstNoun,
    FirstCreature,
    FlagCount,
    CounterCount,
    VariableCount,
    BaseVerb,
    PureAnswer,
    RoomTitle,
    And,
    MetaVerb,
    Synonyms,
    Noun,
    Adjective,
    Dummy,
    SubroutineName,
    ProSub,
    Hostile,
    GetHostile,
    Disambiguate,
    All,
    IRun,
    Verbose,
    PureTime,
    PureObjectDescription,
    ExitMessageBase,
    PureGrammar,
    TwoCycle,
    PureAfter,
    MinimumVersion,
    FontStatus,
    RoomFlags,
    NounFlags,
    CreatureFlags,
    RoomProperties,
    NounProperties,
    CreatureProperties,
};
enum class RoomField {
    Help,
    Description,
    Special,
    Name,
    FlagNounBits,
    PixBits,
    Synonyms,
    SynonymVerb,
    AutoVerb,
    Exits,
    Key,
    Points,
    Light,
    Picture,
    InitialDescription,
    Seen,
    LockedDoor,
    End,
    Win,
    KillPlayer,
    Unused,
    Class,
};
enum class NounField {
    Description,
    Text,
    Turn,
    Push,
    Pull,
    Play,
    Short,
    Position,
    Synonyms,
    Name,
    Adjective,
    NearbyNoun,
    NumShots,
    Points,
    Weight,
    Size,
    Key,
    InitialDescription,
    Picture,
    Location,
    Plural,
    SomethingPositioned,
    HasSynonyms,
    Pushable,
    Pullable,
    Turnable,
    Playable,
    Readable,
    On,
    Closable,
    Open,
    Lockable,
    Locked,
    Edible,
    Wearable,
    Drinkable,
    Poisonous,
    Movable,
    Light,
    Shootable,
    Win,
    Unused,
    Global,
    RelatedName,
    Class,
    FlagNumber,
    Seen,
    Proper,
};
enum class CreatureField {
    Description,
    Talk,
    Ask,
    Short,
    Synonyms,
    Name,
    Adjective,
    Location,
    Weapon,
    Points,
    Counter,
    Threshold,
    TimeThreshold,
    TimeCounter,
    Picture,
    InitialDescription,
    HasSynonyms,
    GroupMember,
    Hostile,
    Unused,
    Global,
    Gender,
    Class,
    FlagNumber,
    Seen,
    Proper,
};
enum class CommandField {
    TokenOffset,
    Actor,
    Verb,
    Noun,
    Object,
    Preposition,
    TokenCount,
    NounAdjective,
    ObjectAdjective,
    NounObject,
    ObjectObject,
};
enum class MessageField { Text };
enum class MenuField { Verb, Preposition, Object };
enum class ObjectFlagField { Room, Noun, Creature, RoomBit, NounBit, CreatureBit, On, Off };
enum class ObjectPropertyField { Room, Noun, Creature, TextCount, FirstText };
enum class ItemisedVariableField { TextCount, FirstText };
enum class ItemisedFlagField { On, Off };
enum class IndexField { Offset, Size, Count, RecordSize };
enum class FileField {
    Signature,
    VersionOwner,
    Version,
    ExtensionOwner,
    Extension,
    LineEnd1,
    LineEnd2,
    FallbackExtension,
    Reserved1,
    Reserved2,
};

const Layout& layoutOf(HeaderField);
const Layout& layoutOf(RoomField);
const Layout& layoutOf(NounField);
const Layout& layoutOf(CreatureField);
const Layout& layoutOf(CommandField);
const Layout& layoutOf(MessageField);
const Layout& layoutOf(MenuField);
const Layout& layoutOf(ObjectFlagField);
const Layout& layoutOf(ObjectPropertyField);
const Layout& layoutOf(ItemisedVariableField);
const Layout& layoutOf(ItemisedFlagField);
const Layout& layoutOf(IndexField);
const Layout& layoutOf(FileField);

/// Reads a field's value (`element` of an exit list; 0 start and 1 length of a text) from a record's
/// bytes.
std::int64_t readField(std::string_view record, const Field& field, int element = 0);
/// Writes a field's value into a record's bytes, its low bytes for a field smaller than the value.
void writeField(std::string& record, const Field& field, std::int64_t value, int element = 0);

/// The bytes of one record, its fields set through their names in its layout. Unset bytes are 0.
template <class Name>
class Record {
  public:
    Record() : bytes_(static_cast<std::size_t>(layoutOf(Name{}).size), '\0') {}

    /// Sets a field: `element` is the exit of an exit list, or 0 the start and 1 the length of a text.
    void set(Name name, std::int64_t value, int element = 0) {
        writeField(bytes_, field(name), value, element);
    }
    std::int64_t get(Name name, int element = 0) const { return readField(bytes_, field(name), element); }
    const std::string& bytes() const { return bytes_; }

  private:
    static const Field& field(Name name) { return layoutOf(Name{}).fields[static_cast<std::size_t>(name)]; }

    std::string bytes_;
};

using GameHeader = Record<HeaderField>;
using Room = Record<RoomField>;
using Noun = Record<NounField>;
using Creature = Record<CreatureField>;
using CommandHeader = Record<CommandField>;
using MessageRecord = Record<MessageField>;
using MenuEntryRecord = Record<MenuField>;
using ObjectFlagRecord = Record<ObjectFlagField>;
using ObjectPropertyRecord = Record<ObjectPropertyField>;
using ItemisedVariableRecord = Record<ItemisedVariableField>;
using ItemisedFlagRecord = Record<ItemisedFlagField>;
using IndexEntry = Record<IndexField>;
using FileHeader = Record<FileField>;

/// What a block holds.
enum class BlockKind : std::uint8_t {
    Records,      ///< records of the block's layout
    Values,       ///< a list of 16-bit values
    Offsets,      ///< a list of 32-bit offsets
    EncodedText,  ///< texts, each byte stored XOR 0x72, each text ended by a zero byte
    Tokens,       ///< the commands' token lists
    Words,        ///< a list of words' numbers
    Strings,      ///< a list of offsets into the static strings
    Lines,        ///< user strings: 80 bytes of encoded text and a zero byte each
    Bytes,
};

/// One block of the file: its number, its record size and what it holds.
struct Block {
    int number = 0;
    std::string_view name = {};
    int recordSize = 1;
    BlockKind kind = BlockKind::Bytes;
    const Layout* layout = nullptr;  ///< of a block of records
};

inline constexpr int kBlockCount = 37;
/// The index declares this many blocks: the last seven hold only what the second version of the format
/// adds.
inline constexpr int kDeclaredBlocks = 30;
inline constexpr std::uint32_t kFileSignature = 0x51C1C758;
inline constexpr std::uint8_t kTextKey = 0x72;

/// The blocks in the order their data stands in the file (11, 12, 1-10, 13-36).
std::span<const Block> blocksInFileOrder();
/// The block of that number.
const Block& block(int number);

}  // namespace compiler
