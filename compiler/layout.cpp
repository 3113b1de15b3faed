/*
 * Describes the binary records of a game file as constant tables and reads or writes single fields
 * by them. A layout lists its fields with type, offset and, for flags, bit; the block table ties
 * block numbers to layouts and sets the order of the blocks. A caller picks a layout through
 * layoutOf and hands one of its fields, with the record's bytes, to readField or writeField, which
 * work byte by byte in little-endian order. Compile-time checks hold the layouts free of gaps and
 * equal to their stated sizes. Nothing here changes at run time but the record that the caller
 * passes.
 */
#include "compiler/layout.hpp"

#include <algorithm>

namespace compiler {
namespace {

using enum FieldType;

// clang-format off
constexpr Field kHeaderFields[] = {
    {"dialect", I16, 0}, {"signature", U32, 2},
    {"debug", Bit, 6, 0}, {"freeze", Bit, 6, 1}, {"milltime", Bit, 6, 2}, {"bold", Bit, 6, 3},
    {"have_meta", Bit, 6, 4}, {"mars_fix", Bit, 6, 5}, {"intro_first", Bit, 6, 6}, {"box_title", Bit, 6, 7},
    {"score_mode", Byte, 7}, {"status_mode", Byte, 8}, {"max_lives", I16, 9}, {"max_score", U32, 11},
    {"start_time", I16, 15}, {"delta_time", I16, 17},
    {"intro", Text, 19}, {"title", Text, 27}, {"instructions", Text, 35},
    {"treasure_room", I16, 43}, {"start_room", I16, 45}, {"resurrection_room", I16, 47},
    {"first_room", I16, 49}, {"first_noun", I16, 51}, {"first_creature", I16, 53},
    {"flag_count", I16, 55}, {"counter_count", I16, 57}, {"variable_count", I16, 59}, {"base_verb", I16, 61},
    {"pure_answer", Cfg, 63}, {"room_title", Cfg, 64}, {"and", Cfg, 65}, {"meta_verb", Cfg, 66},
    {"synonyms", Cfg, 67}, {"noun", Cfg, 68}, {"adjective", Cfg, 69}, {"dummy", Cfg, 70},
    {"subroutine_name", Cfg, 71}, {"pro_sub", Cfg, 72}, {"hostile", Cfg, 73}, {"get_hostile", Cfg, 74},
    {"disambiguate", Cfg, 75}, {"all", Cfg, 76}, {"irun", Cfg, 77}, {"verbose", Cfg, 78},
    {"pure_time", Cfg, 79}, {"pure_object_description", Cfg, 80},
    {"exit_message_base", I16, 81}, {"pure_grammar", Cfg, 83}, {"two_cycle", Bit, 84, 0},
    {"pure_after", Bit, 84, 1}, {"minimum_version", I16, 85}, {"font_status", Byte, 87},
    {"room_flags", I16, 88}, {"noun_flags", I16, 90}, {"creature_flags", I16, 92},
    {"room_properties", I16, 94}, {"noun_properties", I16, 96}, {"creature_properties", I16, 98},
};

// The exits fill bytes 42 to 67, two bytes each, which makes 13 of them. Six flags share byte 78,
// so class begins at the odd offset 79: fields are not aligned, and a struct laid over the bytes
// would not match without packing.
constexpr Field kRoomFields[] = {
    {"help", Text, 0}, {"description", Text, 8}, {"special", Text, 16}, {"name", String, 24},
    {"flag_noun_bits", I32, 28}, {"pix_bits", I32, 32}, {"synonyms", List, 36}, {"synonym_verb", Word, 38},
    {"autoverb", Word, 40}, {"exits", Exits, 42}, {"key", I16, 68}, {"points", I16, 70}, {"light", I16, 72},
    {"picture", I16, 74}, {"initial_description", I16, 76},
    {"seen", Bit, 78, 0}, {"locked_door", Bit, 78, 1}, {"end", Bit, 78, 2}, {"win", Bit, 78, 3},
    {"killplayer", Bit, 78, 4}, {"unused", Bit, 78, 5}, {"class", I16, 79},
};

// The flags run through bytes 80 to 82, with bit 7 of byte 82 left without a name, and two more
// stand in byte 89. A name has meaning only within its layout: light is a bit here but a 16-bit
// number in a room.
constexpr Field kNounFields[] = {
    {"description", Text, 0}, {"text", Text, 8}, {"turn", Text, 16}, {"push", Text, 24}, {"pull", Text, 32},
    {"play", Text, 40}, {"short", String, 48}, {"position", String, 52}, {"synonyms", List, 56},
    {"name", Word, 58}, {"adjective", Word, 60}, {"nearby_noun", I16, 62}, {"num_shots", I16, 64},
    {"points", I16, 66}, {"weight", I16, 68}, {"size", I16, 70}, {"key", I16, 72},
    {"initial_description", I16, 74}, {"picture", I16, 76}, {"location", I16, 78},
    {"plural", Bit, 80, 0}, {"something_positioned", Bit, 80, 1}, {"has_synonyms", Bit, 80, 2},
    {"pushable", Bit, 80, 3}, {"pullable", Bit, 80, 4}, {"turnable", Bit, 80, 5}, {"playable", Bit, 80, 6},
    {"readable", Bit, 80, 7}, {"on", Bit, 81, 0}, {"closable", Bit, 81, 1}, {"open", Bit, 81, 2},
    {"lockable", Bit, 81, 3}, {"locked", Bit, 81, 4}, {"edible", Bit, 81, 5}, {"wearable", Bit, 81, 6},
    {"drinkable", Bit, 81, 7}, {"poisonous", Bit, 82, 0}, {"movable", Bit, 82, 1}, {"light", Bit, 82, 2},
    {"shootable", Bit, 82, 3}, {"win", Bit, 82, 4}, {"unused", Bit, 82, 5}, {"global", Bit, 82, 6},
    {"related_name", Word, 83}, {"class", I16, 85}, {"flag_number", I16, 87},
    {"seen", Bit, 89, 0}, {"proper", Bit, 89, 1},
};

// The flags stand in two separate bytes, 52 and 58, with whole fields between them. Moving a flag
// from one to the other changes the format even though the size stays 59.
constexpr Field kCreatureFields[] = {
    {"description", Text, 0}, {"talk", Text, 8}, {"ask", Text, 16}, {"short", String, 24},
    {"synonyms", List, 28}, {"name", Word, 30}, {"adjective", Word, 32}, {"location", I16, 34},
    {"weapon", I16, 36}, {"points", I16, 38}, {"counter", I16, 40}, {"threshold", I16, 42},
    {"time_threshold", I16, 44}, {"time_counter", I16, 46}, {"picture", I16, 48},
    {"initial_description", I16, 50},
    {"has_synonyms", Bit, 52, 0}, {"group_member", Bit, 52, 1}, {"hostile", Bit, 52, 2},
    {"unused", Bit, 52, 3}, {"global", Bit, 52, 4}, {"gender", Byte, 53}, {"class", I16, 54},
    {"flag_number", I16, 56}, {"seen", Bit, 58, 0}, {"proper", Bit, 58, 1},
};

// The offset of the tokens is 32 bits wide, but their count is a signed 16-bit field, so a count
// above 32767 would read back as negative.
constexpr Field kCommandFields[] = {
    {"token_offset", I32, 0}, {"actor", I16, 4}, {"verb", Word, 6}, {"noun", Word, 8}, {"object", Word, 10},
    {"preposition", Word, 12}, {"token_count", I16, 14}, {"noun_adjective", Word, 16},
    {"object_adjective", Word, 18}, {"noun_object", I16, 20}, {"object_object", I16, 22},
};

// The whole record is one text of two 32-bit elements. Blocks 6 to 9 share this layout, so a
// change here changes all four.
constexpr Field kMessageFields[] = {{"text", Text, 0}};

// The object is signed and can read back as a negative number, while the verb and preposition,
// being words, cannot.
constexpr Field kMenuFields[] = {{"verb", Word, 0}, {"preposition", Word, 2}, {"object", I16, 4}};

// The three places are signed, so that a -1 survives writing and reading. Three single bytes
// follow them, which puts the strings at the odd offsets 15 and 19.
constexpr Field kObjectFlagFields[] = {
    {"room", I32, 0}, {"noun", I32, 4}, {"creature", I32, 8}, {"room_bit", Byte, 12}, {"noun_bit", Byte, 13},
    {"creature_bit", Byte, 14}, {"on", String, 15}, {"off", String, 19},
};

constexpr Field kObjectPropertyFields[] = {
    {"room", I32, 0}, {"noun", I32, 4}, {"creature", I32, 8}, {"text_count", I32, 12}, {"first_text", I32, 16},
};

// A variable can have a varying number of texts, so the record holds a count and a first place; a
// flag has just two, and its record holds both strings directly.
constexpr Field kItemisedVariableFields[] = {{"text_count", I32, 0}, {"first_text", I32, 4}};

constexpr Field kItemisedFlagFields[] = {{"on", String, 0}, {"off", String, 4}};

// All four values are unsigned: an offset of 0x80000000 reads back as 2147483648, not as a
// negative number.
constexpr Field kIndexFields[] = {
    {"offset", U32, 0}, {"size", U32, 4}, {"count", U32, 8}, {"record_size", U32, 12},
};

constexpr Field kFileFields[] = {
    {"signature", U32, 0}, {"version_owner", Byte, 4}, {"version", Byte, 5}, {"extension_owner", Byte, 6},
    {"extension", Byte, 7}, {"line_end_1", Byte, 8}, {"line_end_2", Byte, 9},
    {"fallback_extension", Byte, 10}, {"reserved_1", Byte, 11}, {"reserved_2", U32, 12},
};
// clang-format on

constexpr Layout kHeader{.name = "game header", .size = 100, .fields = kHeaderFields};
// The size must be where the last field ends: class starts at 79 and takes 2 bytes, which gives
// 81. The recordSize of the block that uses the layout repeats this number and has to change with
// it.
constexpr Layout kRoom{.name = "room", .size = 81, .fields = kRoomFields};
constexpr Layout kNoun{.name = "noun", .size = 90, .fields = kNounFields};
constexpr Layout kCreature{.name = "creature", .size = 59, .fields = kCreatureFields};
constexpr Layout kCommand{.name = "command header", .size = 24, .fields = kCommandFields};
constexpr Layout kMessage{.name = "message", .size = 8, .fields = kMessageFields};
constexpr Layout kMenu{.name = "menu entry", .size = 6, .fields = kMenuFields};
constexpr Layout kObjectFlag{.name = "object flag", .size = 23, .fields = kObjectFlagFields};
constexpr Layout kObjectProperty{.name = "object property", .size = 20, .fields = kObjectPropertyFields};
constexpr Layout kItemisedVariable{.name = "itemised variable", .size = 8, .fields = kItemisedVariableFields};
constexpr Layout kItemisedFlag{.name = "itemised flag", .size = 8, .fields = kItemisedFlagFields};
constexpr Layout kIndex{.name = "index entry", .size = 16, .fields = kIndexFields};
constexpr Layout kFile{.name = "file header", .size = 16, .fields = kFileFields};

constexpr int sizeOf(FieldType type) {
    switch (type) {
        case Byte:
        case Cfg:
        case Bit:
            // A flag counts as the whole byte that holds it; laidOut makes up for this when
            // further flags share that byte.
            return 1;
        case I16:
        case Word:
        case List:
            return 2;
        case I32:
        case U32:
        case String:
            return 4;
        case Text:
            return 8;
        case Exits:
            return 2 * kExits;
    }
    // A type without a case above would count as 0 bytes, so the field after it, or the record's
    // end, would no longer fit and laidOut would fail.
    return 0;
}

// The fields lie in the order of their offsets, each within its record, none over the one before.
constexpr bool laidOut(const Layout& layout) {
    // The end is the first byte not yet covered, and lastBit the bit of the latest flag, or -1
    // when the latest field was no flag.
    int end = 0;
    int lastBit = -1;
    for (const Field& field : layout.fields) {
        // In the game header, debug at byte 6, bit 0, moves the end to 7. Then freeze has offset 6
        // = 7 - 1 and bit 1 > 0, so it joins the same byte and the end stays at 7.
        if (field.type == Bit && field.offset == end - 1 && field.bit > lastBit) {
            lastBit = field.bit;
            continue;
        }
        // Requiring equality rejects a gap as well as a step back, so padding in a record needs a
        // named field, as reserved_1 is in the file header.
        if (field.offset != end) return false;
        end = field.offset + sizeOf(field.type);
        lastBit = field.type == Bit ? field.bit : -1;
    }
    return end == layout.size;
}
// A wrong offset or size stops the build here instead of shifting the later fields of a written
// file.
static_assert(laidOut(kHeader) && laidOut(kRoom) && laidOut(kNoun) && laidOut(kCreature) &&
              laidOut(kCommand) && laidOut(kMessage) && laidOut(kIndex) && laidOut(kFile));
static_assert(laidOut(kMenu) && laidOut(kObjectFlag) && laidOut(kObjectProperty) &&
              laidOut(kItemisedVariable) && laidOut(kItemisedFlag));
// The last enumerator plus one must equal the number of rows, so a field added to the enum or the
// table alone stops the build. Only the count is compared, not whether names and enumerators
// agree.
static_assert(std::size(kHeaderFields) == static_cast<std::size_t>(HeaderField::CreatureProperties) + 1);
static_assert(std::size(kRoomFields) == static_cast<std::size_t>(RoomField::Class) + 1);
static_assert(std::size(kNounFields) == static_cast<std::size_t>(NounField::Proper) + 1);
static_assert(std::size(kCreatureFields) == static_cast<std::size_t>(CreatureField::Proper) + 1);
static_assert(std::size(kCommandFields) == static_cast<std::size_t>(CommandField::ObjectObject) + 1);
static_assert(std::size(kFileFields) == static_cast<std::size_t>(FileField::Reserved2) + 1);

// clang-format off
constexpr Block kBlocks[] = {
    {.number = 11, .name = "description text", .kind = BlockKind::EncodedText},
    {.number = 12, .name = "command tokens", .recordSize = 2, .kind = BlockKind::Tokens},
    {.number = 1, .name = "game header", .recordSize = 100, .kind = BlockKind::Records, .layout = &kHeader},
    {.number = 2, .name = "rooms", .recordSize = 81, .kind = BlockKind::Records, .layout = &kRoom},
    {.number = 3, .name = "nouns", .recordSize = 90, .kind = BlockKind::Records, .layout = &kNoun},
    {.number = 4, .name = "creatures", .recordSize = 59, .kind = BlockKind::Records, .layout = &kCreature},
    {.number = 5, .name = "command headers", .recordSize = 24, .kind = BlockKind::Records, .layout = &kCommand},
    {.number = 6, .name = "standard messages", .recordSize = 8, .kind = BlockKind::Records, .layout = &kMessage},
    {.number = 7, .name = "messages", .recordSize = 8, .kind = BlockKind::Records, .layout = &kMessage},
    {.number = 8, .name = "questions", .recordSize = 8, .kind = BlockKind::Records, .layout = &kMessage},
    {.number = 9, .name = "answers", .recordSize = 8, .kind = BlockKind::Records, .layout = &kMessage},
    {.number = 10, .name = "user strings", .recordSize = 81, .kind = BlockKind::Lines},
    {.number = 13, .name = "static strings", .kind = BlockKind::EncodedText},
    {.number = 14, .name = "subroutine names", .recordSize = 2, .kind = BlockKind::Words},
    {.number = 15, .name = "verb synonym lists", .recordSize = 2, .kind = BlockKind::Values},
    {.number = 16, .name = "room picture names", .recordSize = 2, .kind = BlockKind::Words},
    {.number = 17, .name = "global nouns", .recordSize = 2, .kind = BlockKind::Words},
    {.number = 18, .name = "flag nouns", .recordSize = 2, .kind = BlockKind::Words},
    {.number = 19, .name = "word lists", .recordSize = 2, .kind = BlockKind::Words},
    {.number = 20, .name = "dictionary text", .kind = BlockKind::EncodedText},
    {.number = 21, .name = "dictionary index", .recordSize = 4, .kind = BlockKind::Offsets},
    {.number = 22, .name = "options"},
    {.number = 23, .name = "picture files", .recordSize = 4, .kind = BlockKind::Strings},
    {.number = 24, .name = "room picture files", .recordSize = 4, .kind = BlockKind::Strings},
    {.number = 25, .name = "font files", .recordSize = 4, .kind = BlockKind::Strings},
    {.number = 26, .name = "sound files", .recordSize = 4, .kind = BlockKind::Strings},
    {.number = 27, .name = "menu vocabulary", .recordSize = 6, .kind = BlockKind::Records, .layout = &kMenu},
    {.number = 28, .name = "multi-word verbs", .recordSize = 2, .kind = BlockKind::Values},
    {.number = 29, .name = "user prepositions", .recordSize = 2, .kind = BlockKind::Values},
    {.number = 30, .name = "object flags", .recordSize = 1},
    {.number = 31, .name = "object properties", .recordSize = 4, .kind = BlockKind::Offsets},
    {.number = 32, .name = "object flag table", .recordSize = 23, .kind = BlockKind::Records, .layout = &kObjectFlag},
    {.number = 33, .name = "object property table", .recordSize = 20, .kind = BlockKind::Records,
     .layout = &kObjectProperty},
    {.number = 34, .name = "property strings", .recordSize = 4, .kind = BlockKind::Strings},
    {.number = 35, .name = "itemised variables", .recordSize = 8, .kind = BlockKind::Records,
     .layout = &kItemisedVariable},
    {.number = 36, .name = "itemised flags", .recordSize = 8, .kind = BlockKind::Records, .layout = &kItemisedFlag},
};
// clang-format on
static_assert(std::size(kBlocks) == kBlockCount - 1);

// A byte past the end of a record reads as zero, as an interpreter reads a record shorter than its table.
std::uint8_t byteAt(std::string_view bytes, int offset) {
    // The cast turns a negative offset into a huge one, which then also reads as zero. A number
    // cut off halfway keeps its low byte: in a room of 80 bytes, class gets byte 79 and a zero
    // above it.
    const auto at = static_cast<std::size_t>(offset);
    return at < bytes.size() ? static_cast<std::uint8_t>(bytes[at]) : 0;
}

std::uint64_t littleEndian(std::string_view bytes, int offset, int size) {
    std::uint64_t value = 0;
    // Starts at the highest byte, so that the one at the offset ends up lowest: for the bytes 34
    // 12 the value goes from 0x12 to 0x1234.
    for (int i = size - 1; i >= 0; --i) value = value << 8 | byteAt(bytes, offset + i);
    return value;
}

void putLittleEndian(std::string& bytes, int offset, int size, std::int64_t value) {
    for (int i = 0; i < size; ++i) {
        // Bits above the size are dropped without notice: 0x12345 in two bytes is stored as 45 23.
        // A negative value keeps its two's complement form, so -1 becomes FF FF.
        bytes[static_cast<std::size_t>(offset + i)] =
            static_cast<char>(static_cast<std::uint64_t>(value) >> (8 * i));
    }
}

// Where an element of a field begins, and its size.
std::pair<int, int> elementOf(const Field& field, int element) {
    // The second half of a text lies 4 bytes on: for a room's description at offset 8, element 1
    // is at 12.
    if (field.type == Text) return {field.offset + 4 * element, 4};
    // The element is not checked against the range. Exit 12 of a room is at 42 + 24 = 66, its last
    // place; 13 would fall on the key at 68.
    if (field.type == Exits) return {field.offset + 2 * element, 2};
    // Fields with a single value ignore the element.
    return {field.offset, sizeOf(field.type)};
}

}  // namespace

// The sizes of a record's fields do not add up to the record where flags share a byte: the eight
// flags in byte 6 of the game header give 1 each.
int fieldSize(FieldType type) {
    return sizeOf(type);
}

// The argument's value is ignored; its enum type alone selects the overload, and so the layout, at
// compile time. The reference stays valid for the whole run, since the layouts are constants of
// static duration.
const Layout& layoutOf(HeaderField) {
    return kHeader;
}
const Layout& layoutOf(RoomField) {
    return kRoom;
}
const Layout& layoutOf(NounField) {
    return kNoun;
}
const Layout& layoutOf(CreatureField) {
    return kCreature;
}
const Layout& layoutOf(CommandField) {
    return kCommand;
}
const Layout& layoutOf(MessageField) {
    return kMessage;
}
const Layout& layoutOf(MenuField) {
    return kMenu;
}
const Layout& layoutOf(ObjectFlagField) {
    return kObjectFlag;
}
const Layout& layoutOf(ObjectPropertyField) {
    return kObjectProperty;
}
const Layout& layoutOf(ItemisedVariableField) {
    return kItemisedVariable;
}
const Layout& layoutOf(ItemisedFlagField) {
    return kItemisedFlag;
}
const Layout& layoutOf(IndexField) {
    return kIndex;
}
const Layout& layoutOf(FileField) {
    return kFile;
}

std::int64_t readField(std::string_view record, const Field& field, int element) {
    // Flags leave before the general path, which would return the whole byte with its neighbours.
    // The shift binds tighter than &, so a byte of 0x04 gives 1 for bit 2.
    if (field.type == Bit) return byteAt(record, field.offset) >> field.bit & 1;
    const auto [offset, size] = elementOf(field, element);
    const std::uint64_t value = littleEndian(record, offset, size);
    switch (field.type) {
        case I16:
            // Narrowing first restores the sign: the bytes FF FF read as -1 here, but as 65535 for
            // a word, which takes the default branch.
            return static_cast<std::int16_t>(value);
        case I32:
        case Text:
        case String:
            return static_cast<std::int32_t>(value);
        case Exits:
            return static_cast<std::int16_t>(value);
        default:
            // Single bytes, words, lists and U32 fields come here and stay unsigned; 64 bits hold
            // the largest of them.
            return static_cast<std::int64_t>(value);
    }
}

void writeField(std::string& record, const Field& field, std::int64_t value, int element) {
    if (field.type == Bit) {
        // Unlike reading, writing needs a record already as long as its layout, since indexing a
        // string does not extend it.
        auto& byte = reinterpret_cast<std::uint8_t&>(record[static_cast<std::size_t>(field.offset)]);
        // Any value but 0 sets the flag, and the other bits of the byte are kept: setting bit 1 in
        // 0x05 gives 0x07, and clearing bit 0 there gives 0x04.
        byte = static_cast<std::uint8_t>(value != 0 ? byte | 1U << field.bit : byte & ~(1U << field.bit));
        return;
    }
    const auto [offset, size] = elementOf(field, element);
    putLittleEndian(record, offset, size, value);
}

std::span<const Block> blocksInFileOrder() {
    // The order is that of the table, not of the numbers: blocks 11 and 12 come first, then 1 to
    // 10, then 13 to 36. Sorting the table by number would change the order for callers.
    return kBlocks;
}

const Block& block(int number) {
    // Searches by number, since a block's place in the table differs from its number: block 1 is
    // the third row. The number must be from 1 to 36, as the result is dereferenced without a
    // check.
    return *std::ranges::find(kBlocks, number, &Block::number);
}

}  // namespace compiler
