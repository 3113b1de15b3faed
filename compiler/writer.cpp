// The game file's bytes: its header, its index, and its blocks in their order in the file.
#include <algorithm>
#include <array>
#include <type_traits>

#include "compiler/compiling.hpp"

namespace compiler {
namespace {

// The block of game.files[0]; the other file lists take the numbers that follow.
constexpr std::size_t kFirstFileBlock = 23;
constexpr std::size_t kDescriptionBlock = 11;
constexpr std::size_t kUserStringLength = 80;
constexpr std::uint8_t kOwner = 'R';
constexpr std::uint8_t kFallbackExtension = 2;
// The first version of the file, with the extensions to its seventh; the second, with its blocks 30-36.
constexpr std::uint8_t kFirstVersion = 1;
constexpr std::uint8_t kFirstExtension = 7;
constexpr std::uint8_t kSecondVersion = 2;
constexpr std::uint8_t kSecondExtension = 2;
// Content in a block of this number or above is what makes writeGameFile choose the second
// version.
constexpr int kFirstOfTheSecondVersion = 30;

// Writes each value low byte first, whatever the byte order of the machine. The cast to unsigned
// makes the shift bring in zeros for negative values: a 16-bit 258 becomes 02 01, and -1 becomes
// FF FF.
template <class Value>
std::string littleEndian(const std::vector<Value>& values) {
    std::string bytes;
    for (const Value value : values) {
        for (std::size_t i = 0; i < sizeof(Value); ++i) {
            bytes += static_cast<char>(static_cast<std::make_unsigned_t<Value>>(value) >> (8 * i));
        }
    }
    return bytes;
}

template <class Range>
std::vector<std::int16_t> shorts(const Range& values) {
    // Iterators do not convert to 16-bit values, so the braces choose the constructor that copies
    // a range. Each element becomes 16 bits wide, which makes littleEndian write two bytes for it.
    return {values.begin(), values.end()};
}

// Each user string in 80 bytes, stored as the file stores texts, and a zero byte.
std::string userStrings(const std::vector<std::string>& strings) {
    std::string bytes;
    for (const std::string& text : strings) {
        // Cuts a longer string to 80 bytes and pads a shorter one with zeros. The padding is
        // encoded with the text, while the closing zero byte is added plain, so each string takes
        // 81 bytes.
        std::string line = text.substr(0, kUserStringLength);
        line.resize(kUserStringLength, '\0');
        bytes += encoded(line);
        bytes += '\0';
    }
    return bytes;
}

// The texts of flags (variables) 0 to `last`: those that have none, 0 and 0.
template <class Record, class Field>
std::string itemisedRecords(const std::map<int, ItemisedTexts::Texts>& texts, int last, Field first,
                            Field second) {
    std::string bytes;
    // A record's position is its flag or variable number, so numbers without texts still need a
    // record, and `last` itself is included: a last number of 3 gives four records.
    for (int number = 0; number <= last; ++number) {
        const auto found = texts.find(number);
        const ItemisedTexts::Texts given = found == texts.end() ? ItemisedTexts::Texts{} : found->second;
        Record record;
        record.set(first, given[0]);
        record.set(second, given[1]);
        bytes += record.bytes();
    }
    return bytes;
}

template <class Name>
std::string recordBytes(const std::vector<Record<Name>>& records) {
    std::string bytes;
    for (const Record<Name>& record : records) bytes += record.bytes();
    return bytes;
}

// The game's own flags and properties of its objects: their values (blocks 30, 31) and each one's place
// among them for each kind of object, -1 for a kind that has it not (blocks 32, 33).
void attributeBlocks(Compiling& compiling, std::array<std::string, kBlockCount>& blocks) {
    const UserAttributes& attributes = compiling.game.attributes;
    blocks[30].assign(attributes.flagValues.begin(), attributes.flagValues.end());
    blocks[31] = littleEndian(attributes.propertyValues);
    constexpr ObjectFlagField kFlagPlaces[] = {ObjectFlagField::Room, ObjectFlagField::Noun,
                                               ObjectFlagField::Creature};
    constexpr ObjectFlagField kFlagBits[] = {ObjectFlagField::RoomBit, ObjectFlagField::NounBit,
                                             ObjectFlagField::CreatureBit};
    // Where the game's own flags begin for each kind of object, in the order room, noun, creature.
    // The arrays of fields above and the `places` of each attribute follow the same order, so one
    // `kind` indexes them all.
    const std::array<int, 3> firstFlags = attributes.firstFlagBytes(compiling.ranges);
    for (const UserAttribute& flag : attributes.flags) {
        ObjectFlagRecord record;
        for (std::size_t kind = 0; kind < firstFlags.size(); ++kind) {
            // A flag's place counts bits from the kind's first flag byte. With a first byte of 4,
            // place 11 is byte 4 + 11 / 8 = 5, bit 11 % 8 = 3. A negative place is tested first,
            // since dividing it would give a byte and bit that look real.
            const int place = flag.places[kind];
            record.set(kFlagPlaces[kind], place < 0 ? -1 : firstFlags[kind] + place / 8);
            record.set(kFlagBits[kind], place < 0 ? 0 : place % 8);
        }
        record.set(ObjectFlagField::On, flag.texts[0]);
        record.set(ObjectFlagField::Off, flag.texts[1]);
        blocks[32] += record.bytes();
    }
    constexpr ObjectPropertyField kPropertyPlaces[] = {ObjectPropertyField::Room, ObjectPropertyField::Noun,
                                                       ObjectPropertyField::Creature};
    const std::array<int, 3> firstProperties = attributes.firstProperties(compiling.ranges);
    for (const UserAttribute& property : attributes.properties) {
        ObjectPropertyRecord record;
        for (std::size_t kind = 0; kind < firstProperties.size(); ++kind) {
            // Properties are whole values, so the place is added as it is, without the division
            // that flags need: first 4 and place 11 give 15.
            const int place = property.places[kind];
            record.set(kPropertyPlaces[kind], place < 0 ? -1 : firstProperties[kind] + place);
        }
        record.set(ObjectPropertyField::TextCount, property.texts[0]);
        record.set(ObjectPropertyField::FirstText, property.texts[1]);
        blocks[33] += record.bytes();
    }
}

// The bytes of every block but the description text's, by its number.
std::array<std::string, kBlockCount> blockBytes(Compiling& compiling) {
    GameFile& game = compiling.game;
    const CommandBlocks commands = commandBlocks(compiling);
    // Indexed by block number, so the order of the assignments below does not matter; the order in
    // the file is settled in writeGameFile. A block that gets nothing stays an empty string and
    // takes 0 bytes. Block 11 is left so because its text is streamed later, and block 0 because
    // the index is built last.
    std::array<std::string, kBlockCount> blocks;
    blocks[1] = game.header.bytes();
    blocks[2] = recordBytes(game.rooms);
    blocks[3] = recordBytes(game.nouns);
    blocks[4] = recordBytes(game.creatures);
    blocks[5] = commands.headers;
    blocks[6] = recordBytes(game.standardMessages);
    blocks[7] = recordBytes(game.messages);
    blocks[8] = recordBytes(game.questions);
    blocks[9] = recordBytes(game.answers);
    blocks[10] = userStrings(game.userStrings);
    blocks[12] = littleEndian(commands.tokens);
    blocks[13] = encoded(game.strings.bytes());
    const language::Dictionary& dictionary = game.vocabulary.dictionary();
    std::vector<std::int16_t> subroutines;
    // The dictionary numbers subroutines from 1, so subroutine n is entry n - 1 of the block.
    for (int n = 1; n <= dictionary.subroutineCount(); ++n)
        subroutines.push_back(static_cast<std::int16_t>(dictionary.subroutineWord(n)));
    blocks[14] = littleEndian(subroutines);
    blocks[15] = littleEndian(game.vocabulary.verbLists());  // the subroutines' after the verbs'
    blocks[16] = littleEndian(shorts(game.roomPictureNames));
    blocks[17] = littleEndian(shorts(game.globalNouns));
    blocks[18] = littleEndian(shorts(game.flagNouns));
    for (std::size_t list = 0; list < kFileLists; ++list)
        blocks[kFirstFileBlock + list] = littleEndian(game.files[list]);
    for (const MenuEntry& entry : game.menu) {
        MenuEntryRecord record;
        record.set(MenuField::Verb, entry.verb);
        record.set(MenuField::Preposition, entry.preposition);
        record.set(MenuField::Object, entry.object);
        blocks[27] += record.bytes();
    }
    blocks[29] = littleEndian(shorts(game.prepositions));
    blocks[19] = littleEndian(
        std::vector<std::int16_t>(game.vocabulary.wordLists().begin(), game.vocabulary.wordLists().end()));
    // Encoding changes each byte in place and adds none, so the offsets of block 21, counted in
    // the plain text, hold for the encoded one.
    blocks[20] = encoded(game.vocabulary.dictionaryText());
    blocks[21] = littleEndian(game.vocabulary.dictionaryOffsets());
    attributeBlocks(compiling, blocks);
    blocks[34] = littleEndian(game.propertyStrings);
    // The test is needed because itemisedRecords writes a record for number 0 even when there are
    // no texts. Without it blocks 35 and 36 would have bytes in such a game, and that alone would
    // turn the file into the second version.
    if (game.itemised.any) {
        blocks[35] = itemisedRecords<ItemisedVariableRecord>(
            game.itemised.variables, compiling.values->variableCount(), ItemisedVariableField::TextCount,
            ItemisedVariableField::FirstText);
        blocks[36] = itemisedRecords<ItemisedFlagRecord>(game.itemised.flags, compiling.values->flagCount(),
                                                         ItemisedFlagField::On, ItemisedFlagField::Off);
    }
    return blocks;
}

// The count is derived from the size, so the record size must not be 0 and should divide the size:
// 162 bytes in records of 81 count as 2.
IndexEntry entry(std::size_t offset, std::size_t size, int recordSize) {
    IndexEntry entry;
    entry.set(IndexField::Offset, static_cast<std::int64_t>(offset));
    entry.set(IndexField::Size, static_cast<std::int64_t>(size));
    entry.set(IndexField::Count, static_cast<std::int64_t>(size / static_cast<std::size_t>(recordSize)));
    entry.set(IndexField::RecordSize, recordSize);
    return entry;
}

// The version and its extension are chosen by the same flag and must change together: 1 with
// extension 7, or 2 with extension 2.
FileHeader fileHeader(bool secondVersion) {
    FileHeader header;
    header.set(FileField::Signature, kFileSignature);
    header.set(FileField::VersionOwner, kOwner);
    header.set(FileField::Version, secondVersion ? kSecondVersion : kFirstVersion);
    header.set(FileField::ExtensionOwner, kOwner);
    header.set(FileField::Extension, secondVersion ? kSecondExtension : kFirstExtension);
    header.set(FileField::LineEnd1, '\n');
    header.set(FileField::LineEnd2, '\r');
    header.set(FileField::FallbackExtension, kFallbackExtension);
    return header;
}

void checkWords(Compiling& compiling) {
    for (const std::string& word : compiling.game.vocabulary.dictionary().longWords()) {
        compiling.diagnostics().add(
            Severity::Warning,
            "the word \"" + word + "\" is longer than " +
                std::to_string(language::Dictionary::kWordLength - 1) +
                " characters: the game keeps its first " + std::to_string(language::Dictionary::kWordLength) +
                " (an AGT compiler stores them with whatever stands after them in its memory)");
    }
}

// Where the game passes what a game file can hold: texts that its 32-bit offsets cannot reach, message
// numbers past its 16-bit values.
void checkLimits(Compiling& compiling) {
    // The largest signed 32-bit value, as TextPlace and StaticStrings::add keep their offsets in
    // that type. The description size compared with it is counted in 64 bits, so it can pass the
    // limit and still be reported correctly.
    constexpr std::size_t kLargestText = 2'147'483'647;
    constexpr std::size_t kMostMessages = 32'767;
    const GameFile& game = compiling.game;
    const std::pair<std::string_view, std::size_t> texts[] = {
        {"descriptions and messages", static_cast<std::size_t>(game.descriptions.size())},
        {"names and short descriptions", game.strings.bytes().size()},
    };
    // Nothing here returns early, so one run can report both texts and the messages below.
    for (const auto& [what, size] : texts) {
        if (size > kLargestText) {
            compiling.diagnostics().add(
                Severity::Error, "the game's " + std::string(what) + " take " + std::to_string(size) +
                                     " bytes: a game file holds at most " + std::to_string(kLargestText));
        }
    }
    if (game.messages.size() > kMostMessages) {
        compiling.diagnostics().add(Severity::Error,
                                    "the game has " + std::to_string(game.messages.size()) +
                                        " messages, its texts written in place among them: a "
                                        "game file numbers at most " +
                                        std::to_string(kMostMessages));
    }
}

}  // namespace

// Needs no encoding pass: Descriptions counts a zero byte for each line as it is added, and
// encoding keeps the length.
std::size_t AgxFile::size() const {
    return head_.size() + static_cast<std::size_t>(descriptions_.size()) + rest_.size();
}

// The offsets in the head were worked out for exactly this order. The descriptions may still be
// views of the source's bytes, which must therefore outlive this object. The sink has to use or
// copy a piece before it returns, because the buffer behind the description pieces is reused.
void AgxFile::write(const ByteSink& sink) const {
    sink(head_);
    descriptions_.writeEncoded(sink);
    sink(rest_);
}

// Holds the whole file in memory, which write avoids; reserving the full size first spares
// repeated copying as the pieces arrive.
std::string AgxFile::bytes() const {
    std::string bytes;
    bytes.reserve(size());
    write([&](std::string_view piece) { bytes += piece; });
    return bytes;
}

// Can be used once for a compilation, as it moves the description text out into the result. The
// block contents are made first, since their sizes fix the offsets in the index, and the index in
// turn comes before them in the file.
AgxFile writeGameFile(Compiling& compiling) {
    const std::array<std::string, kBlockCount> blocks = blockBytes(compiling);
    checkWords(compiling);
    checkLimits(compiling);
    std::array<IndexEntry, kBlockCount> index;
    const int entrySize = layoutOf(IndexField{}).size;
    const int headerSize = layoutOf(FileField{}).size;
    // Room is kept for all kBlockCount index entries in both versions, so the block offsets do not
    // depend on the version, which is decided only after the loop.
    auto offset = static_cast<std::size_t>(headerSize + kBlockCount * entrySize);
    // The description text stays as it is until the file is written: the blocks before it and after it.
    Descriptions& descriptions = compiling.game.descriptions;
    std::string before;
    std::string after;
    bool afterDescriptions = false;
    // Walks the blocks in file order but stores each entry under its block number. An empty block
    // gets an entry too, with size 0 and the current offset, and does not move the next one.
    for (const Block& block : blocksInFileOrder()) {
        const auto number = static_cast<std::size_t>(block.number);
        const bool isDescriptions = number == kDescriptionBlock;
        const std::size_t size =
            isDescriptions ? static_cast<std::size_t>(descriptions.size()) : blocks[number].size();
        index[number] = entry(offset, size, block.recordSize);
        offset += size;
        // Set when block 11 is reached and kept from then on, so later blocks go to `after`. Block
        // 11 adds its size to the offset but no bytes to either string.
        afterDescriptions = afterDescriptions || isDescriptions;
        if (!isDescriptions) (afterDescriptions ? after : before) += blocks[number];
    }
    // The first version's index declares the blocks before 30; those after it are empty, at the end of
    // the file.
    const bool secondVersion = std::any_of(blocks.begin() + kFirstOfTheSecondVersion, blocks.end(),
                                           [](const std::string& bytes) { return !bytes.empty(); });
    const int declared = secondVersion ? kBlockCount : kDeclaredBlocks;
    // Entry 0 describes the index itself, starting right after the header. Its count comes out as
    // `declared`, which is how a reader learns how many entries to expect.
    index[0] = entry(static_cast<std::size_t>(headerSize), static_cast<std::size_t>(declared * entrySize),
                     entrySize);
    std::string head = fileHeader(secondVersion).bytes();
    // All the entries are written, even those the first version does not declare, to fill the room
    // the offsets allowed for.
    for (const IndexEntry& entry : index) head += entry.bytes();
    // The sizes were read in the loop above, so the text can be moved now; the head joins the
    // header, the index and the blocks that precede the descriptions.
    return AgxFile(head + before, std::move(descriptions), std::move(after));
}

}  // namespace compiler
