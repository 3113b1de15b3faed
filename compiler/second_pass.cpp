// The compiler's second pass: every block and line of the source, read into the game file, then the
// title and the game header.
#include <algorithm>
#include <array>
#include <set>

#include "compiler/compiling.hpp"
#include "compiler/top_level.hpp"
#include "language/source_reading.hpp"
#include "language/verbs.hpp"
#include "language/words.hpp"

namespace compiler {
namespace {

namespace operand = language::operand;
using language::ObjectKind;
using Text = language::DescriptionBlock::Text;

/// The record field of each of an object's texts.
std::optional<int> textField(const language::DescriptionBlock& block) {
    // The three kinds of record have field enums of their own, so the result is a plain int, which
    // putText casts back to the enum of the block's owner. putText also dereferences it unchecked,
    // so a block that gets there must have a field.
    switch (block.text) {
        case Text::Description:
            return block.owner == ObjectKind::Room   ? static_cast<int>(RoomField::Description)
                   : block.owner == ObjectKind::Noun ? static_cast<int>(NounField::Description)
                                                     : static_cast<int>(CreatureField::Description);
        case Text::Help:
            return static_cast<int>(RoomField::Help);
        case Text::Special:
            return static_cast<int>(RoomField::Special);
        case Text::Read:
            return static_cast<int>(NounField::Text);
        case Text::Push:
            return static_cast<int>(NounField::Push);
        case Text::Pull:
            return static_cast<int>(NounField::Pull);
        case Text::Turn:
            return static_cast<int>(NounField::Turn);
        case Text::Play:
            return static_cast<int>(NounField::Play);
        case Text::Talk:
            return static_cast<int>(CreatureField::Talk);
        case Text::Ask:
            return static_cast<int>(CreatureField::Ask);
        // Message texts are stored by SecondPass::message and need no field of an object's record.
        case Text::Message:
            return std::nullopt;
    }
    return std::nullopt;
}

// Tells valueOf which kind of object the number or label after a text's keyword may name. Whatever
// is neither a room nor a noun is taken for a creature.
language::OperandTypes ownerTypes(ObjectKind kind) {
    return kind == ObjectKind::Room   ? operand::Room
           : kind == ObjectKind::Noun ? operand::Noun
                                      : operand::Creature;
}

// Recognizes lines that unknown passes over without a warning, by their first character after
// trimming: a line such as "12 lamps" is silent, while "lamps 12" is reported.
bool startsSilently(std::string_view text) {
    const std::string_view trimmed = language::trimmed(text);
    if (trimmed.empty()) return false;
    const char c = trimmed.front();
    return (c >= '0' && c <= '9') || c == '"' || c == '[' || c == '-';
}

// Works for any record whose fields have two slots, the start of the text in the first and its
// size in the second; a size other than 0 later shows that a text is there.
template <class Record, class Field>
void setText(Record& record, Field field, TextPlace place) {
    record.set(field, place.start, 0);
    record.set(field, place.size, 1);
}

// Handles the source one top-level line at a time. topLevel picks the handler by keyword, and a
// handler that has a block takes the block's lines from the shared stream, so the next call begins
// after it. The members carry what must last between lines: which object comes next and which
// texts have been given.
class SecondPass {
  public:
    // Notes the error count at this moment, so the object has to be built before the second pass
    // reads its first line; errors told earlier then do not affect emptyMakesNone.
    SecondPass(Compiling& compiling, SourceStream& stream)
        : compiling_(compiling), stream_(stream), firstPassErrors_(compiling.diagnostics().errorCount()) {}

    void topLevel(const Line& line) {
        if (isSilent(line.text)) return;
        // Done once for each line that is not silent, before its handler adds any labels to the
        // signature. Moving it, or turning for silent lines too, would change the signature in the
        // header.
        compiling_.values->turnSignature();
        // An end of a block seen here closes nothing, because the handlers consume the end of
        // their own blocks.
        if (endOfBlock(line.text)) return diagnostics().warning(line.place, "Unrecognized directive.");
        const std::string processed = language::processedLine(line.text);
        const KeywordSplit split = splitKeyword(processed);
        const TopLevelKeyword* keyword = findTopLevel(split.keyword);
        if (keyword == nullptr) return unknown(line, split);
        switch (keyword->kind) {
            case TopLevel::Object:
                return object(*keyword, line, split.rest);
            case TopLevel::Text:
                return text(*keyword, line, split.rest);
            case TopLevel::Command:
                return readCommand(compiling_, stream_, line, split.rest, *keyword);
            case TopLevel::After:
                // The dialect is the one reached so far, so VERSION MAGX must stand above the
                // first AFTER.
                if (compiling_.settings.dialect != Dialect::Magx)
                    return diagnostics().warning(line.place, "AFTER requires VERSION MAGX.");
                return readCommand(compiling_, stream_, line, split.rest, *keyword);
            case TopLevel::Option:
                return readOption(compiling_, line, split);
            case TopLevel::Version:
                return readVersion(compiling_, split.rest);
            case TopLevel::Question:
                // Passes split.after and not split.rest, because the trailing blanks of a question
                // or an answer belong to its text.
                return question(*keyword, line, split.after);
            case TopLevel::List:
                // CONFIG and the attribute lists have readers of their own; the remaining lists
                // share readList.
                if (keyword->list == ListKind::Config) return readConfig(compiling_, stream_, *keyword);
                if (keyword->list == ListKind::ObjectFlags || keyword->list == ListKind::Properties)
                    return readObjectAttributes(compiling_, stream_, *keyword, line, split.rest);
                return readList(compiling_, stream_, *keyword);
            case TopLevel::Verbs:
                // This pass takes nothing from the block, but must still move past it, or its
                // lines would be read as directives.
                return skipBlock(stream_, keyword->block);
            case TopLevel::Declaration:
                return readDeclaration(compiling_, stream_, *keyword, line, split.rest);
            default:
                return;
        }
    }

  private:
    Diagnostics& diagnostics() { return compiling_.diagnostics(); }

    void unknown(const Line& line, const KeywordSplit& split) {
        if (startsSilently(line.text)) return;
        // A keyword that belongs inside an object's block gets a message of its own, since the
        // line is known but stands in the wrong place.
        if (!split.keyword.empty() && language::isObjectKeyword(split.keyword))
            return diagnostics().warning(line.place, "Unexpected directive at top-level.");
        diagnostics().warning(line.place, "Unrecognized directive.");
    }

    void object(const TopLevelKeyword& keyword, const Line& line, std::string_view rest) {
        // Tested first because a DEFAULT block is not an object: it must leave next_ alone, or the
        // objects after it would be matched with the wrong entries.
        if (opensDefaults(rest)) return readObjectDefaults(compiling_, stream_, keyword.object, line);
        // The objects are expected here in the order in which compiling_.objects lists them. When
        // the list is used up or the kinds differ, the block is skipped and next_ stays, so the
        // same entry is tried for the next object.
        if (next_ >= compiling_.objects.size() || compiling_.objects[next_].kind != keyword.object) {
            diagnostics().misread(
                line.place, "the compiler's two readings of the source do not agree on its objects here");
            return skipBlock(stream_, keyword.block);
        }
        readObjectBody(compiling_, stream_, compiling_.objects[next_++], line);
    }

    // Reads one text block: finds whose text it is, takes its lines, refuses a second text for the
    // same owner and stores the place in the owner's record. Game texts and messages branch off
    // early, as they have no object record.
    void text(const TopLevelKeyword& keyword, const Line& line, std::string_view rest) {
        const Value value = readNumberOrLabel(rest);
        // Set before any branch, as numbered needs it for its message when the number is missing.
        rest_ = rest;
        if (keyword.description == nullptr) return gameText(keyword, line, value);
        const language::DescriptionBlock& block = *keyword.description;
        if (block.owner == ObjectKind::Message) return message(keyword, line, value);
        const auto number = numbered(value, ownerTypes(block.owner), line.place);
        // Read before the number is checked, so that a block with a bad number is still consumed
        // and its lines do not reach topLevel.
        const TextLines lines = readTextLines(stream_, keyword.block);
        if (!number) return;
        // Keyword and number together make the key, so one room may have both a description and a
        // help text, but not two of either. On a duplicate the first text stays.
        if (!given_.emplace(block.keyword, static_cast<int>(*number)).second) {
            return diagnostics().error(line.place, "Duplicate description.");
        }
        // Withdraws the claim just made, so a later block for the same number is accepted and its
        // place overwrites this empty one.
        if (lines.empty() && emptyMakesNone())
            given_.erase(std::pair(std::string(block.keyword), static_cast<int>(*number)));
        const TextPlace place = compiling_.game.descriptions.add(lines);
        // The model gets an entry for an empty text too, marked as such, so one number may appear
        // there twice.
        compiling_.model.texts.push_back({.block = &block,
                                          .number = static_cast<int>(*number),
                                          .place = line.place,
                                          .empty = lines.empty()});
        putText(block, static_cast<int>(*number), place);
    }

    void putText(const language::DescriptionBlock& block, int number, TextPlace place) {
        const ObjectRanges& ranges = compiling_.ranges;
        GameFile& game = compiling_.game;
        const int field = *textField(block);
        const auto put = [&](auto& records, int first, auto name) {
            // Records start at the first number of their kind: with rooms from 2, room 5 is at
            // index 3. A number outside the records is dropped without a message.
            if (number < first || number - first >= static_cast<int>(records.size())) return;
            setText(records[static_cast<std::size_t>(number - first)], name, place);
        };
        switch (block.owner) {
            case ObjectKind::Room:
                return put(game.rooms, ranges.firstRoom, static_cast<RoomField>(field));
            case ObjectKind::Noun:
                return put(game.nouns, ranges.firstNoun, static_cast<NounField>(field));
            default:
                return put(game.creatures, ranges.firstCreature, static_cast<CreatureField>(field));
        }
    }

    // Follows the same steps as text, but messages are numbered from 1 and are not entered among
    // the model's texts.
    void message(const TopLevelKeyword& keyword, const Line& line, const Value& value) {
        const auto number = numbered(value, operand::Message, line.place);
        const TextLines lines = readTextLines(stream_, keyword.block);
        if (!number || *number < 1) return;
        if (!given_.emplace("MESSAGE", static_cast<int>(*number)).second) {
            return diagnostics().error(line.place, "Duplicate description.");
        }
        if (lines.empty() && emptyMakesNone())
            given_.erase(std::pair(std::string("MESSAGE"), static_cast<int>(*number)));
        const TextPlace place = compiling_.game.descriptions.add(lines);
        // Message 1 is at index 0. The vector is not grown here: makeRecords sized it to the last
        // message number, which the number must not exceed.
        setText(compiling_.game.messages[static_cast<std::size_t>(*number - 1)], MessageField::Text, place);
    }

    // An empty description block or message counts as none, so that the same one may follow with text,
    // until this pass has told an error: from then on an AGT compiler takes any second one for a duplicate.
    bool emptyMakesNone() const { return compiling_.diagnostics().errorCount() == firstPassErrors_; }

    // The number of a text's block (the text after its keyword is rest_).
    std::optional<std::int64_t> numbered(const Value& value, language::OperandTypes types, Place place) {
        if (value.kind == Value::Kind::None) {
            noNumberOrLabel(compiling_, place, rest_);
            return std::nullopt;
        }
        return compiling_.valueOf(value, types, place);
    }

    // Stores a text that belongs to the game as a whole, straight into the header. A second block
    // of the same kind replaces the place of the first without a message.
    void gameText(const TopLevelKeyword& keyword, const Line& line, const Value& value) {
        if (keyword.text == GameText::Standard) return standard(keyword, line, value);
        const TextLines lines = readTextLines(stream_, keyword.block);
        const TextPlace place = compiling_.game.descriptions.add(lines);
        GameHeader& header = compiling_.game.header;
        switch (keyword.text) {
            case GameText::Title:
                // The flag keeps readTextFiles from putting the title file over this text. An
                // empty block leaves it off, so the file still counts.
                if (!lines.empty()) compiling_.titleGiven = true;
                return setText(header, HeaderField::Title, place);
            case GameText::Introduction:
                return setText(header, HeaderField::Intro, place);
            case GameText::Instructions:
                if (!lines.empty()) compiling_.instructionsGiven = true;
                return setText(header, HeaderField::Instructions, place);
            default:
                return;
        }
    }

    void standard(const TopLevelKeyword& keyword, const Line& line, const Value& value) {
        const auto number = numbered(value, operand::StandardMessage, line.place);
        const TextLines lines = readTextLines(stream_, keyword.block);
        if (!number || *number < 1) return;
        auto& messages = compiling_.game.standardMessages;
        // The vector grows to the highest number met: a first standard message 7 makes seven
        // records, six of them without text.
        if (static_cast<std::size_t>(*number) > messages.size())
            messages.resize(static_cast<std::size_t>(*number));
        MessageRecord& record = messages[static_cast<std::size_t>(*number - 1)];
        // A repeat is a number whose record already has a size or that was met before. Unlike an
        // ordinary message, an empty standard message still uses up its number, so a later one
        // with text is refused.
        if (record.get(MessageField::Text, 1) != 0 || !standards_.insert(static_cast<int>(*number)).second) {
            return diagnostics().warning(line.place, "Duplicate STANDARD Message.");
        }
        setText(record, MessageField::Text, compiling_.game.descriptions.add(lines));
    }

    // QUESTION N text, ANSWER N text: the text after the number, its trailing blanks kept. The question
    // meets its label without counting it as used.
    void question(const TopLevelKeyword& keyword, const Line& line, std::string_view rest) {
        const Value value = readNumberOrLabel(rest);
        const int questions = compiling_.ranges.declared.questions;
        std::optional<std::int64_t> number;
        if (LabelEntry* label = value.kind == Value::Kind::Label && keyword.declares != 0
                                    ? compiling_.labels.find(value.text)
                                    : nullptr) {
            // Replaces the call of valueOf, which would count the label as used; the signature
            // must therefore be fed by hand.
            compiling_.values->addToSignature(label->number);
            number = label->number;
        } else if (keyword.declares == 0 && value.kind == Value::Kind::Number &&
                   (value.number < 1 || value.number > questions)) {
            // An AGT compiler fails on an answer to no question.
            return diagnostics().error(line.place, "ANSWER " + std::to_string(value.number) +
                                                       " has no QUESTION " + std::to_string(value.number) +
                                                       ".");
        } else {
            number = compiling_.valueOf(value, operand::Question, line.place,
                                        "Expected label or number, found nothing.");
        }
        // The number is used below as an index from 1, so 0 and negative values end here.
        if (!number || *number < 1) return;
        const std::string_view text = rest.substr(std::min(rest.size(), value.end));
        // Skips the blanks between number and text but keeps those at the end. If nothing but
        // blanks follows, the search gives npos, which the minimum turns into the length, and the
        // text is empty.
        const std::string lines[] = {
            std::string(text.substr(std::min(text.size(), text.find_first_not_of(' '))))};
        GameFile& game = compiling_.game;
        // Both vectors get the full declared count, so a question without an answer still has an
        // empty record on the other side. From the second call on this changes nothing.
        game.questions.resize(static_cast<std::size_t>(questions));
        game.answers.resize(static_cast<std::size_t>(questions));
        auto& records = keyword.declares != 0 ? game.questions : game.answers;
        setText(records[static_cast<std::size_t>(*number - 1)], MessageField::Text,
                game.descriptions.add(lines));
    }

    Compiling& compiling_;
    SourceStream& stream_;
    // Index in compiling_.objects of the object expected next; it moves on just when an object's
    // body is read.
    std::size_t next_ = 0;
    // Keyword and number of the texts given so far, with messages under MESSAGE.
    std::set<std::pair<std::string, int>> given_;
    int firstPassErrors_ = 0;
    // Kept apart from given_ because a number here is never released again.
    std::set<int> standards_;
    std::string_view rest_;  ///< of the text block's opening line: the text after its keyword
};

// Every number's record, before the second pass fills those that the source gives.
void makeRecords(Compiling& compiling) {
    const ObjectRanges& ranges = compiling.ranges;
    GameFile& game = compiling.game;
    const ObjectDefaults defaults = ObjectDefaults::original(compiling.settings.gagsSeen);
    compiling.defaults = defaults;
    compiling.defaultsListed.clear();
    // Rooms 2 to 5 make 5 - 2 + 1 = 4 records. The maximum guards a kind with no objects, where
    // the last number may lie well below the first: a negative count cast to size_t would ask for
    // a huge vector.
    game.rooms.assign(static_cast<std::size_t>(std::max(0, ranges.lastRoom - ranges.firstRoom + 1)),
                      defaults.room);
    game.nouns.assign(static_cast<std::size_t>(std::max(0, ranges.lastNoun - ranges.firstNoun + 1)),
                      defaults.noun);
    game.creatures.assign(
        static_cast<std::size_t>(std::max(0, ranges.lastCreature - ranges.firstCreature + 1)),
        defaults.creature);
    game.messages.resize(static_cast<std::size_t>(ranges.lastMessage));
}

// What the game's objects' POINTS add up to: the maximum score when the game gives none.
std::int64_t pointsOf(const GameFile& game) {
    // Points are summed with their sign, in 64 bits, so a negative entry lowers the total.
    std::int64_t points = 0;
    for (const Room& room : game.rooms) points += room.get(RoomField::Points);
    for (const Noun& noun : game.nouns) points += noun.get(NounField::Points);
    for (const Creature& creature : game.creatures) points += creature.get(CreatureField::Points);
    return points;
}

}  // namespace

// The values an object has before the source says anything about it. Fields not set here keep what
// ObjectDefaults is constructed with.
ObjectDefaults ObjectDefaults::original(bool gags) {
    ObjectDefaults defaults;
    defaults.room.set(RoomField::Unused, 1);
    defaults.noun.set(NounField::Weight, 10);
    defaults.noun.set(NounField::Size, 10);
    defaults.noun.set(NounField::Movable, 1);
    // Under GAGS nouns start out open. makeRecords passes gagsSeen and not the current dialect,
    // which readSecondPass sets back to the default.
    if (gags) defaults.noun.set(NounField::Open, 1);
    defaults.creature.set(CreatureField::Threshold, 3);
    defaults.creature.set(CreatureField::TimeThreshold, -1);
    return defaults;
}

bool opensDefaults(std::string_view rest) {
    return language::sameWord(language::firstWord(rest), "DEFAULT");
}

void listDefaults(Compiling& compiling, ObjectKind kind) {
    // The insert succeeds once for a kind, so repeated calls add a single empty list to the
    // vocabulary for nouns and one for creatures; rooms get none. makeRecords clears the set at
    // the start of the pass.
    if (kind != ObjectKind::Room && compiling.defaultsListed.insert(kind).second)
        compiling.game.vocabulary.addList({});
}

// Prepares the values and the records, runs SecondPass over the whole source and leaves the
// signature and points for finishHeader. The records must exist before the first line is read,
// because the handlers fill them by index.
void readSecondPass(Compiling& compiling) {
    compiling.values.emplace(compiling.ranges);
    makeRecords(compiling);
    makeAttributeRecords(compiling);
    // The dialect follows the VERSION lines as the second pass meets them, from the default on.
    compiling.settings.dialect = Dialect::Default;
    SourceStream stream(compiling.reading, Pass::Second);
    // Built after the stream is opened and before any line is taken, so its error count marks the
    // start of this pass.
    SecondPass pass(compiling, stream);
    while (auto line = stream.next()) pass.topLevel(*line);
    // One more turn closes the signature after the last line; finishHeader reads it from the
    // values.
    compiling.values->turnSignature();
    // Summed after the reading, when the records hold the points given in the source and not just
    // the defaults.
    compiling.points = pointsOf(compiling.game);
}

}  // namespace compiler
