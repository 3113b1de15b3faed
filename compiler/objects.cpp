// The rooms, nouns and creatures of the second pass: each block's lines into its record, as the keywords
// of language/objects.hpp say.
#include <algorithm>
#include <span>

#include "compiler/compiling.hpp"
#include "compiler/top_level.hpp"
#include "language/source_reading.hpp"
#include "language/words.hpp"

namespace compiler {
namespace {

namespace operand = language::operand;
using language::KeywordValue;
using language::ObjectKeyword;
using language::ObjectKind;
using language::Property;

constexpr int kFlagNounBits = 32;
constexpr int kRoomFlagsAndPictures = 64;

std::optional<RoomField> roomField(Property property) {
    switch (property) {
        case Property::Key:
            return RoomField::Key;
        case Property::Light:
            return RoomField::Light;
        case Property::Points:
            return RoomField::Points;
        case Property::LockedDoor:
            return RoomField::LockedDoor;
        case Property::GameEnd:
            return RoomField::End;
        case Property::GameWin:
            return RoomField::Win;
        case Property::KillsPlayer:
            return RoomField::KillPlayer;
        case Property::Initial:
            return RoomField::InitialDescription;
        case Property::Picture:
            return RoomField::Picture;
        case Property::Class:
            return RoomField::Class;
        default:
            return std::nullopt;
    }
}

std::optional<NounField> nounField(Property property) {
    switch (property) {
        case Property::Key:
            return NounField::Key;
        case Property::Points:
            return NounField::Points;
        case Property::GameWin:
            return NounField::Win;
        case Property::Initial:
            return NounField::InitialDescription;
        case Property::Picture:
            return NounField::Picture;
        case Property::Class:
            return NounField::Class;
        case Property::Location:
            return NounField::Location;
        case Property::Size:
            return NounField::Size;
        case Property::Weight:
            return NounField::Weight;
        case Property::Shots:
            return NounField::NumShots;
        case Property::FlagNumber:
            return NounField::FlagNumber;
        case Property::Global:
            return NounField::Global;
        case Property::Movable:
            return NounField::Movable;
        case Property::Readable:
            return NounField::Readable;
        case Property::Closable:
            return NounField::Closable;
        case Property::Open:
            return NounField::Open;
        case Property::Lockable:
            return NounField::Lockable;
        case Property::Locked:
            return NounField::Locked;
        case Property::Edible:
            return NounField::Edible;
        case Property::Drinkable:
            return NounField::Drinkable;
        case Property::Poisonous:
            return NounField::Poisonous;
        case Property::On:
            return NounField::On;
        case Property::Pushable:
            return NounField::Pushable;
        case Property::Pullable:
            return NounField::Pullable;
        case Property::Playable:
            return NounField::Playable;
        case Property::Turnable:
            return NounField::Turnable;
        case Property::IsLight:
            return NounField::Light;
        case Property::Shootable:
            return NounField::Shootable;
        case Property::Wearable:
            return NounField::Wearable;
        case Property::Plural:
            return NounField::Plural;
        case Property::Proper:
            return NounField::Proper;
        default:
            return std::nullopt;
    }
}

std::optional<CreatureField> creatureField(Property property) {
    switch (property) {
        case Property::Points:
            return CreatureField::Points;
        case Property::Initial:
            return CreatureField::InitialDescription;
        case Property::Picture:
            return CreatureField::Picture;
        case Property::Class:
            return CreatureField::Class;
        case Property::Location:
            return CreatureField::Location;
        case Property::FlagNumber:
            return CreatureField::FlagNumber;
        case Property::Global:
            return CreatureField::Global;
        case Property::Proper:
            return CreatureField::Proper;
        case Property::Weapon:
            return CreatureField::Weapon;
        case Property::Threshold:
            return CreatureField::Threshold;
        case Property::TimeThreshold:
            return CreatureField::TimeThreshold;
        case Property::Gender:
            return CreatureField::Gender;
        case Property::Hostile:
            return CreatureField::Hostile;
        case Property::GroupMember:
            return CreatureField::GroupMember;
        default:
            return std::nullopt;
    }
}

std::string_view structureName(ObjectKind kind) {
    return kind == ObjectKind::Room ? "ROOM" : kind == ObjectKind::Noun ? "NOUN" : "CREATURE";
}

std::optional<int> genderOf(std::string_view word) {
    for (const ObjectKeyword& keyword : language::kObjectKeywords) {
        if (keyword.property == Property::Gender && keyword.value == KeywordValue::None &&
            language::sameWord(keyword.name, word))
            return keyword.setting;
    }
    return std::nullopt;
}

/// Reads one object's body in the second pass.
class ObjectReader {
  public:
    ObjectReader(Compiling& compiling, SourceStream& stream, ObjectBlock& object)
        : compiling_(compiling), stream_(stream), object_(object), kind_(language::bodyKind(object.kind)) {}

    void read(const Line& opening) {
        const TopLevelKeyword& keyword = *findTopLevel(structureName(object_.kind));
        stream_.open(keyword.block);
        if (!readOpening(opening) || !readNames()) {
            skipRest();
        } else {
            while (auto line = stream_.next()) {
                if (closesBlock(stream_, *line, keyword.block)) {
                    closing_ = line->place;
                    break;
                }
                if (!isSilent(line->text)) bodyLine(*line);
            }
            if (object_.kind == ObjectKind::Noun)
                compiling_.nounEnds.push_back(
                    {.number = object_.number, .closing = closing_, .readable = readableLine_});
        }
        stream_.close();
        finish();
    }

  private:
    Diagnostics& diagnostics() { return compiling_.diagnostics(); }
    Values& values() { return *compiling_.values; }

    void skipRest() {
        while (auto line = stream_.next()) {
            if (endOfBlock(line->text)) return;
        }
    }

    bool inRange(std::int64_t number) const {
        const ObjectRanges& ranges = compiling_.ranges;
        const auto [first, last] =
            object_.kind == ObjectKind::Room   ? std::pair(ranges.firstRoom, ranges.lastRoom)
            : object_.kind == ObjectKind::Noun ? std::pair(ranges.firstNoun, ranges.lastNoun)
                                               : std::pair(ranges.firstCreature, ranges.lastCreature);
        return number >= first && number <= last;
    }

    // The opening line's number, counted in the signature; a second block of one number is an error.
    bool readOpening(const Line& opening) {
        const std::string processed = language::processedLine(opening.text);
        const Value value = readNumberOrLabel(splitKeyword(processed).rest);
        const language::OperandTypes types = object_.kind == ObjectKind::Room   ? operand::Room
                                             : object_.kind == ObjectKind::Noun ? operand::Noun
                                                                                : operand::Creature;
        if (value.kind == Value::Kind::Number) {
            const auto taken = values().take(value.number, types);
            if (value.number != object_.number || !taken->inRange) {
                diagnostics().warning(opening.place, "Value out of range for object.");
                // A number that the first pass refused (0, or past 32767) stands for the kind's first.
                if (object_.number != 0 || !inRange(taken->value)) return false;
                object_.number = static_cast<int>(taken->value);
            }
        } else if (value.kind == Value::Kind::Label) {
            if (object_.label != nullptr) ++object_.label->uses;
            values().addToSignature(object_.number);
        } else {
            diagnostics().error(opening.place, "Expected label or number, found nothing.");
            return false;
        }
        const bool secondLabel = object_.label != nullptr && object_.label->number != object_.number;
        if (secondLabel || !compiling_.seenObjects.insert(object_.number).second) {
            diagnostics().error(opening.place,
                                "Duplicate " + std::string(structureName(object_.kind)) + " definition.");
            return false;
        }
        return true;
    }

    // The name line of a room; the name, adjective and short description of a noun or creature, as the
    // first pass found them.
    bool readNames() {
        if (object_.kind == ObjectKind::Room) {
            const auto name = stream_.next();
            if (!name || endOfBlock(name->text)) return false;
            room().set(RoomField::Unused, 0);
            room().set(RoomField::Name, compiling_.game.strings.add(name->text));
            model_.name = name->text;
            model_.place = object_.place;
            return true;
        }
        std::optional<Line> line;
        for (int lines = 0; lines < 2;) {
            line = stream_.next();
            if (!line || endOfBlock(line->text)) return false;
            if (!language::isCommentLine(line->text)) ++lines;
        }
        const auto shortLine = stream_.next();
        if (!shortLine || endOfBlock(shortLine->text)) return false;
        const std::int32_t shortText = compiling_.game.strings.add(shortLine->text);
        if (object_.kind == ObjectKind::Noun) {
            setWords(noun());
            noun().set(NounField::Short, shortText);
        } else {
            setWords(creature());
            creature().set(CreatureField::Short, shortText);
        }
        return true;
    }

    void setWords(Noun& record) {
        record.set(NounField::Name, object_.words.name);
        record.set(NounField::Adjective, object_.words.adjective);
        record.set(NounField::Synonyms, object_.words.synonyms);
        record.set(NounField::HasSynonyms, object_.words.hasSynonyms ? 1 : 0);
    }
    void setWords(Creature& record) {
        record.set(CreatureField::Name, object_.words.name);
        record.set(CreatureField::Adjective, object_.words.adjective);
        record.set(CreatureField::Synonyms, object_.words.synonyms);
        record.set(CreatureField::HasSynonyms, object_.words.hasSynonyms ? 1 : 0);
    }

    void bodyLine(const Line& line) {
        const std::string processed = language::processedLine(line.text);
        const KeywordSplit split = splitKeyword(processed);
        const ObjectKeyword* keyword = language::findObjectKeyword(split.keyword, kind_);
        if (keyword == nullptr && language::trimmed(processed).starts_with('['))
            return setObjectAttribute(compiling_, object_, line, processed, false);
        if (keyword == nullptr) {
            const bool known = !split.keyword.empty() && (language::isObjectKeyword(split.keyword) ||
                                                          findTopLevel(split.keyword) != nullptr);
            const std::string_view trimmed = language::trimmed(line.text);
            const bool stray = !trimmed.empty() &&
                               std::string_view("0123456789\"[-").find(trimmed[0]) != std::string_view::npos;
            if (known || stray) {
                return diagnostics().warning(
                    line.place,
                    "Invalid keyword in " + std::string(structureName(object_.kind)) + " structure.");
            }
            return diagnostics().warning(line.place, "Unrecognized keyword.");
        }
        apply(*keyword, line, split.rest);
    }

    void apply(const ObjectKeyword& keyword, const Line& line, std::string_view rest) {
        switch (keyword.value) {
            case KeywordValue::None:
                return setFlag(keyword);
            case KeywordValue::Number:
                return number(keyword, line, rest);
            case KeywordValue::Exit:
                return exit(keyword, line, rest);
            case KeywordValue::Numbers:
                return roomFlags(keyword, line, rest);
            case KeywordValue::VerbAndWords:
                return roomSynonyms(line, rest);
            case KeywordValue::Verb:
                return autoExec(line, rest);
            case KeywordValue::Text:
                return text(keyword, rest);
            case KeywordValue::Message:
                return initial(keyword, line, rest);
            case KeywordValue::Gender:
                return gender(line, rest);
            case KeywordValue::ObjectFlag:
                return setObjectAttribute(compiling_, object_, line, rest, true);
            case KeywordValue::Words:
            case KeywordValue::Remark:
                return;
        }
    }

    void set(Property property, std::int64_t value) {
        switch (object_.kind) {
            case ObjectKind::Room:
                if (const auto field = roomField(property)) room().set(*field, value);
                return;
            case ObjectKind::Noun:
                if (const auto field = nounField(property)) noun().set(*field, value);
                return;
            default:
                if (const auto field = creatureField(property)) creature().set(*field, value);
                return;
        }
    }

    void setFlag(const ObjectKeyword& keyword) {
        if (keyword.property == Property::Readable && keyword.setting == 1) readableLine_ = true;
        if (keyword.property == Property::LockedDoor && compiling_.settings.dialect == Dialect::Magx) return;
        set(keyword.property, keyword.setting);
        if (keyword.property == Property::Global && object_.kind == ObjectKind::Noun && keyword.setting == 1)
            noun().set(NounField::Movable, 0);
        if (keyword.property == Property::IsLight) model_.light = keyword.setting == 1;
        const auto flag = [&](bool& modelFlag) { modelFlag = keyword.setting == 1; };
        switch (keyword.property) {
            case Property::Pushable:
                return flag(model_.pushable);
            case Property::Pullable:
                return flag(model_.pullable);
            case Property::Turnable:
                return flag(model_.turnable);
            case Property::Playable:
                return flag(model_.playable);
            case Property::Readable:
                return flag(model_.readable);
            default:
                return;
        }
    }

    void number(const ObjectKeyword& keyword, const Line& line, std::string_view rest) {
        const auto value = compiling_.valueOf(readNumberOrLabel(rest), keyword.types, line.place,
                                              "Expected label or number, found nothing.");
        if (!value) return;
        if (keyword.property == Property::Class) {
            set(Property::Class, *value == 1 ? 0 : (*value < 0 ? -*value : *value));
            return;
        }
        set(keyword.property, *value);
        if (keyword.property == Property::Points) compiling_.points += *value;
        if (keyword.property == Property::Location) model_.location = static_cast<int>(*value);
        // The map shows the light and the key as written, beside the compiler's warning on one it replaced.
        const Value read = readNumberOrLabel(rest);
        const int written = read.kind == Value::Kind::Number ? read.number : static_cast<int>(*value);
        if (keyword.property == Property::Light) roomModel_.light = written;
        if (keyword.property == Property::Key && object_.kind == ObjectKind::Room) roomModel_.key = written;
    }

    void exit(const ObjectKeyword& keyword, const Line& line, std::string_view rest) {
        const Value value = readValue(rest);
        std::optional<std::int64_t> target;
        if (value.kind == Value::Kind::None) {
            diagnostics().misread(line.place,
                                  std::string(language::firstWord(line.text)) +
                                      " has no room number: an AGT compiler takes the lines after it, up "
                                      "to the next END_ line, for the exit's message");
            return;
        }
        if (value.kind == Value::Kind::Text) {
            const std::string lines[] = {std::string(value.text)};
            target = compiling_.ranges.exitMessageBase + compiling_.addMessage(lines);
        } else if (value.kind == Value::Kind::Label) {
            LabelEntry* label = compiling_.labels.find(value.text);
            if (label != nullptr && (label->kind & operand::Message) != 0) {
                ++label->uses;
                const auto taken =
                    values().take(compiling_.ranges.exitMessageBase + label->number, operand::Exit);
                if (taken) target = taken->value;
            } else {
                target = compiling_.valueOf(value, operand::Exit | operand::Room, line.place);
            }
        } else {
            target = compiling_.valueOf(value, operand::Exit, line.place);
        }
        if (!target) return;
        room().set(RoomField::Exits, *target, keyword.setting);
        const int written = value.kind == Value::Kind::Number ? value.number : static_cast<int>(*target);
        roomModel_.exits.push_back({.direction = keyword.setting,
                                    .target = static_cast<int>(*target),
                                    .written = written,
                                    .place = line.place});
    }

    // FLAGS: room flags 1 to 32 and room pictures 33 to 64 (a picture's label counts as 32 more); PIX:
    // room pictures from 1.
    void roomFlags(const ObjectKeyword& keyword, const Line& line, std::string_view rest) {
        const bool pictures = keyword.property == Property::Pictures;
        for (Value value = readNumberOrLabel(rest); value.kind != Value::Kind::None;
             value = readNumberOrLabel(rest, value.end)) {
            std::int64_t flag = 0;
            if (pictures) {
                const auto picture = compiling_.valueOf(value, operand::RoomPicture, line.place);
                if (picture && *picture > 0) flag = *picture + kFlagNounBits;
            } else if (value.kind == Value::Kind::Number) {
                flag = value.number >= 1 && value.number <= kRoomFlagsAndPictures ? value.number : 0;
                values().addToSignature(flag);
            } else if (value.kind == Value::Kind::Label) {
                if (LabelEntry* label = compiling_.labels.find(value.text)) {
                    ++label->uses;
                    flag = label->number + ((label->kind & operand::RoomPicture) != 0 ? kFlagNounBits : 0);
                }
                values().addToSignature(flag);
            } else {
                break;
            }
            if (flag == 0) continue;
            const bool noun = flag - 1 < kFlagNounBits;
            const RoomField field = noun ? RoomField::FlagNounBits : RoomField::PixBits;
            const std::int64_t bit = noun ? flag - 1 : flag - 1 - kFlagNounBits;
            room().set(field, room().get(field) | (std::int64_t{1} << bit));
        }
    }

    void roomSynonyms(const Line& line, std::string_view rest) {
        language::Dictionary& dictionary = compiling_.game.vocabulary.dictionary();
        const std::string words = language::lowerCase(rest);
        const auto split = language::wordsOf(words);
        if (split.empty() || !dictionary.verbOf(split[0])) {
            return diagnostics().error(line.place, "Invalid initial verb in ROOM_SYNONYM");
        }
        room().set(RoomField::SynonymVerb, dictionary.enter(split[0]));
        std::vector<int> list;
        for (const std::string_view word : std::span(split).subspan(1))
            list.push_back(dictionary.enter(word));
        room().set(RoomField::Synonyms, compiling_.game.vocabulary.addList(list));
        roomModel_.synonymVerb = split[0];
        roomModel_.synonyms.assign(split.begin() + 1, split.end());
    }

    void autoExec(const Line& line, std::string_view rest) {
        const std::string_view word = language::trimmed(rest);
        if (word.empty()) return diagnostics().error(line.place, "Expected verb, found nothing.");
        room().set(RoomField::AutoVerb, compiling_.game.vocabulary.dictionary().enter(word));
    }

    void text(const ObjectKeyword& keyword, std::string_view rest) {
        if (keyword.property == Property::Position) {
            noun().set(NounField::Position, compiling_.game.strings.add(rest));
        } else if (keyword.property == Property::RelatedName) {
            noun().set(NounField::RelatedName,
                       compiling_.game.vocabulary.dictionary().enter(language::lowerCase(rest)));
        }
    }

    void initial(const ObjectKeyword& keyword, const Line& line, std::string_view rest) {
        const Value value = readValue(rest);
        std::optional<std::int64_t> message;
        if (value.kind == Value::Kind::None) {
            const TextLines lines = readTextLines(stream_, "initial");
            message = compiling_.addMessage(lines);
        } else if (value.kind == Value::Kind::Text) {
            const std::string lines[] = {std::string(value.text)};
            message = compiling_.addMessage(lines);
        } else {
            message = compiling_.valueOf(value, operand::Message, line.place);
        }
        if (message) set(keyword.property, *message);
    }

    void gender(const Line& line, std::string_view rest) {
        const auto value = genderOf(language::firstWord(rest));
        if (!value) return diagnostics().warning(line.place, "Invalid GENDER.");
        creature().set(CreatureField::Gender, *value);
    }

    void finish() {
        if (object_.kind == ObjectKind::Room) {
            roomModel_.number = object_.number;
            roomModel_.name = model_.name;
            roomModel_.place = object_.place;
            compiling_.model.rooms.push_back(std::move(roomModel_));
            return;
        }
        model_.kind = object_.kind;
        model_.number = object_.number;
        model_.name = object_.named.name;
        model_.adjective = object_.named.adjective;
        model_.place = object_.place;
        model_.namePlace = object_.namePlace;
        compiling_.model.things.push_back(std::move(model_));
    }

    Room& room() {
        return compiling_.game.rooms[static_cast<std::size_t>(object_.number - compiling_.ranges.firstRoom)];
    }
    Noun& noun() {
        return compiling_.game.nouns[static_cast<std::size_t>(object_.number - compiling_.ranges.firstNoun)];
    }
    Creature& creature() {
        return compiling_.game
            .creatures[static_cast<std::size_t>(object_.number - compiling_.ranges.firstCreature)];
    }

    Compiling& compiling_;
    SourceStream& stream_;
    ObjectBlock& object_;
    language::BodyKinds kind_;
    GameModel::Thing model_;
    GameModel::Room roomModel_;
    Place closing_ = {};
    bool readableLine_ = false;
};

}  // namespace

void readObjectBody(Compiling& compiling, SourceStream& stream, ObjectBlock& object, const Line& opening) {
    ObjectReader(compiling, stream, object).read(opening);
}

std::vector<Compilation::Readable> makeReadable(Compiling& compiling) {
    std::vector<Compilation::Readable> places;
    for (const Compiling::NounEnd& end : compiling.nounEnds) {
        if (end.readable) continue;
        const auto text = std::ranges::find_if(compiling.model.texts, [&](const GameModel::Text& given) {
            return given.block->text == language::DescriptionBlock::Text::Read &&
                   given.number == end.number && given.place.file == end.closing.file;
        });
        if (text == compiling.model.texts.end()) continue;
        compiling.game.nouns[static_cast<std::size_t>(end.number - compiling.ranges.firstNoun)].set(
            NounField::Readable, 1);
        for (GameModel::Thing& thing : compiling.model.things) {
            if (thing.kind == ObjectKind::Noun && thing.number == end.number) thing.readable = true;
        }
        places.push_back({.file = compiling.reading.fileNames[static_cast<std::size_t>(end.closing.file)],
                          .line = end.closing.line,
                          .textLine = text->place.line});
    }
    return places;
}

}  // namespace compiler
