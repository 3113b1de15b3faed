// FLAG, VARIABLE and COUNTER declarations: the first pass numbers their labels, the second stores the
// texts that a status line shows of each flag and variable.
#include <algorithm>

#include "compiler/compiling.hpp"
#include "compiler/kinds.hpp"
#include "compiler/top_level.hpp"
#include "language/source_reading.hpp"
#include "language/words.hpp"

namespace compiler {
namespace {

namespace operand = language::operand;

/// One entry of a declaration's line: a label or a number, then LIKE [other] or its quoted texts; or,
/// first on a FLAG (VARIABLE) line of its own, DEFAULT and the same for the entries after it.
struct Entry {
    Value value = {};  ///< none for DEFAULT
    std::optional<Value> like = {};
    std::vector<std::string_view> texts = {};
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// True when the word `word` stands at `at`, a whole word.
bool wordAt(std::string_view text, std::size_t at, std::string_view word) {
    return text.size() - at >= word.size() && language::sameWord(text.substr(at, word.size()), word) &&
           (at + word.size() == text.size() || !isLetter(text[at + word.size()]));
}

/// Text of a declaration's line that is no part of an entry: from where it begins to the line's end.
struct Ignored {
    std::string_view text;
    bool leading = false;  ///< it stands before the first entry
};

/// The entries of a declaration's text; `own` when the text follows FLAG (VARIABLE, COUNTER) on its line,
/// where DEFAULT may begin it. A flag takes two texts; what is no part of an entry is passed over, quoted
/// texts whole, and noted as ignored.
class EntryReader {
  public:
    EntryReader(std::string_view text, std::size_t mostTexts) : text_(text), mostTexts_(mostTexts) {}

    std::vector<Entry> read(bool own) {
        std::vector<Entry> entries;
        skipBlanks();
        if (own && wordAt(text_, at_, "DEFAULT")) {
            at_ += std::string_view("DEFAULT").size();
            entries.push_back(tail({}));
        }
        while (nextEntry(entries.empty())) {
            const Value value = readNumberOrLabel(text_, at_);
            at_ = value.end;
            entries.push_back(tail(value));
        }
        return entries;
    }

    std::span<const Ignored> ignored() const { return ignored_; }

  private:
    void skipBlanks() {
        while (at_ < text_.size() && text_[at_] == ' ') ++at_;
    }

    bool atEntry() const { return at_ >= text_.size() || text_[at_] == '[' || isDigit(text_[at_]); }

    // Notes that the text from here is ignored, once for each stretch of it.
    void ignore(bool& noted, bool leading) {
        if (noted || text_[at_] == ' ') return;
        ignored_.push_back({.text = language::trimmed(text_.substr(at_)), .leading = leading});
        noted = true;
    }

    // Passes over a quoted text.
    std::string_view quoted() {
        const std::size_t close = text_.find('"', at_ + 1);
        const std::size_t end = close == std::string_view::npos ? text_.size() : close;
        const std::string_view inside = text_.substr(at_ + 1, end - at_ - 1);
        at_ = std::min(end + 1, text_.size());
        return inside;
    }

    // Passes over what stands before the next label or number; false at the end.
    bool nextEntry(bool first) {
        bool noted = false;
        while (!atEntry()) {
            ignore(noted, first);
            if (text_[at_] == '"') {
                quoted();
            } else {
                ++at_;
            }
        }
        return at_ < text_.size();
    }

    // LIKE [other] right after the entry, or the quoted texts up to the next label or number.
    Entry tail(const Value& value) {
        Entry entry{.value = value};
        skipBlanks();
        bool noted = false;
        if (wordAt(text_, at_, "LIKE")) {
            const Value like = readNumberOrLabel(text_, at_ + std::string_view("LIKE").size());
            at_ = like.end;
            if (like.kind == Value::Kind::Label) entry.like = like;
            return entry;
        }
        while (!atEntry()) {
            if (text_[at_] == '"' && entry.texts.size() < mostTexts_) {
                entry.texts.push_back(quoted());
                noted = false;
                continue;
            }
            ignore(noted, false);
            if (text_[at_] == '"') {
                quoted();
            } else {
                ++at_;
            }
        }
        return entry;
    }

    std::string_view text_;
    std::size_t mostTexts_;
    std::size_t at_ = 0;
    std::vector<Ignored> ignored_;
};

/// Where the first pass numbers the entries of one kind.
int& nextOf(Declared& declared, language::OperandTypes kind) {
    return kind == operand::Flag       ? declared.flags
           : kind == operand::Variable ? declared.variables
                                       : declared.counters;
}

class DeclarationReader {
  public:
    DeclarationReader(Compiling& compiling, SourceStream& stream, const TopLevelKeyword& keyword)
        : compiling_(compiling), stream_(stream), kind_(keyword.declares), block_(keyword.block) {}

    void read(const Line& line, std::string_view rest) {
        if (!rest.empty()) return readLine(line, rest, true);
        stream_.open(block_);
        while (auto entry = stream_.next()) {
            if (closesBlock(stream_, *entry, block_)) break;
            if (isSilent(entry->text)) continue;
            readLine(*entry, language::processedLine(entry->text), false);
        }
        stream_.close();
    }

  private:
    void readLine(const Line& line, std::string_view text, bool own) {
        constexpr std::size_t kFlagTexts = 2;
        EntryReader reader(text, kind_ == operand::Flag ? kFlagTexts : text.size());
        const bool first = stream_.pass() == Pass::First;
        const std::vector<Entry> entries = reader.read(own);
        // A line of its own after the keyword names a number or a label, or is DEFAULT: in either pass.
        if (own && entries.empty())
            compiling_.diagnostics().error(line.place, "Expected label or number, found nothing.");
        for (const Entry& entry : entries) {
            if (first) {
                number(entry, line.place);
            } else {
                store(entry, line.place);
            }
        }
        // VERSION MAGX tells of the text it ignores; the first pass only of what stands before the entries.
        if (compiling_.settings.dialect != Dialect::Magx) return;
        for (const Ignored& ignored : reader.ignored()) {
            if (!first || ignored.leading) {
                compiling_.diagnostics().warning(
                    line.place, "Ignoring extra text on line: \"" + std::string(ignored.text) + "\".");
            }
        }
    }

    // The first pass: a new label takes the next number of its kind, as does a label declared before; a
    // number declares itself, and the labels after it come after it.
    void number(const Entry& entry, Place place) {
        Declared& declared = compiling_.ranges.declared;
        int& last = nextOf(declared, kind_);
        switch (entry.value.kind) {
            case Value::Kind::OpenLabel:
                // The first pass names it in quotes, the second in its brackets; it is declared all the same.
                compiling_.diagnostics().error(
                    place, "Label '" + std::string(entry.value.text) + "' without end brace.");
                [[fallthrough]];
            case Value::Kind::Label: {
                ++last;
                LabelEntry* label = compiling_.labels.find(entry.value.text);
                if (label == nullptr) {
                    label = compiling_.labels.declare(entry.value.text, kind_, place);
                    label->number = last;
                }
                compiling_.declares(kind_, true);
                return;
            }
            case Value::Kind::Number:
                compiling_.declares(kind_, false);
                if (entry.value.sized() > kLargestNumber) {
                    compiling_.diagnostics().error(
                        place, "Number for " + std::string(kindNames(kind_).name) + " is too large.");
                    return;
                }
                last = std::max(last, entry.value.number);
                return;
            default:
                return;
        }
    }

    // The second pass: each entry's number, counted in the signature, and the texts it shows.
    void store(const Entry& given, Place place) {
        // A number past 32 bits is out of range as it stands, whatever its low bits.
        Entry entry = given;
        entry.value.number = entry.value.sized();
        if (kind_ == operand::Counter) {
            if (entry.value.kind != Value::Kind::None) compiling_.valueOf(entry.value, kind_, place);
            return;
        }
        ItemisedTexts& itemised = compiling_.game.itemised;
        auto& records = kind_ == operand::Flag ? itemised.flags : itemised.variables;
        std::optional<ItemisedTexts::Texts>& fallback =
            kind_ == operand::Flag ? itemised.flagDefault : itemised.variableDefault;
        std::optional<ItemisedTexts::Texts> texts = fallback;
        if (entry.like) {
            const LabelEntry* like = compiling_.labels.find(entry.like->text);
            const auto found = like == nullptr ? records.end() : records.find(like->number);
            texts = found == records.end() ? std::nullopt : std::optional(found->second);
        } else if (!entry.texts.empty()) {
            texts = textsOf(entry.texts);
        }
        if (entry.value.kind == Value::Kind::None) {
            fallback = entry.like || !entry.texts.empty() ? texts : std::nullopt;
            return;
        }
        // A label of another kind declares its number, range-checked as a number is.
        const LabelEntry* label =
            entry.value.kind == Value::Kind::Label ? compiling_.labels.find(entry.value.text) : nullptr;
        const bool otherKind = label != nullptr && (label->kind & kind_) == 0;
        std::optional<std::int64_t> number;
        if (otherKind) {
            number = compiling_.labelNumber(entry.value, kind_, place);
        } else {
            number = compiling_.valueOf(entry.value, kind_, place);
        }
        if (!number) return;
        if (otherKind) {
            Values& values = *compiling_.values;
            const int last = kind_ == operand::Flag ? values.flagCount() : values.variableCount();
            if (*number > last) {
                compiling_.diagnostics().warning(
                    place, "Value out of range for " + std::string(kindNames(kind_).name) + ".");
                number = 0;
            }
            values.addToSignature(*number);
        }
        records[static_cast<int>(*number)] = texts.value_or(ItemisedTexts::Texts{});
        if (texts) itemised.any = true;
    }

    // A flag's texts when it is on and when it is off, as static strings; a variable's texts in the list
    // of property strings.
    ItemisedTexts::Texts textsOf(std::span<const std::string_view> texts) {
        GameFile& game = compiling_.game;
        if (kind_ == operand::Flag) {
            ItemisedTexts::Texts flag{};
            for (std::size_t i = 0; i < flag.size() && i < texts.size(); ++i)
                flag[i] = game.strings.add(texts[i]);
            return flag;
        }
        const auto first = static_cast<std::int32_t>(game.propertyStrings.size());
        for (const std::string_view text : texts) game.propertyStrings.push_back(game.strings.add(text));
        return {static_cast<std::int32_t>(texts.size()), first};
    }

    Compiling& compiling_;
    SourceStream& stream_;
    language::OperandTypes kind_;
    std::string_view block_;
};

}  // namespace

void readDeclaration(Compiling& compiling, SourceStream& stream, const TopLevelKeyword& keyword,
                     const Line& line, std::string_view rest) {
    DeclarationReader(compiling, stream, keyword).read(line, rest);
}

}  // namespace compiler
