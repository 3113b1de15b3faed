// The game file's bytes: its header, its index, and its blocks in their order in the file.
#include <array>
#include <type_traits>

#include "compiler/compiling.hpp"

namespace compiler {
namespace {

constexpr int kFlagNouns = 31;
constexpr std::uint8_t kOwner = 'R';
constexpr std::uint8_t kVersion = 1;
constexpr std::uint8_t kExtension = 7;
constexpr std::uint8_t kFallbackExtension = 2;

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

template <class Name>
std::string recordBytes(const std::vector<Record<Name>>& records) {
    std::string bytes;
    for (const Record<Name>& record : records) bytes += record.bytes();
    return bytes;
}

// The bytes of every block, by its number.
std::array<std::string, kBlockCount> blockBytes(Compiling& compiling) {
    GameFile& game = compiling.game;
    const CommandBlocks commands = commandBlocks(compiling);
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
    blocks[11] = encoded(game.descriptions.bytes());
    blocks[12] = littleEndian(commands.tokens);
    blocks[13] = encoded(game.strings.bytes());
    blocks[15] = littleEndian(game.vocabulary.verbLists());
    blocks[18] = littleEndian(std::vector<std::int16_t>(kFlagNouns, 0));
    blocks[19] = littleEndian(
        std::vector<std::int16_t>(game.vocabulary.wordLists().begin(), game.vocabulary.wordLists().end()));
    blocks[20] = encoded(game.vocabulary.dictionaryText());
    blocks[21] = littleEndian(game.vocabulary.dictionaryOffsets());
    return blocks;
}

IndexEntry entry(std::size_t offset, std::size_t size, int recordSize) {
    IndexEntry entry;
    entry.set(IndexField::Offset, static_cast<std::int64_t>(offset));
    entry.set(IndexField::Size, static_cast<std::int64_t>(size));
    entry.set(IndexField::Count, static_cast<std::int64_t>(size / static_cast<std::size_t>(recordSize)));
    entry.set(IndexField::RecordSize, recordSize);
    return entry;
}

FileHeader fileHeader() {
    FileHeader header;
    header.set(FileField::Signature, kFileSignature);
    header.set(FileField::VersionOwner, kOwner);
    header.set(FileField::Version, kVersion);
    header.set(FileField::ExtensionOwner, kOwner);
    header.set(FileField::Extension, kExtension);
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
    constexpr std::size_t kLargestText = 2'147'483'647;
    constexpr std::size_t kMostMessages = 32'767;
    const GameFile& game = compiling.game;
    const std::pair<std::string_view, std::size_t> texts[] = {
        {"descriptions and messages", game.descriptions.bytes().size()},
        {"names and short descriptions", game.strings.bytes().size()},
    };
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

std::string writeGameFile(Compiling& compiling) {
    const std::array<std::string, kBlockCount> blocks = blockBytes(compiling);
    checkWords(compiling);
    checkLimits(compiling);
    std::array<IndexEntry, kBlockCount> index;
    const int entrySize = layoutOf(IndexField{}).size;
    const int headerSize = layoutOf(FileField{}).size;
    auto offset = static_cast<std::size_t>(headerSize + kBlockCount * entrySize);
    std::string data;
    for (const Block& block : blocksInFileOrder()) {
        const std::string& bytes = blocks[static_cast<std::size_t>(block.number)];
        index[static_cast<std::size_t>(block.number)] = entry(offset, bytes.size(), block.recordSize);
        offset += bytes.size();
        data += bytes;
    }
    // The entries past those that the index declares are empty, at the end of the file.
    index[0] = entry(static_cast<std::size_t>(headerSize),
                     static_cast<std::size_t>(kDeclaredBlocks * entrySize), entrySize);
    std::string file = fileHeader().bytes();
    for (const IndexEntry& entry : index) file += entry.bytes();
    return file + data;
}

}  // namespace compiler
