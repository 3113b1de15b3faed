// A dump of an AGX file as text: a line for every field of every record, the token lists by name, the
// texts decoded. Each line names its block, so that two dumps compare line by line.
#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <vector>

#include "compiler/compiler.hpp"
#include "compiler/layout.hpp"
#include "compiler/texts.hpp"
#include "language/dictionary.hpp"
#include "language/opcodes.hpp"

namespace compiler {
namespace {

const auto kFileHeaderSize = static_cast<std::size_t>(layoutOf(FileField{}).size);
const auto kIndexEntrySize = static_cast<std::size_t>(layoutOf(IndexField{}).size);
// The compiler stores a word of at most this many characters: a longer one is shown cut short.
constexpr std::size_t kLongestWord = language::Dictionary::kWordLength;
// Bytes of a text, or tokens of a command, that a field shows once its budget is spent.
constexpr std::size_t kCutShort = 64;
constexpr std::string_view kCutMark = "...";

/// What the fields of all records show, in all, of the texts or tokens of one block: as much as the block
/// holds, which is what a compiler's file shows in full, since its fields never share a byte; past that
/// each field is cut short, so that records that all point at one long text are shown in time and room
/// linear in the file's size.
class Budget {
  public:
    explicit Budget(std::size_t size = 0) : left_(size) {}
    /// How much the next field may show.
    std::size_t allowance() const { return std::max(left_, kCutShort); }
    // A field may show more than is left, because allowance never falls below kCutShort: with 10
    // left and 64 shown, the budget stops at 0 and the unsigned number does not wrap round.
    void spend(std::size_t shown) { left_ -= std::min(left_, shown); }

  private:
    std::size_t left_;
};

/// Where a block stands in the file.
struct Placed {
    std::size_t offset = 0;
    std::size_t size = 0;
    std::size_t count = 0;
    std::size_t recordSize = 0;
};

// Four bytes, the lowest first, gathered from the top one down: 01 02 00 00 gives 513. The caller
// sees to it that at + 4 is within bytes.
std::uint32_t u32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// Two bytes, the lowest first, read as signed: FF FF gives -1. Each byte goes through uint8_t, or
// a low byte from 0x80 up could be sign-extended and spoil the high one.
std::int16_t i16(std::string_view bytes, std::size_t at) {
    return static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                     static_cast<std::uint8_t>(bytes[at + 1]) << 8);
}

// Puts the text in quotes as plain ASCII on one line, whatever its bytes: a line feed becomes
// \x0a, a quote \x22 and a backslash \x5c, so a text can neither break a dump line nor be taken
// for an escape.
std::string printable(std::string_view text) {
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<std::uint8_t>(c);
        if (c == '\0') {
            shown += "\\0";
        } else if (byte < 0x20 || byte >= 0x7f || c == '"' || c == '\\') {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            shown += escaped;
        } else {
            shown += c;
        }
    }
    return "\"" + shown + "\"";
}

// Works on a view of the file, so the caller's bytes must outlive it. readIndex must have accepted
// the file before bytesOf is called, since bytesOf relies on index_; after that the dump methods
// append their lines to out_.
class Dumper {
  public:
    explicit Dumper(std::string_view file) : file_(file) {}

    /// Why the bytes are no AGX file; empty when they are one.
    std::string problem() { return readIndex(); }

    /// The dump, or why the bytes are no AGX file.
    std::string dump() {
        if (const std::string problem = readIndex(); !problem.empty())
            return "not an AGX file: " + problem + "\n";
        readWords();
        descriptions_ = Budget(bytesOf(11).size());
        strings_ = Budget(bytesOf(13).size());
        // A token takes two bytes, so a block of 100 bytes allows 50 tokens.
        tokens_ = Budget(bytesOf(12).size() / 2);
        fields("file header", file_.substr(0, kFileHeaderSize), layoutOf(FileField{}), "");
        for (int number = 0; number < kBlockCount; ++number) {
            const Placed& placed = index_[static_cast<std::size_t>(number)];
            out_ += "index " + std::to_string(number) + " " +
                    std::string(number == 0 ? "index" : block(number).name) +
                    ": offset=" + std::to_string(placed.offset) + " size=" + std::to_string(placed.size) +
                    " count=" + std::to_string(placed.count) +
                    " record_size=" + std::to_string(placed.recordSize) + "\n";
        }
        for (const Block& block : blocksInFileOrder()) dumpBlock(block);
        return out_;
    }

  private:
    // Fills index_ and returns what is wrong, or an empty string. Each check makes the reads after
    // it possible. The signature is tested before the length of the whole index, so a short file
    // of another kind is reported for its signature, not for a cut index, as long as it has room
    // for one entry.
    std::string readIndex() {
        if (file_.size() < kFileHeaderSize + kIndexEntrySize) return "shorter than its header";
        if (u32(file_, 0) != kFileSignature) return "its first four bytes are no AGX signature";
        if (file_.size() < kFileHeaderSize + kBlockCount * kIndexEntrySize) return "its index is cut short";
        for (std::size_t number = 0; number < kBlockCount; ++number) {
            const std::size_t at = kFileHeaderSize + number * kIndexEntrySize;
            Placed& placed = index_[number];
            placed = {.offset = u32(file_, at),
                      .size = u32(file_, at + 4),
                      .count = u32(file_, at + 8),
                      .recordSize = u32(file_, at + 12)};
            // The offset is tested first, so that the subtraction cannot wrap; in a file of 1000
            // bytes a block at 900 may have up to 100.
            if (placed.offset > file_.size() || placed.size > file_.size() - placed.offset) {
                return "block " + std::to_string(number) + " points past the end of the file";
            }
            // In 64 bits, so that no count wraps round to the block's size; a record has a size.
            if (std::uint64_t{placed.recordSize} * placed.count != placed.size ||
                (placed.recordSize == 0 && placed.count > 0)) {
                return "block " + std::to_string(number) + " is not as long as its records";
            }
        }
        return overlap();
    }

    // Two blocks that share bytes, which no compiler writes: each byte is shown once.
    std::string overlap() const {
        std::vector<std::size_t> numbers;
        for (std::size_t number = 0; number < kBlockCount; ++number) {
            if (index_[number].size > 0) numbers.push_back(number);
        }
        // Stable, so that of two blocks with the same offset the lower number is named first.
        std::ranges::stable_sort(numbers, {}, [&](std::size_t number) { return index_[number].offset; });
        // Once sorted, neighbours are enough: when each block starts at or after the end of the
        // one before, no two can overlap. A block at 100 of 50 bytes allows the next at 150, not
        // at 149.
        for (std::size_t i = 1; i < numbers.size(); ++i) {
            const Placed& before = index_[numbers[i - 1]];
            if (index_[numbers[i]].offset < before.offset + before.size) {
                return "blocks " + std::to_string(numbers[i - 1]) + " and " + std::to_string(numbers[i]) +
                       " share bytes";
            }
        }
        return {};
    }

    std::string_view bytesOf(int number) const {
        const Placed& placed = index_[static_cast<std::size_t>(number)];
        return file_.substr(placed.offset, placed.size);
    }

    // A word's number and its spelling. 0 is shown bare, as no word, and a number that readWords
    // has not entered gets a question mark.
    std::string word(std::int64_t number) const {
        if (number == 0) return "0";
        const auto found = words_.find(static_cast<int>(number));
        if (found == words_.end()) return std::to_string(number) + " ?";
        const std::string_view shown = found->second.substr(0, kLongestWord);
        return std::to_string(number) + " " + printable(shown) +
               std::string(shown.size() < found->second.size() ? kCutMark : "");
    }

    // Shows a field by its type. A Text holds a start and a size in block 11, a String only a
    // start in block 13, where the text runs to its zero byte; the numbers are shown before the
    // text they lead to.
    std::string value(std::string_view record, const Field& field) {
        switch (field.type) {
            case FieldType::Word:
                return word(readField(record, field));
            case FieldType::Text: {
                const auto start = readField(record, field, 0);
                const auto size = readField(record, field, 1);
                return std::to_string(start) + " " + std::to_string(size) + " " + text(11, start, size);
            }
            case FieldType::String: {
                const auto start = readField(record, field);
                return std::to_string(start) + " " + text(13, start, -1);
            }
            case FieldType::Exits: {
                std::string exits;
                for (int i = 0; i < kExits; ++i)
                    exits += (i == 0 ? "" : " ") + std::to_string(readField(record, field, i));
                return exits;
            }
            default:
                return std::to_string(readField(record, field));
        }
    }

    // The decoded bytes of a text in block 11 or 13, as much as its budget allows; `size` -1 for up to its
    // zero byte.
    std::string text(int number, std::int64_t start, std::int64_t size) {
        const std::string_view bytes = bytesOf(number);
        // Negative is tested before the cast, which would turn it into a huge number. A start
        // right at the end is allowed and shows an empty text.
        if (start < 0 || static_cast<std::size_t>(start) > bytes.size()) return "(outside the block)";
        Budget& budget = number == 11 ? descriptions_ : strings_;
        // A byte past the allowance tells whether the text goes on.
        std::string_view part = bytes.substr(static_cast<std::size_t>(start), budget.allowance() + 1);
        // Any negative size counts as -1 here, even one read from a record.
        if (size >= 0) {
            part = part.substr(0, static_cast<std::size_t>(size));
        } else {
            // The bytes are still encoded, and a zero byte is stored as kTextKey, so that is the
            // byte to look for. With none found, min keeps the whole part.
            part = part.substr(0, std::min(part.size(), part.find(static_cast<char>(kTextKey))));
        }
        // With the budget spent, a text of 100 bytes gives a part of 65, of which 64 are shown,
        // and the missing one brings the cut mark.
        const std::string_view shown = part.substr(0, budget.allowance());
        budget.spend(shown.size());
        return printable(encoded(shown)) + std::string(shown.size() < part.size() ? kCutMark : "");
    }

    void fields(std::string_view what, std::string_view record, const Layout& layout,
                const std::string& label) {
        for (const Field& field : layout.fields) {
            out_ += std::string(what) + label + " " + std::string(field.name) + " = " + value(record, field) +
                    "\n";
        }
    }

    void dumpRecords(const Block& block, const Placed& placed) {
        // Where the block's records have numbers, the label carries them beside the index: with a
        // first number of 2, record 0 is "#0 (2)".
        const int first = firstNumber(block.number);
        for (std::size_t i = 0; i < placed.count; ++i) {
            const std::string label =
                " #" + std::to_string(i) +
                (first > 0 ? " (" + std::to_string(first + static_cast<int>(i)) + ")" : "");
            fields(std::to_string(block.number) + " " + std::string(block.name),
                   bytesOf(block.number).substr(i * placed.recordSize, placed.recordSize), *block.layout,
                   label);
        }
    }

    // The number of record 0 of a block, or 0 for a block whose records are shown by index alone.
    // HeaderField values serve as indices into the layout's fields.
    int firstNumber(int number) const {
        const std::string_view header = bytesOf(1);
        const auto at = [&](HeaderField field) {
            return static_cast<int>(
                readField(header, layoutOf(field).fields[static_cast<std::size_t>(field)]));
        };
        // A header block too short for its layout cannot be read; then no block gets numbers,
        // block 7 included.
        if (header.size() < static_cast<std::size_t>(layoutOf(HeaderField{}).size)) return 0;
        if (number == 2) return at(HeaderField::FirstRoom);
        if (number == 3) return at(HeaderField::FirstNoun);
        if (number == 4) return at(HeaderField::FirstCreature);
        return number == 7 ? 1 : 0;
    }

    void dumpTexts(const Block& block) {
        const std::string bytes = encoded(bytesOf(block.number));
        std::size_t start = 0;
        while (start < bytes.size()) {
            // A last text without its zero byte ends with the block, since find then gives npos.
            const std::size_t end = std::min(bytes.find('\0', start), bytes.size());
            out_ += std::to_string(block.number) + " " + std::string(block.name) + " @" +
                    std::to_string(start) + " " +
                    printable(std::string_view(bytes).substr(start, end - start)) + "\n";
            start = end + 1;
        }
    }

    void dumpValues(const Block& block) {
        const std::string_view bytes = bytesOf(block.number);
        const auto size = static_cast<std::size_t>(block.recordSize);
        for (std::size_t i = 0; i + size <= bytes.size(); i += size) {
            // Two-byte entries are signed, so FF FF shows -1; others are read as four bytes,
            // unsigned.
            const std::int64_t value = size == 2 ? i16(bytes, i) : u32(bytes, i);
            std::string shown = std::to_string(value);
            if (block.kind == BlockKind::Words) shown = word(value);
            if (block.kind == BlockKind::Strings) shown += " " + text(13, value, -1);
            out_ += std::to_string(block.number) + " " + std::string(block.name) + " [" +
                    std::to_string(i / size) + "] " + shown + "\n";
        }
    }

    // Each user string: its text, up to its zero byte.
    void dumpLines(const Block& block) {
        const std::string_view bytes = bytesOf(block.number);
        const auto size = static_cast<std::size_t>(block.recordSize);
        for (std::size_t i = 0; i + size <= bytes.size(); i += size) {
            // The last byte of each slot is left out, so a string with no zero byte shows at most
            // size - 1 characters.
            const std::string line = encoded(bytes.substr(i, size - 1));
            out_ += std::to_string(block.number) + " " + std::string(block.name) + " [" +
                    std::to_string(i / size) + "] " + printable(line.substr(0, line.find('\0'))) + "\n";
        }
    }

    // Goes by the command headers in block 5, not by block 12 itself: each header's offset and
    // count pick out its tokens, so tokens that no header points at are not shown.
    void dumpTokens() {
        const std::string_view headers = bytesOf(5);
        const std::string_view tokens = bytesOf(12);
        const Layout& layout = layoutOf(CommandField{});
        const auto field = [&](std::string_view record, CommandField name) {
            return readField(record, layout.fields[static_cast<std::size_t>(name)]);
        };
        const auto size = static_cast<std::size_t>(layout.size);
        // Without headers of the known layout the offsets cannot be found, so no token line is
        // written.
        if (index_[5].recordSize != size) return;
        for (std::size_t i = 0; i + size <= headers.size(); i += size) {
            const std::string_view record = headers.substr(i, size);
            const std::int64_t offset = field(record, CommandField::TokenOffset);
            const std::int64_t count = field(record, CommandField::TokenCount);
            std::string line = "12 command tokens of #" + std::to_string(i / size) + ":";
            // A header whose tokens lie outside block 12 shows none of them.
            const auto words = static_cast<std::int64_t>(tokens.size() / 2);
            // count is compared with what is left after offset, and the tests before it make that
            // difference zero or more: of 100 words, offset 90 allows 10.
            if (offset < 0 || count < 0 || offset > words || count > words - offset) {
                out_ += line + " (outside the token block)\n";
                continue;
            }
            const auto shown = std::min(static_cast<std::size_t>(count), tokens_.allowance());
            tokens_.spend(shown);
            auto at = static_cast<std::size_t>(offset) * 2;
            const auto end = at + shown * 2;
            while (at + 2 <= end) {
                const int code = i16(tokens, at);
                at += 2;
                const auto opcode = std::ranges::find(language::opcodes(), code, &language::Opcode::code);
                // An unknown code has no known argument count, so only the code itself is passed
                // over and the next token is read as an opcode.
                if (opcode == language::opcodes().end()) {
                    line += " ?" + std::to_string(code);
                    continue;
                }
                line += " " + std::string(opcode->name);
                // Both bounds are needed: an opcode at the end of a list, or where the budget cut
                // it, may lack some of its arguments, and the tokens past end are not this line's
                // to show.
                for (int a = 0; a < opcode->argumentCount() && at + 2 <= end; ++a, at += 2) {
                    line += " " + std::to_string(i16(tokens, at));
                }
                line += " |";
            }
            if (shown < static_cast<std::size_t>(count)) line += " " + std::string(kCutMark);
            out_ += line + "\n";
        }
    }

    void dumpBlock(const Block& block) {
        const Placed& placed = index_[static_cast<std::size_t>(block.number)];
        if (placed.size == 0) return;
        // A block whose records have another size than this compiler's cannot be read by its
        // layout, so its bytes are shown raw, still encoded and without any cut.
        const bool ownRecords = placed.recordSize == static_cast<std::size_t>(block.recordSize);
        switch (ownRecords ? block.kind : BlockKind::Bytes) {
            case BlockKind::Records:
                return dumpRecords(block, placed);
            case BlockKind::EncodedText:
                return dumpTexts(block);
            case BlockKind::Tokens:
                return dumpTokens();
            case BlockKind::Values:
            case BlockKind::Offsets:
            case BlockKind::Words:
            case BlockKind::Strings:
                return dumpValues(block);
            case BlockKind::Lines:
                return dumpLines(block);
            case BlockKind::Bytes:
                out_ += std::to_string(block.number) + " " + std::string(block.name) + " " +
                        printable(bytesOf(block.number)) + "\n";
                return;
        }
    }

    // Each word as far as a byte past the longest, which tells a word too long.
    void readWords() {
        // dictionary_ is a member because words_ holds views into it; it must not change once they
        // are made.
        dictionary_ = encoded(bytesOf(20));
        const std::string_view text = dictionary_;
        const std::string_view offsets = bytesOf(21);
        for (std::size_t i = 0; i + 4 <= offsets.size(); i += 4) {
            const std::size_t at = u32(offsets, i);
            if (at >= text.size()) continue;
            const std::string_view word = text.substr(at, kLongestWord + 1);
            // The number of a word is the place of its offset in block 21: the offset at byte 8 is
            // for word 2.
            words_[static_cast<int>(i / 4)] = word.substr(0, word.find('\0'));
        }
    }

    std::string_view file_;
    std::array<Placed, kBlockCount> index_ = {};
    std::string dictionary_;
    std::map<int, std::string_view> words_;
    Budget descriptions_;
    Budget strings_;
    Budget tokens_;
    std::string out_;
};

}  // namespace

std::string dumpAgx(std::string_view bytes) {
    return Dumper(bytes).dump();
}

// Runs only readIndex: a file that passes may still hold fields that point outside their blocks,
// which the dump shows as such.
std::optional<std::string> whyNoAgxFile(std::string_view bytes) {
    std::string problem = Dumper(bytes).problem();
    if (problem.empty()) return std::nullopt;
    return problem;
}

}  // namespace compiler
