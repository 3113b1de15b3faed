// The list blocks at the top level: SUBROUTINES, STRINGS, PICTURES, SOUNDS, FONTS, ROOM_PIX,
// GLOBAL_NOUNS, FLAG_NOUNS and VOCABULARY, read in either pass.
#include <algorithm>

#include "compiler/compiling.hpp"
#include "compiler/kinds.hpp"
#include "language/source_reading.hpp"
#include "language/words.hpp"

namespace compiler {
namespace {

namespace operand = language::operand;

constexpr std::size_t kLongestUserString = 80;
constexpr int kMostRoomFlags = 31;

int& countOf(Declared& declared, language::OperandTypes kind) {
    switch (kind) {
        case operand::Subroutine:
            return declared.subroutines;
        case operand::String:
            return declared.strings;
        case operand::Picture:
            return declared.pictures;
        case operand::Song:
            return declared.songs;
        case operand::Font:
            return declared.fonts;
        case operand::RoomPicture:
            return declared.roomPictures;
        case operand::Question:
            return declared.questions;
        case operand::RoomFlag:
            return declared.roomFlags;
        default:
            return declared.standardMessages;
    }
}

/// Where a number's entry stands in a list of entries by number, from 1; the list grows to hold it.
template <class Entry>
Entry& entryOf(std::vector<Entry>& entries, std::int64_t number) {
    const auto index = static_cast<std::size_t>(number - 1);
    if (index >= entries.size()) entries.resize(index + 1);
    return entries[index];
}

class ListReader {
  public:
    ListReader(Compiling& compiling, SourceStream& stream, const TopLevelKeyword& keyword)
        : compiling_(compiling), stream_(stream), keyword_(keyword) {}

    void read() {
        stream_.open(keyword_.block);
        bool any = false;
        while (auto line = stream_.next()) {
            if (closesBlock(stream_, *line, keyword_.block)) break;
            if (isSilent(line->text)) continue;
            any = true;
            entry(*line);
        }
        stream_.close();
        if (any && keyword_.list == ListKind::Vocabulary && stream_.pass() == Pass::Second) menu();
    }

  private:
    bool firstPass() const { return stream_.pass() == Pass::First; }
    Diagnostics& diagnostics() { return compiling_.diagnostics(); }
    language::Dictionary& dictionary() { return compiling_.game.vocabulary.dictionary(); }

    void entry(const Line& line) {
        const std::string processed = language::processedLine(line.text);
        switch (keyword_.list) {
            case ListKind::GlobalNouns:
                if (firstPass()) globalNoun(line, processed);
                return;
            case ListKind::Vocabulary:
                return;
            default:
                break;
        }
        const Value value = readNumberOrLabel(processed);
        const std::string_view rest = std::string_view(processed).substr(value.end);
        if (firstPass()) {
            // A label declared before, of another kind, is the next of this kind all the same: the
            // kind's lists hold it, and a flag noun's word stands where it falls in order.
            const LabelEntry* before =
                value.kind == Value::Kind::Label ? compiling_.labels.find(value.text) : nullptr;
            const bool ownKind = before == nullptr || (before->kind & keyword_.declares) != 0;
            if (!numberDeclaration(compiling_, value, keyword_.declares, line.place)) return;
            const int count = countOf(compiling_.ranges.declared, keyword_.declares);
            if (keyword_.list == ListKind::Subroutines) {
                dictionary().addSubroutines(compiling_.ranges.declared.subroutines);
            } else if (keyword_.list == ListKind::RoomPictures) {
                if (count > 0) entryOf(compiling_.game.roomPictureNames, count);
                roomPictureName(value, rest, ownKind);
            } else if (keyword_.list == ListKind::FlagNouns) {
                flagNoun(value, rest, line.place, ownKind ? std::nullopt : std::optional(count));
            }
            if ((keyword_.list == ListKind::Files || keyword_.list == ListKind::RoomPictures) && count > 0)
                entryOf(compiling_.game.files[fileList()], count);
            return;
        }
        if (keyword_.list == ListKind::FlagNouns) return;
        auto taken = compiling_.valueOf(value, keyword_.declares, line.place);
        if (value.kind == Value::Kind::Label && taken &&
            *taken > countOf(compiling_.ranges.declared, keyword_.declares)) {
            diagnostics().warning(
                line.place, "Value out of range for " + std::string(kindNames(keyword_.declares).name) + ".");
            taken = 0;
        }
        GameFile& game = compiling_.game;
        switch (keyword_.list) {
            case ListKind::Subroutines:
                // The second pass enters the word of the number it reads (subroutine0 for one out of range).
                if (taken) dictionary().enter("subroutine" + std::to_string(*taken));
                return;
            case ListKind::Strings:
                if (taken && *taken >= 1) userString(*taken, rest, line.place);
                return;
            case ListKind::Files:
            case ListKind::RoomPictures: {
                // The file's name is a static string even when its number is out of range.
                const std::int32_t file = game.strings.add(language::firstWord(rest));
                if (taken && *taken >= 1) entryOf(game.files[fileList()], *taken) = file;
                return;
            }
            default:
                return;
        }
    }

    std::size_t fileList() const {
        switch (keyword_.declares) {
            case operand::Picture:
                return kPictureFiles;
            case operand::RoomPicture:
                return kRoomPictureFiles;
            case operand::Font:
                return kFontFiles;
            default:
                return kSoundFiles;
        }
    }

    void userString(std::int64_t number, std::string_view rest, Place place) {
        const std::string_view trimmed = language::trimmed(rest);
        std::string_view text = compiling_.settings.longString
                                    ? rest.substr(std::min(rest.size(), rest.find_first_not_of(' ')))
                                    : language::firstWord(trimmed);
        if (text.size() > kLongestUserString) {
            diagnostics().warning(place, "User string longer than 80 characters; truncated.");
            text = text.substr(0, kLongestUserString);
        }
        entryOf(compiling_.game.userStrings, number) = std::string(text);
    }

    // A picture of a room's: the word after its file's name is entered; a labelled one's names the picture
    // where a command's header names a noun.
    void roomPictureName(const Value& value, std::string_view rest, bool ownKind) {
        const auto words = language::wordsOf(rest);
        if (words.size() < 2) return;
        const int word = dictionary().enter(words[1]);
        // A word, but none that names a noun.
        if (value.kind != Value::Kind::Label || !ownKind) return;
        dictionary().addNounWord(words[1]);
        entryOf(compiling_.game.roomPictureNames, labelNumber(value)) = word;
    }

    void globalNoun(const Line& line, std::string_view processed) {
        const std::string word = language::lowerCase(language::trimmed(processed));
        if (word.find(' ') != std::string::npos)
            diagnostics().warning(line.place, "Multiple words treated as one word.");
        compiling_.game.globalNouns.push_back(dictionary().enter(word));
        dictionary().addNounWord(word);
    }

    // A room flag's word; a labelled one may stand for a noun in a command's header. A label of another
    // kind stands `inOrder`.
    void flagNoun(const Value& value, std::string_view rest, Place place, std::optional<int> inOrder) {
        const bool label = value.kind == Value::Kind::Label;
        const int number = inOrder ? *inOrder : label ? labelNumber(value) : value.number;
        if (number < 1 || number > kMostRoomFlags)
            return diagnostics().error(place, "RoomFLAG value out of range.");
        // The rest of the line is the word, as a global noun is.
        const std::string word = language::lowerCase(language::trimmed(rest));
        if (word.empty()) return;
        if (word.find(' ') != std::string::npos)
            diagnostics().warning(place, "Multiple words treated as one word.");
        compiling_.game.flagNouns[static_cast<std::size_t>(number - 1)] = dictionary().enter(word);
        if (label) dictionary().addNounWord(word);
    }

    int labelNumber(const Value& value) {
        const LabelEntry* entry = compiling_.labels.find(value.text);
        return entry == nullptr ? 0 : entry->number;
    }

    // A VOCABULARY block with any line gives the menu its three entries of the interpreter's own verbs,
    // whatever the lines say.
    void menu() {
        for (const std::string_view verb : {"menu", "restart", "undo"})
            compiling_.game.menu.push_back({.verb = dictionary().enter(verb)});
    }

    Compiling& compiling_;
    SourceStream& stream_;
    const TopLevelKeyword& keyword_;
};

}  // namespace

bool numberDeclaration(Compiling& compiling, const Value& value, language::OperandTypes kind, Place place) {
    Diagnostics& diagnostics = compiling.diagnostics();
    const bool label = value.kind == Value::Kind::Label;
    if (value.kind == Value::Kind::OpenLabel) {
        diagnostics.error(place, "Label [" + std::string(value.text) + "] without end brace.");
        return false;
    }
    if (!label && value.kind != Value::Kind::Number) return false;
    const KindNames& names = kindNames(kind);
    if (!compiling.declares(kind, label) && ((compiling.labelledKinds & kind) != 0) != label) {
        diagnostics.fatal(place, "Mixing numbers and labels for " + std::string(names.plural) + ".");
    }
    int& count = countOf(compiling.ranges.declared, kind);
    if (!label) {
        if (value.sized() > kLargestNumber) {
            diagnostics.error(place, "Number for " + std::string(names.name) + " is too large.");
        } else if (value.number == 0) {
            diagnostics.error(place, "Negative " + std::string(names.name) + " number found.");
        } else if (kind != operand::RoomPicture) {
            // A room's picture is counted by its label only: a number leaves it out of range.
            count = std::max(count, value.number);
        }
        return true;
    }
    LabelEntry* entry = compiling.labels.find(value.text);
    if (entry == nullptr) {
        entry = compiling.labels.declare(value.text, kind, place);
        entry->number = count + 1;
    }
    // The room pictures and flag nouns are 31 at most: a label past them is numbered, not counted.
    if ((kind == operand::RoomPicture || kind == operand::RoomFlag) && count == kMostRoomFlags) {
        diagnostics.error(place, kind == operand::RoomPicture ? "Too many RoomPIXs defined."
                                                              : "Too many flag nouns defined.");
        return true;
    }
    ++count;
    return true;
}

void readList(Compiling& compiling, SourceStream& stream, const TopLevelKeyword& keyword) {
    ListReader(compiling, stream, keyword).read();
}

}  // namespace compiler
