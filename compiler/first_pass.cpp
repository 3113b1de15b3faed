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

constexpr int kWorn = 1000;

// The operand type under which a label in an object's heading is declared, so that the label
// carries the kind of its block. Any kind not listed counts as a message.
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
    // 0 for "object", whose kind labelStatement chooses from the number instead.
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

// A NUL outside a quoted text (a byte 0xFF the compiler takes there).
bool formatCodeOutsideQuotes(std::string_view text) {
    // A quote mark switches the state before the test, so the state is the one after the mark; a
    // quote left open covers the rest of the line.
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') quoted = !quoted;
        if (!quoted && text.substr(i).starts_with(kNulAsRead)) return true;
    }
    return false;
}

// Takes one top-level line at a time through topLevel; the method for its keyword then reads the
// rest of the block from the same stream_, so that on return the stream stands after the block.
// What is found goes into compiling_: object and message blocks, command headers, labels and
// vocabulary. A method that opens a block on the stream closes it again, also on an early return.
class FirstPass {
  public:
    FirstPass(Compiling& compiling, SourceStream& stream) : compiling_(compiling), stream_(stream) {}

    void topLevel(const Line& line) {
        if (isSilent(line.text)) return;
        const std::string processed = language::processedLine(line.text);
        const KeywordSplit split = splitKeyword(processed);
        const TopLevelKeyword* keyword = findTopLevel(split.keyword);
        if (keyword == nullptr) return;
        if (keyword->kind != TopLevel::Remark) refuseFormatCode(line, processed);
        // VERSION comes before anyDirective is set, or each VERSION would count itself as an
        // earlier directive. A second VERSION then finds both anyDirective and versionSeen set and
        // gets two warnings. A remark sets nothing, so it may stand before VERSION.
        if (keyword->kind == TopLevel::Version) version(line, split.rest);
        if (keyword->kind != TopLevel::Remark) settings().anyDirective = true;
        switch (keyword->kind) {
            case TopLevel::Object:
                return object(*keyword, line, split.rest);
            case TopLevel::Text:
                return text(*keyword, line, split.rest);
            case TopLevel::Verbs:
                return verbs(*keyword);
            case TopLevel::Command:
                // The heading's words are kept with their place; the body is only searched for
                // more headers.
                compiling_.headers.emplace_back(split.rest, line.place);
                return skipCommand(*keyword);
            case TopLevel::After:
                // Only VERSION MAGX has AFTER blocks; otherwise the line stands alone.
                if (settings().dialect != Dialect::Magx) return;
                compiling_.hasAfter = true;
                return skipCommand(*keyword);
            case TopLevel::Declaration:
                return readDeclaration(compiling_, stream_, *keyword, line, split.rest);
            case TopLevel::List:
                if (keyword->list == ListKind::Config) return skipBlock(stream_, keyword->block);
                if (keyword->list == ListKind::ObjectFlags || keyword->list == ListKind::Properties)
                    return readObjectAttributes(compiling_, stream_, *keyword, line, split.rest);
                return readList(compiling_, stream_, *keyword);
            case TopLevel::Preposition:
                return prepositions(split.rest);
            case TopLevel::Question:
                return question(*keyword, line, split.rest);
            case TopLevel::Label:
                return labelStatement(line, split.rest);
            default:
                return;
        }
    }

  private:
    Settings& settings() { return compiling_.settings; }
    Diagnostics& diagnostics() { return compiling_.diagnostics(); }

    void refuseFormatCode(const Line& line, std::string_view processed) {
        if (formatCodeOutsideQuotes(processed))
            diagnostics().error(line.place, "Format code found outside of quote.");
    }

    // The label that `value` declares, of the kind: nothing when it is no label, or when its name is a
    // label already (the second pass reads it as a use of that one). A label without its ] is declared
    // all the same.
    LabelEntry* declare(const Value& value, language::OperandTypes kind, Place place) {
        if (value.kind == Value::Kind::OpenLabel) {
            diagnostics().error(place, "Label '" + std::string(value.text) + "' without end brace.");
        } else if (value.kind != Value::Kind::Label) {
            return nullptr;
        }
        // A null from here leaves a block labelled but without an entry of its own, and is why
        // labelStatement tests the pointer before writing through it.
        return compiling_.labels.declare(value.text, kind, place);
    }

    // A QUESTION numbers its question (an ANSWER's label is only met, in the second pass).
    void question(const TopLevelKeyword& keyword, const Line& line, std::string_view rest) {
        if (keyword.declares != 0)
            numberDeclaration(compiling_, readNumberOrLabel(rest), keyword.declares, line.place);
    }

    // A heading ends as one entry in compiling_.objects, in source order, unless it opens
    // defaults: with written set for a number, labelled for a label, and neither when the heading
    // has no number or label. A block whose heading is good but whose lines are incomplete is
    // entered all the same.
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
            block.written = value.sized();
        } else if (value.kind == Value::Kind::Label || value.kind == Value::Kind::OpenLabel) {
            // Set apart from label, which is null when the name was a label already.
            block.labelled = true;
            block.label = declare(value, operandOf(keyword.object), line.place);
        } else {
            // No object: its lines are passed over to the first END_ line, its words not entered (a
            // creature's are read as keyword lines).
            noNumberOrLabel(compiling_, line.place, rest);
            stream_.open(keyword.block);
            if (keyword.object == ObjectKind::Creature) {
                body(keyword, nullptr);
            } else {
                while (auto next = stream_.next()) {
                    if (closesBlock(stream_, *next, keyword.block)) break;
                }
            }
            stream_.close();
            return compiling_.objects.push_back(std::move(block));
        }
        // Must come before the block is pushed: the check looks at the objects already in the
        // list, and the block would otherwise decide for itself.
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
        // The first object with a number or label sets objectsLabelled, and each later one must
        // agree: after a ROOM with a number, a NOUN with a label is fatal. A heading without
        // either is not counted, in the search or in the check. fatal throws, so the first
        // mismatch ends the compilation.
        const bool labelled = block.labelled;
        if (!block.written && !labelled) return;
        // The first object that has a number or a label decides.
        const bool decided = std::ranges::any_of(
            compiling_.objects, [](const ObjectBlock& before) { return before.written || before.labelled; });
        if (decided && compiling_.objectsLabelled != labelled) {
            diagnostics().fatal(place, "Mixing numbers and labels for objects.");
        }
        compiling_.objectsLabelled = labelled;
    }

    // A room's name and body: in this pass only where it ends matters.
    void roomLines(const TopLevelKeyword& keyword) {
        stream_.open(keyword.block);
        const auto name = stream_.next();
        // An END_ line where the name should be means an empty room; the block is over then, and
        // body must not run on into the lines after it.
        if (name && endOfBlock(name->text)) {
            diagnostics().error(name->place, "Empty room description.");
        } else if (name) {
            body(keyword, nullptr);
        }
        stream_.close();
    }

    // The name, adjective and short description of a noun or creature, then its body for its synonyms.
    void thingLines(const TopLevelKeyword& keyword, ObjectBlock& block) {
        // The order of the lines tells what they are: name, adjective, short description, then
        // keyword lines. An END_ line in place of one of the first three is an error and ends the
        // block there, with no words entered.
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
        // Unlike the name and the adjective, this line is taken even when it begins with a comment
        // character.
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
        // Last, because synonyms is complete only when the body has been read to its end.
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
        // Trimmed before the test, so only a blank between words brings the warning: "Brass Lamp"
        // becomes "brass lamp", kept whole with its blank.
        std::string word = language::lowerCase(language::trimmed(language::processedLine(line.text)));
        refuseFormatCode(line, word);
        // A NUL parts words too.
        if (word.find(' ') != std::string::npos || word.find(kNulAsRead) != std::string::npos)
            diagnostics().warning(line.place, "Multiple words treated as one word.");
        return word;
    }

    void suspiciousShortDescription(const Line& line, bool creature) {
        // A first word that is a keyword for this kind of body gives a note only; the line still
        // counts as the short description.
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
            refuseFormatCode(*line, processed);
            // The lines of the text must be taken out of the stream here, or one that begins with
            // a keyword such as that for synonyms would be read as a line of the body.
            if (found->property == language::Property::Initial && opensText(split.rest)) {
                readTextLines(stream_, "initial");
            } else if (found->property == language::Property::Synonyms && synonyms != nullptr) {
                // The blank parts the words of several such lines, which are gathered into one
                // string. A line with no words still leaves a blank, which enterWords looks for.
                synonyms->append(" ").append(split.rest);
            }
        }
    }

    void enterWords(ObjectBlock& block, bool creature, const std::string& name, const std::string& adjective,
                    const std::string& synonyms) {
        language::Dictionary& dictionary = compiling_.game.vocabulary.dictionary();
        block.named = language::namedObject(0, creature, name, adjective, synonyms);
        // Tells an object with an empty synonyms line from one with none: the first leaves a
        // single blank in synonyms, the second an empty string.
        block.words.hasSynonyms =
            !language::trimmed(synonyms).empty() || synonyms.find(' ') != std::string::npos;
        // An empty name or adjective is not entered and leaves its number in words as it was.
        if (!block.named.name.empty()) block.words.name = dictionary.enter(block.named.name);
        if (!block.named.adjective.empty()) block.words.adjective = dictionary.enter(block.named.adjective);
        std::vector<int> list;
        for (const std::string& synonym : block.named.synonyms) list.push_back(dictionary.enter(synonym));
        block.words.synonyms = compiling_.game.vocabulary.addList(list);
    }

    // The text itself is not kept in this pass: its lines are read to get past the block, whatever
    // the keyword. Only messages and standard texts leave something behind, a block or a number.
    void text(const TopLevelKeyword& keyword, const Line& line, std::string_view rest) {
        if (keyword.description != nullptr && keyword.description->owner == ObjectKind::Message) {
            message(line, rest);
        } else if (keyword.text == GameText::Standard) {
            const Value value = readNumberOrLabel(rest);
            // After this report the declaration still goes ahead, with a value that holds no
            // number or label.
            if (value.kind == Value::Kind::None) noNumberOrLabel(compiling_, line.place, rest);
            numberDeclaration(compiling_, value, operand::StandardMessage, line.place);
        }
        readTextLines(stream_, keyword.block);
    }

    // Works as object does, with a flag of its own, so a game may label its objects and number its
    // messages. A heading with neither is reported and still entered as a block.
    void message(const Line& line, std::string_view rest) {
        const Value value = readNumberOrLabel(rest);
        MessageBlock block{.place = line.place};
        if (value.kind == Value::Kind::Number) {
            block.written = value.sized();
        } else if (value.kind == Value::Kind::Label || value.kind == Value::Kind::OpenLabel) {
            block.labelled = true;
            block.label = declare(value, operand::Message, line.place);
        } else {
            noNumberOrLabel(compiling_, line.place, rest);
        }
        const bool labelled = block.labelled;
        if (block.written || labelled) {
            const bool decided = std::ranges::any_of(
                compiling_.messageBlocks,
                [](const MessageBlock& before) { return before.written || before.labelled; });
            if (decided && compiling_.messagesLabelled != labelled) {
                diagnostics().fatal(line.place, "Mixing numbers and labels for messages.");
            }
            compiling_.messagesLabelled = labelled;
            compiling_.declares(operand::Message, labelled);
        }
        compiling_.messageBlocks.push_back(block);
    }

    void verbs(const TopLevelKeyword& keyword) {
        stream_.open(keyword.block);
        while (auto line = stream_.next()) {
            if (closesBlock(stream_, *line, keyword.block)) break;
            if (isSilent(line->text)) continue;
            const std::string words = language::lowerCase(language::processedLine(line->text));
            refuseFormatCode(*line, words);
            const auto split = language::wordsOf(words);
            if (split.empty()) continue;
            // A refused line brings a warning and the section goes on. The message takes the verb
            // word of the line's first word, so it relies on declareVerbs refusing only lines
            // whose first word has one.
            if (!compiling_.game.vocabulary.declareVerbs(split)) {
                const language::Dictionary& dictionary = compiling_.game.vocabulary.dictionary();
                diagnostics().warning(line->place, "Multiple sets of synonyms for the verb '" +
                                                       std::string(*dictionary.verbWordOf(split[0])) +
                                                       "' ignored.");
            }
        }
        stream_.close();
    }

    // Finds the headers of a command block without reading its actions. A RedirectTo line holds a
    // header as well, so its words are kept like those of the block's own heading.
    void skipCommand(const TopLevelKeyword& keyword) {
        stream_.open(keyword.block);
        while (auto line = stream_.next()) {
            if (closesBlock(stream_, *line, keyword.block)) break;
            const std::string processed = language::processedLine(line->text);
            refuseFormatCode(*line, processed);
            const KeywordSplit split = splitKeyword(processed);
            if (language::sameWord(split.keyword, "RedirectTo"))
                compiling_.headers.emplace_back(split.rest, line->place);
            // The lines of a message must be passed over here, or one that begins with RedirectTo
            // would be kept as a header and one like an END_ line could close the block early.
            if (opensInlineMessage(line->text)) {
                readTextLines(stream_, "message");
            }
        }
        stream_.close();
    }

    // Each word a preposition of the game's own, with a word list of its own (the word, then the word
    // again).
    void prepositions(std::string_view rest) {
        Vocabulary& vocabulary = compiling_.game.vocabulary;
        // Kept in a variable for the whole loop, since the words are views into it.
        const std::string words = language::lowerCase(rest);
        for (const std::string_view word : language::wordsOf(words)) {
            const int number = vocabulary.dictionary().enter(word);
            vocabulary.dictionary().addPreposition(word);
            // A word numbered 57 gets the list 57, 57.
            const int list[] = {number, number};
            compiling_.game.prepositions.push_back(vocabulary.addList(list));
        }
    }

    // LABEL [NAME] TYPE N. The compiler declares the name first, and meets it again when it knows the
    // type; the number is the first run of digits after the type, 0 when there is none. A name that is a
    // label already keeps what it is.
    void labelStatement(const Line& line, std::string_view rest) {
        const Value value = readNumberOrLabel(rest);
        if (value.kind != Value::Kind::Label && value.kind != Value::Kind::OpenLabel) {
            const std::string_view text = language::trimmed(rest);
            if (settings().dialect == Dialect::Magx && !text.empty())
                diagnostics().warning(line.place,
                                      "Ignoring extra text on line: \"" + std::string(text) + "\".");
            return diagnostics().error(line.place, "Expected label, found nothing.");
        }
        // Kind 0 until the type is known. An early return below leaves the label declared with
        // kind 0; a name that was a label already gives null, and the rest of the line is then
        // checked but changes nothing.
        LabelEntry* entry = declare(value, 0, line.place);
        const std::string_view after = language::trimmed(rest.substr(value.end));
        const std::string_view typeWord = language::firstWord(after);
        const LabelType* type = labelType(typeWord);
        if (type == nullptr) {
            diagnostics().error(line.place, "Unrecognized type in '" + std::string(after) + "....'");
            return;
        }
        if (entry != nullptr) ++entry->uses;  // as though read again
        // The search starts after the type word: in "noun 205" it begins at the fifth character
        // and finds 205.
        const auto run = language::readNumberRun(after, typeWord.size());
        // Where no digit follows, the compiler says what it found after the last: nothing.
        if (!run) diagnostics().error(line.place, "Expected number, found ''.");
        // After the error the label still gets its type, with number 0.
        const std::int64_t number = run ? run->value : 0;
        if (type->objectPlace && number != 0 && number != 1 && number != kWorn) {
            diagnostics().error(line.place, "Only 0, 1 and 1000 are allowed here.");
            return;
        }
        if (entry != nullptr) {
            // For "object" the number chooses the kind: 0 is Nothing, 1 is Player, and 1000, the
            // only other value let through, is Worn.
            entry->kind = type->objectPlace ? (number == 0   ? operand::Nothing
                                               : number == 1 ? operand::Player
                                                             : operand::Worn)
                                            : type->kind;
            entry->number = static_cast<int>(number);
        }
        // No note for types that are a name for a value, for object places, or for flag 0.
        if (!type->createsNothing && !type->objectPlace && !(type->kind == operand::Flag && number == 0))
            diagnostics().note(line.place, "LABEL does not create new objects.");
    }

    // An unknown word changes no setting, neither the dialect nor versionSeen. A later valid
    // VERSION replaces the dialect, which topLevel consults for each AFTER, so an AFTER is judged
    // by the last valid VERSION above it.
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
        // Stays set once GAGS has been named, even if a later VERSION gives another dialect.
        settings().gagsSeen = settings().gagsSeen || *dialect == Dialect::Gags;
    }

    Compiling& compiling_;
    SourceStream& stream_;
};

}  // namespace

// Reads the whole source once. When shadowAfterFirstFile is set, beginShadow runs exactly once:
// when the first top-level line after a second file has begun comes up, or after the last line if
// there was no such line.
void readFirstPass(Compiling& compiling, bool shadowAfterFirstFile) {
    SourceStream stream(compiling.reading, Pass::First);
    FirstPass pass(compiling, stream);
    language::Dictionary& dictionary = compiling.game.vocabulary.dictionary();
    bool shadowDue = shadowAfterFirstFile;
    while (auto line = stream.next()) {
        // Tested before topLevel, so that none of the words on that line is entered ahead of the
        // shadow. The test runs only between top-level lines: a block that goes on into another
        // file is entered whole first.
        if (shadowDue && stream.filesBegun() > 1) {
            dictionary.beginShadow();
            shadowDue = false;
        }
        pass.topLevel(*line);
    }
    if (shadowDue) dictionary.beginShadow();
}

}  // namespace compiler
