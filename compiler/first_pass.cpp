// The compiler's first pass: the objects, messages and labels that the blocks declare, the VERB section,
// the words of the nouns and creatures; then the numbers of the labelled objects and messages.
#include <algorithm>

#include "compiler/compiling.hpp"
#include "compiler/top_level.hpp"
#include "language/source_reading.hpp"
#include "language/words.hpp"

namespace compiler {
namespace {

using language::ObjectKind;
namespace operand = language::operand;

constexpr int kLargestNumber = 32767;
constexpr int kWorn = 1000;

language::OperandTypes operandOf(ObjectKind kind) {
    switch (kind) {
        case ObjectKind::Room:
            return operand::Room;
        case ObjectKind::Noun:
            return operand::Noun;
        case ObjectKind::Creature:
            return operand::Creature;
        default:
            return operand::Message;
    }
}

/// The types that a LABEL statement may give its label.
struct LabelType {
    std::string_view name;
    language::OperandTypes kind;
    bool createsNothing = false;  ///< a label of the type is a name for a value: no note
    bool objectPlace = false;     ///< "object": 0, 1 or 1000
};

// clang-format off
constexpr LabelType kLabelTypes[] = {
    {"object", 0, false, true}, {"room", operand::Room}, {"noun", operand::Noun},
    {"creature", operand::Creature}, {"variable", operand::Variable}, {"number", operand::Number, true},
    {"flag", operand::Flag}, {"question", operand::Question}, {"message", operand::Message},
    {"string", operand::String}, {"counter", operand::Counter}, {"direction", operand::Direction, true},
    {"subroutine", operand::Subroutine}, {"picture", operand::Picture}, {"pix", operand::RoomPicture},
    {"font", operand::Font}, {"song", operand::Song}, {"roomflag", operand::RoomFlag},
    {"time", operand::Time}, {"stdmsg", operand::StandardMessage}, {"objflag", operand::ObjectFlag},
    {"objprop", operand::ObjectProperty}, {"attribute", operand::Attribute, true},
    {"property", operand::Property, true}, {"exit", operand::Exit},
};
// clang-format on

const LabelType* labelType(std::string_view word) {
    const auto found = std::ranges::find_if(
        kLabelTypes, [&](const LabelType& type) { return language::sameWord(type.name, word); });
    return found == std::end(kLabelTypes) ? nullptr : found;
}

std::optional<Dialect> dialectNamed(std::string_view word) {
    struct Named {
        std::string_view name;
        Dialect dialect;
    };
    constexpr Named kDialects[] = {{"MAGX", Dialect::Magx},
                                   {"CLASSIC", Dialect::Classic},
                                   {"GAGS", Dialect::Gags},
                                   {"MASTERS", Dialect::Masters},
                                   {"1.83", Dialect::V183}};
    for (const Named& named : kDialects) {
        if (language::sameWord(named.name, word)) return named.dialect;
    }
    return std::nullopt;
}

class FirstPass {
  public:
    FirstPass(Compiling& compiling, SourceStream& stream) : compiling_(compiling), stream_(stream) {}

    void topLevel(const Line& line) {
        if (isSilent(line.text)) return;
        const std::string processed = language::processedLine(line.text);
        const KeywordSplit split = splitKeyword(processed);
        const TopLevelKeyword* keyword = findTopLevel(split.keyword);
        if (keyword == nullptr) return;
        if (keyword->kind != TopLevel::Version && keyword->kind != TopLevel::Remark)
            settings().anyDirective = true;
        switch (keyword->kind) {
            case TopLevel::Object:
                return object(*keyword, line, split.rest);
            case TopLevel::Text:
                return text(*keyword, line, split.rest);
            case TopLevel::Verbs:
                return verbs(*keyword);
            case TopLevel::Command:
            case TopLevel::After:
                return skipCommand(*keyword);
            case TopLevel::Declaration:
                return declaration(*keyword, line, split.rest);
            case TopLevel::List:
                return list(*keyword);
            case TopLevel::Question:
                return declareNamed(line, split.rest, operand::Question, false);
            case TopLevel::Label:
                return labelStatement(line, split.rest);
            case TopLevel::Version:
                return version(line, split.rest);
            default:
                return;
        }
    }

  private:
    Settings& settings() { return compiling_.settings; }
    Diagnostics& diagnostics() { return compiling_.diagnostics(); }

    // The label that `value` declares, of the kind: nothing when it is no label, or when its name is a
    // label already (the second pass reads it as a use of that one). A label without its ] is declared
    // all the same. When the second pass reads the declaration again (`readAgain`), that counts as a use.
    LabelEntry* declare(const Value& value, language::OperandTypes kind, Place place, bool readAgain = true) {
        if (value.kind == Value::Kind::OpenLabel) {
            diagnostics().error(place, "Label '" + std::string(value.text) + "' without end brace.");
            readAgain = false;
        } else if (value.kind != Value::Kind::Label) {
            return nullptr;
        }
        LabelEntry* entry = compiling_.labels.declare(value.text, kind, place);
        if (entry == nullptr) return nullptr;
        compiling_.reading.defines.reserve(value.text);
        if (readAgain) entry->uses = 1;
        return entry;
    }

    // A label of a block or list: its kind is then labelled.
    LabelEntry* declareListed(const Value& value, language::OperandTypes kind, Place place,
                              bool readAgain = true) {
        if (value.kind == Value::Kind::Label || value.kind == Value::Kind::OpenLabel)
            compiling_.labelledKinds |= kind;
        return declare(value, kind, place, readAgain);
    }

    void declareNamed(const Line& line, std::string_view rest, language::OperandTypes kind, bool readAgain) {
        declareListed(readNumberOrLabel(rest), kind, line.place, readAgain);
    }

    void object(const TopLevelKeyword& keyword, const Line& line, std::string_view rest) {
        if (opensDefaults(rest)) {
            // No object: keyword lines only, read in the second pass.
            listDefaults(compiling_, keyword.object);
            stream_.open(keyword.block);
            body(keyword, nullptr);
            return stream_.close();
        }
        const Value value = readNumberOrLabel(rest);
        ObjectBlock block{.kind = keyword.object, .place = line.place};
        if (value.kind == Value::Kind::Number) {
            block.written = value.number;
        } else if (value.kind == Value::Kind::Label || value.kind == Value::Kind::OpenLabel) {
            block.labelled = true;
            block.label = declare(value, operandOf(keyword.object), line.place);
        } else {
            diagnostics().error(line.place, "Expected label or number, found nothing.");
        }
        mixingObjects(block, line.place);
        if (keyword.object == ObjectKind::Room) {
            roomLines(keyword);
        } else {
            thingLines(keyword, block);
        }
        compiling_.objects.push_back(std::move(block));
    }

    // Every object numbered, or every one labelled.
    void mixingObjects(const ObjectBlock& block, Place place) {
        const bool labelled = block.labelled;
        if (!block.written && !labelled) return;
        if (!compiling_.objects.empty() && compiling_.objectsLabelled != labelled) {
            diagnostics().fatal(place, "Mixing numbers and labels for objects.");
        }
        compiling_.objectsLabelled = labelled;
    }

    // A room's name and body: in this pass only where it ends matters.
    void roomLines(const TopLevelKeyword& keyword) {
        stream_.open(keyword.block);
        const auto name = stream_.next();
        if (name && endOfBlock(name->text)) {
            diagnostics().error(name->place, "Empty room description.");
        } else if (name) {
            body(keyword, nullptr);
        }
        stream_.close();
    }

    // The name, adjective and short description of a noun or creature, then its body for its synonyms.
    void thingLines(const TopLevelKeyword& keyword, ObjectBlock& block) {
        stream_.open(keyword.block);
        const bool creature = keyword.object == ObjectKind::Creature;
        const std::string kind = creature ? "CREATURE" : "NOUN";
        std::optional<Line> name = nextNameLine();
        if (!name || endOfBlock(name->text)) {
            diagnostics().error(name ? name->place : block.place,
                                creature ? "Empty creature description." : "Empty noun description.");
            return stream_.close();
        }
        const std::string nameText = wordLine(*name);
        block.namePlace = name->place;
        std::optional<Line> adjective = nextNameLine();
        if (!adjective || endOfBlock(adjective->text)) {
            diagnostics().error(adjective ? adjective->place : name->place,
                                kind + " missing adjective and short description" + (creature ? "" : "."));
            return stream_.close();
        }
        const std::string adjectiveText = wordLine(*adjective);
        const auto shortLine = stream_.next();
        if (!shortLine || endOfBlock(shortLine->text)) {
            diagnostics().error(shortLine ? shortLine->place : adjective->place,
                                kind + " missing short description" + (creature ? "" : "."));
            return stream_.close();
        }
        suspiciousShortDescription(*shortLine, creature);
        std::string synonyms;
        body(keyword, &synonyms);
        stream_.close();
        enterWords(block, creature, nameText, adjectiveText, synonyms);
    }

    // A name or adjective line: the first that does not begin with a comment character (a blank one
    // counts).
    std::optional<Line> nextNameLine() {
        for (;;) {
            auto line = stream_.next();
            if (!line || !language::isCommentLine(line->text)) return line;
        }
    }

    // The line as one word: a blank in it is a warning.
    std::string wordLine(const Line& line) {
        std::string word = language::lowerCase(language::trimmed(language::processedLine(line.text)));
        if (word.find(' ') != std::string::npos)
            diagnostics().warning(line.place, "Multiple words treated as one word.");
        return word;
    }

    void suspiciousShortDescription(const Line& line, bool creature) {
        const std::string_view word = splitKeyword(line.text).keyword;
        const auto body = creature ? language::body::Creature : language::body::Noun;
        if (language::findObjectKeyword(word, body) != nullptr)
            diagnostics().note(line.place, "Suspicious short description.");
    }

    // The body's lines to the END_ line: INITIAL's text passed over, the synonyms gathered.
    void body(const TopLevelKeyword& keyword, std::string* synonyms) {
        const auto kind = language::bodyKind(keyword.object);
        while (auto line = stream_.next()) {
            if (closesBlock(stream_, *line, keyword.block)) return;
            if (isSilent(line->text)) continue;
            const std::string processed = language::processedLine(line->text);
            const KeywordSplit split = splitKeyword(processed);
            const language::ObjectKeyword* found = language::findObjectKeyword(split.keyword, kind);
            if (found == nullptr) continue;
            if (found->property == language::Property::Initial && opensText(split.rest)) {
                readTextLines(stream_, "initial");
                stream_.open(keyword.block);
            } else if (found->property == language::Property::Synonyms && synonyms != nullptr) {
                synonyms->append(" ").append(split.rest);
            }
        }
    }

    void enterWords(ObjectBlock& block, bool creature, const std::string& name, const std::string& adjective,
                    const std::string& synonyms) {
        language::Dictionary& dictionary = compiling_.game.vocabulary.dictionary();
        block.named = language::namedObject(0, creature, name, adjective, synonyms);
        block.words.hasSynonyms =
            !language::trimmed(synonyms).empty() || synonyms.find(' ') != std::string::npos;
        if (!block.named.name.empty()) block.words.name = dictionary.enter(block.named.name);
        if (!block.named.adjective.empty()) block.words.adjective = dictionary.enter(block.named.adjective);
        std::vector<int> list;
        for (const std::string& synonym : block.named.synonyms) list.push_back(dictionary.enter(synonym));
        block.words.synonyms = compiling_.game.vocabulary.addList(list);
    }

    void text(const TopLevelKeyword& keyword, const Line& line, std::string_view rest) {
        if (keyword.description != nullptr && keyword.description->owner == ObjectKind::Message) {
            message(line, rest);
        } else if (keyword.text == GameText::Standard) {
            declareNamed(line, rest, operand::StandardMessage, true);
        }
        readTextLines(stream_, keyword.block);
    }

    void message(const Line& line, std::string_view rest) {
        const Value value = readNumberOrLabel(rest);
        MessageBlock block{.place = line.place};
        if (value.kind == Value::Kind::Number) {
            block.written = value.number;
        } else if (value.kind == Value::Kind::Label || value.kind == Value::Kind::OpenLabel) {
            block.labelled = true;
            block.label = declare(value, operand::Message, line.place);
        }
        if (block.written || block.labelled) {
            if (!compiling_.messageBlocks.empty() && compiling_.messagesLabelled != block.labelled) {
                diagnostics().fatal(line.place, "Mixing numbers and labels for messages.");
            }
            compiling_.messagesLabelled = block.labelled;
        }
        compiling_.messageBlocks.push_back(block);
    }

    void verbs(const TopLevelKeyword& keyword) {
        stream_.open(keyword.block);
        while (auto line = stream_.next()) {
            if (closesBlock(stream_, *line, keyword.block)) break;
            if (isSilent(line->text)) continue;
            const std::string words = language::lowerCase(language::processedLine(line->text));
            const auto split = language::wordsOf(words);
            if (split.empty()) continue;
            if (!compiling_.game.vocabulary.declareVerbs(split)) {
                const language::Dictionary& dictionary = compiling_.game.vocabulary.dictionary();
                diagnostics().warning(line->place, "Multiple sets of synonyms for the verb '" +
                                                       std::string(*dictionary.verbWordOf(split[0])) +
                                                       "' ignored.");
            }
        }
        stream_.close();
    }

    void skipCommand(const TopLevelKeyword& keyword) {
        stream_.open(keyword.block);
        while (auto line = stream_.next()) {
            if (closesBlock(stream_, *line, keyword.block)) break;
            if (opensInlineMessage(line->text)) {
                readTextLines(stream_, "message");
                stream_.open(keyword.block);
            }
        }
        stream_.close();
    }

    void declaration(const TopLevelKeyword& keyword, const Line& line, std::string_view rest) {
        const language::OperandTypes kind = keyword.block == "flag"       ? operand::Flag
                                            : keyword.block == "variable" ? operand::Variable
                                                                          : operand::Counter;
        if (!rest.empty()) return declarationLine(line, rest, kind);
        stream_.open(keyword.block);
        while (auto entry = stream_.next()) {
            if (closesBlock(stream_, *entry, keyword.block)) break;
            if (isSilent(entry->text)) continue;
            declarationLine(*entry, language::processedLine(entry->text), kind);
        }
        stream_.close();
    }

    // The labels or numbers of a declaration's line; a label's display strings and LIKE [other] after it
    // are read in the second pass.
    void declarationLine(const Line& line, std::string_view text, language::OperandTypes kind) {
        std::size_t at = 0;
        while (at < text.size()) {
            const Value value = readValue(text, at);
            if (value.kind == Value::Kind::None) return;
            const std::string_view before = text.substr(at, value.end - at);
            at = value.end;
            if (value.kind == Value::Kind::Text || value.kind == Value::Kind::OpenText) continue;
            if (value.kind == Value::Kind::Number) {
                compiling_.declarations.push_back({.kind = kind, .number = value.number});
                continue;
            }
            if (value.kind == Value::Kind::OpenLabel) return (void)declareListed(value, kind, line.place);
            const auto words = language::wordsOf(before);
            if (!words.empty() && language::sameWord(words.front(), "LIKE")) continue;
            if (LabelEntry* label = declareListed(value, kind, line.place))
                compiling_.declarations.push_back({.kind = kind, .label = label});
        }
    }

    void list(const TopLevelKeyword& keyword) {
        const language::OperandTypes kind = keyword.block == "subroutine"   ? operand::Subroutine
                                            : keyword.block == "strings"    ? operand::String
                                            : keyword.block == "pictures"   ? operand::Picture
                                            : keyword.block == "sounds"     ? operand::Song
                                            : keyword.block == "fonts"      ? operand::Font
                                            : keyword.block == "room_pix"   ? operand::RoomPicture
                                            : keyword.block == "flag_nouns" ? operand::RoomFlag
                                                                            : 0;
        stream_.open(keyword.block);
        while (auto line = stream_.next()) {
            if (closesBlock(stream_, *line, keyword.block)) break;
            if (kind == 0 || isSilent(line->text)) continue;
            const std::string text = language::processedLine(line->text);
            // The second pass reads a FLAG_NOUNS line's number but not its label.
            declareListed(readNumberOrLabel(text), kind, line->place, keyword.block != "flag_nouns");
        }
        stream_.close();
    }

    void labelStatement(const Line& line, std::string_view rest) {
        const Value value = readNumberOrLabel(rest);
        if (value.kind != Value::Kind::Label && value.kind != Value::Kind::OpenLabel) return;
        const std::string_view after = language::trimmed(rest.substr(value.end));
        const std::string_view typeWord = language::firstWord(after);
        const LabelType* type = labelType(typeWord);
        if (type == nullptr) {
            diagnostics().error(line.place, "Unrecognized type in '" + std::string(after) + "....'");
            declare(value, 0, line.place, false);
            return;
        }
        const std::string_view numberText = language::trimmed(after.substr(typeWord.size()));
        const auto number = language::readNumberRun(numberText);
        if (!number) {
            diagnostics().error(line.place, "Expected number, found '" + std::string(numberText) + "'.");
            return;
        }
        if (type->objectPlace && number->value != 0 && number->value != 1 && number->value != kWorn) {
            diagnostics().error(line.place, "Only 0, 1 and 1000 are allowed here.");
            return;
        }
        const language::OperandTypes kind = type->objectPlace ? (number->value == 0   ? operand::Nothing
                                                                 : number->value == 1 ? operand::Player
                                                                                      : operand::Worn)
                                                              : type->kind;
        if (LabelEntry* entry = declare(value, kind, line.place)) entry->number = number->value;
        if (!type->createsNothing && !type->objectPlace &&
            !(type->kind == operand::Flag && number->value == 0))
            diagnostics().note(line.place, "LABEL does not create new objects.");
    }

    void version(const Line& line, std::string_view rest) {
        const std::string_view word = language::firstWord(rest);
        const auto dialect = dialectNamed(word);
        if (!dialect) {
            diagnostics().warning(line.place, "Invalid VERSION " + std::string(word) + "; ignoring.");
            return;
        }
        if (settings().anyDirective)
            diagnostics().warning(line.place, "VERSION should be the first directive in the file.");
        if (settings().versionSeen) diagnostics().warning(line.place, "VERSION redefined.");
        settings().versionSeen = true;
        settings().dialect = *dialect;
    }

    Compiling& compiling_;
    SourceStream& stream_;
};

}  // namespace

void readFirstPass(Compiling& compiling) {
    SourceStream stream(compiling.reading, Pass::First);
    FirstPass pass(compiling, stream);
    while (auto line = stream.next()) pass.topLevel(*line);
}

}  // namespace compiler
