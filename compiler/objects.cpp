// The rooms, nouns and creatures of the second pass: each block's lines into its record, as the keywords
// of language/objects.hpp say.
#include <algorithm>
#include <cctype>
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

// The distance by which room pictures sit above the room flags in the single numbering that
// setRoomBit takes: picture 3 becomes 32 + 3 = 35. It is also the count of bits that go into
// FlagNounBits before PixBits takes over.
constexpr int kFlagNounBits = 32;
// The first value that number() refuses on a noun's or creature's flag line: 31 is stored, 32 is
// an error.
constexpr int kRoomFlags = 32;
// The last number that roomBits accepts on a flags line, 32 flags and then 32 pictures. A larger
// one gets a warning and sets no bit.
constexpr int kRoomFlagsAndPictures = 64;

// Maps a property to the room field that set() writes, or to nullopt when a room has no such
// field, and set() then drops the value. Exits, flag and picture bits, synonyms and the automatic
// verb are not listed because exit, roomBits, roomSynonyms and autoExec write their fields
// directly.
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

// The noun's counterpart of roomField. Position and RelatedName are missing here because text()
// stores them itself, as a string and a dictionary word. A property added to the language for
// nouns needs a case here, or set() passes over it without a message.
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
        // A noun's light is a property of its own, apart from the Light that roomField maps,
        // though both record kinds call their field Light.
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

// The creature's counterpart of roomField. Gender is listed because the words that give a gender
// on their own arrive through setFlag and set(); a line that names the gender after a keyword goes
// through gender(), which writes the same field.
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

// The name serves two ends: read() looks up the block's top-level keyword by it, and the
// diagnostics quote it. The spelling must therefore stay that of the keyword table, since read()
// dereferences the result of that lookup.
std::string_view structureName(ObjectKind kind) {
    return kind == ObjectKind::Room ? "ROOM" : kind == ObjectKind::Noun ? "NOUN" : "CREATURE";
}

// Takes the accepted words from the keyword table itself: those gender keywords that stand alone,
// with no value after them. The test for KeywordValue::None keeps out the keyword that takes a
// gender word as its value, as that one has no setting to give. An unknown or empty word that
// matches no entry gives nullopt.
std::optional<int> genderOf(std::string_view word) {
    for (const ObjectKeyword& keyword : language::kObjectKeywords) {
        if (keyword.property == Property::Gender && keyword.value == KeywordValue::None &&
            language::sameWord(keyword.name, word))
            return keyword.setting;
    }
    return std::nullopt;
}

/// Reads one object's body in the second pass, or a DEFAULT block's (no object: the records that the
/// kind's later objects start from).
class ObjectReader {
  public:
    // A null `object` makes this the reader of a DEFAULT block. A reader serves one block: its
    // flags, closing place and models start blank and are not reset, and finish() moves the models
    // out at the end.
    ObjectReader(Compiling& compiling, SourceStream& stream, ObjectBlock* object, ObjectKind kind)
        : compiling_(compiling),
          stream_(stream),
          object_(object),
          kind_(kind),
          bodyKind_(language::bodyKind(kind)) {}

    // Runs the whole block between stream_.open and stream_.close. The opening line must be dealt
    // with before the names, and the names before the body, because readOpening chooses the record
    // and copies a starting state into it, which the later lines then overwrite.
    void read(const Line& opening) {
        const TopLevelKeyword& keyword = *findTopLevel(structureName(kind_));
        stream_.open(keyword.block);
        if (object_ == nullptr) {
            // Called before a line of the block is read, so it comes ahead of the changes that
            // body() makes to the defaults.
            listDefaults(compiling_, kind_);
            // The lines write straight into the shared defaults. Objects read later start from the
            // changed values, while earlier ones keep what they copied, and a second DEFAULT block
            // adds to the first. No model is filed, as finish() is for objects alone.
            records(compiling_.defaults);
            body(keyword);
        } else {
            // Refused skips the lines but still reaches finish(), so the object enters the model
            // with the number object_ already holds. NoObject reads the lines for their
            // diagnostics and their effects on strings, words and messages, then returns before
            // nounEnds and finish(), so the object is not in the model.
            switch (readOpening(opening)) {
                case Opening::Refused:
                    skipRest();
                    break;
                case Opening::NoObject:
                    // Read into no record; a creature whose number the first pass refused has its names
                    // read as keyword lines.
                    records(scratch_);
                    // The order of the test matters: readNames takes lines from the stream, so for
                    // a refused creature it must not run, or its name lines would be gone before
                    // body() could read them as keywords.
                    if (refusedCreature() || readNames()) body(keyword);
                    // This path returns early and so has to close the stream itself, to match the
                    // open at the top.
                    stream_.close();
                    return;
                case Opening::Read:
                    if (readNames()) body(keyword);
                    break;
            }
            if (kind_ == ObjectKind::Noun)
                compiling_.nounEnds.push_back(
                    {.number = object_->number, .closing = closing_, .readable = readableLine_});
        }
        stream_.close();
        if (object_ != nullptr) finish();
    }

  private:
    Diagnostics& diagnostics() { return compiling_.diagnostics(); }
    Values& values() { return *compiling_.values; }

    // Drops lines up to and including the one that ends the block, or to the end of the stream. No
    // line is looked at beyond that, so a refused block gives no further messages.
    void skipRest() {
        while (auto line = stream_.next()) {
            if (endOfBlock(line->text)) return;
        }
    }

    // Hands each line that is not silent to bodyLine until one closes the block. The place of that
    // line is kept in closing_ for makeReadable. If the stream runs out first, closing_ keeps its
    // blank value. A keyword whose text follows on later lines takes them from the same stream, so
    // this loop goes on after that text.
    void body(const TopLevelKeyword& keyword) {
        while (auto line = stream_.next()) {
            if (closesBlock(stream_, *line, keyword.block)) {
                closing_ = line->place;
                return;
            }
            if (!isSilent(line->text)) bodyLine(*line);
        }
    }

    // The block's records: the defaults', or the object's in the game file.
    void records(ObjectDefaults& defaults) {
        // All three pointers are set here, unlike in the overload for a number, which leaves the
        // two other kinds null.
        room_ = &defaults.room;
        noun_ = &defaults.noun;
        creature_ = &defaults.creature;
    }
    // Needs a number that has passed hasRecord, since recordOf indexes with no check of its own.
    // The pointers are cleared first so that the one of the block's own kind alone is left
    // pointing at a record.
    void records(int number) {
        room_ = nullptr;
        noun_ = nullptr;
        creature_ = nullptr;
        if (kind_ == ObjectKind::Room)
            room_ = &recordOf(compiling_.game.rooms, compiling_.ranges.firstRoom, number);
        if (kind_ == ObjectKind::Noun)
            noun_ = &recordOf(compiling_.game.nouns, compiling_.ranges.firstNoun, number);
        if (kind_ == ObjectKind::Creature)
            creature_ = &recordOf(compiling_.game.creatures, compiling_.ranges.firstCreature, number);
    }

    template <class Record>
    static Record& recordOf(std::vector<Record>& records, int first, int number) {
        // Records lie in number order from the kind's first number: with a first noun of 200, noun
        // 203 is at index 3. The number must lie within the kind's range. A reference is returned,
        // so writes through it change the game file.
        return records[static_cast<std::size_t>(number - first)];
    }

    // The opening line's number or label, read anew, counted in the signature: the object whose record
    // the block fills. A second block of one number is an error (its lines read into no record). After
    // it, LIKE or IS-A and an earlier object of the kind, or CLEAR, say what the record starts from.
    enum class Opening : std::uint8_t { Read, Refused, NoObject };
    // Chooses among three outcomes. No number at all is NoObject for a creature and Refused for a
    // room or noun; a value that valueOf cannot give is Refused; a number outside the records is
    // NoObject. Otherwise the number is entered in seenObjects, and the record is set up if it was
    // not there yet.
    Opening readOpening(const Line& opening) {
        const std::string processed = language::processedLine(opening.text);
        const std::string_view rest = splitKeyword(processed).rest;
        const Value value = readNumberOrLabel(rest);
        if (value.kind == Value::Kind::None) {
            noNumberOrLabel(compiling_, opening.place, rest);
            return kind_ == ObjectKind::Creature ? Opening::NoObject : Opening::Refused;
        }
        const auto number = compiling_.valueOf(value, kindTypes(), opening.place);
        if (!number) return Opening::Refused;
        if (!hasRecord(static_cast<int>(*number))) return Opening::NoObject;
        // Stored before the duplicate test because seenObjects and startRecord both use the
        // object's own number.
        object_->number = static_cast<int>(*number);
        // Numbers enter the set here once hasRecord has accepted them, which is what lets
        // startRecord use a number found in the set as an index. The kind is part of the key, so a
        // room and a noun may share a number without clashing.
        if (!compiling_.seenObjects.emplace(kind_, object_->number).second) {
            diagnostics().error(opening.place,
                                "Duplicate " + std::string(structureName(kind_)) + " definition.");
            // Its LIKE and its lines are read all the same, into no record.
            records(scratch_);
            startRecord(opening, rest.substr(value.end), true);
            return Opening::NoObject;
        }
        records(object_->number);
        // Set after the duplicate test, so a second block of the same number leaves it false and
        // its attribute lines change nothing on the first block's object.
        hasRecord_ = true;
        startRecord(opening, rest.substr(value.end), false);
        return Opening::Read;
    }

    // What the record starts from: a copy of an earlier object's (LIKE; IS-A makes that object its
    // class too) but its texts, AGT's own defaults (CLEAR), or the kind's defaults. An object read before
    // (of a `duplicate` block, its own number among them) may be copied.
    void startRecord(const Line& opening, std::string_view options, bool duplicate) {
        // With no option word, or an unknown one, the record starts from the kind's current
        // defaults. The same fallback serves a LIKE or IS-A whose object cannot be found or used,
        // so the record has a defined start after an error too.
        const std::string_view option = language::firstWord(options);
        const bool like = language::sameWord(option, "LIKE");
        const bool isA = language::sameWord(option, "IS-A");
        if (!like && !isA)
            return start(language::sameWord(option, "CLEAR") ? originalDefaults() : compiling_.defaults);
        const auto number = compiling_.valueOf(readNumberOrLabel(options, option.size()), kindTypes(),
                                               opening.place, "Expected label or number, found nothing.");
        if (!number) return start(compiling_.defaults);
        // The object's own number was put in seenObjects just before this call, so contains()
        // alone would let noun 205 start as a copy of itself. In a duplicate block the own number
        // is allowed: the record was filled by the earlier block, and the copy goes to scratch_.
        if ((*number == object_->number && !duplicate) ||
            !compiling_.seenObjects.contains({kind_, static_cast<int>(*number)})) {
            diagnostics().error(opening.place, "LIKE may only reference previous objects.");
            return start(compiling_.defaults);
        }
        // A copy by value, so the lines that follow change the new record and leave the source as
        // it is. Only the member of the block's kind is filled, which is the one that start()
        // reads.
        ObjectDefaults copied;
        const int source = static_cast<int>(*number);
        GameFile& game = compiling_.game;
        const ObjectRanges& ranges = compiling_.ranges;
        if (kind_ == ObjectKind::Room) copied.room = recordOf(game.rooms, ranges.firstRoom, source);
        if (kind_ == ObjectKind::Noun) copied.noun = recordOf(game.nouns, ranges.firstNoun, source);
        if (kind_ == ObjectKind::Creature)
            copied.creature = recordOf(game.creatures, ranges.firstCreature, source);
        start(copied);
        // Comes after start(), which would otherwise overwrite the class with the one copied from
        // the source. Object 1 is stored as class 0, the same rule that number() applies to a
        // class line.
        if (isA) set(Property::Class, *number == 1 ? 0 : *number);
    }

    // The record becomes `from`'s of its kind, keeping its own texts.
    void start(const ObjectDefaults& from) {
        switch (kind_) {
            case ObjectKind::Room:
                return keepTexts(*room_, from.room,
                                 {RoomField::Help, RoomField::Description, RoomField::Special});
            case ObjectKind::Noun:
                return keepTexts(*noun_, from.noun,
                                 {NounField::Description, NounField::Text, NounField::Turn, NounField::Push,
                                  NounField::Pull, NounField::Play});
            default:
                return keepTexts(*creature_, from.creature,
                                 {CreatureField::Description, CreatureField::Talk, CreatureField::Ask});
        }
    }

    template <class Record, class Field>
    static void keepTexts(Record& record, const Record& from, std::initializer_list<Field> texts) {
        Record started = from;
        for (const Field text : texts) {
            started.set(text, record.get(text, 0), 0);
            started.set(text, record.get(text, 1), 1);
        }
        record = started;
    }

    // The built-in starting values vary with the gagsSeen setting, so they are built anew for each
    // CLEAR instead of being kept.
    ObjectDefaults originalDefaults() const { return ObjectDefaults::original(compiling_.settings.gagsSeen); }

    // The operand type that a number or label must have on the opening line and after LIKE or
    // IS-A: the block's own kind, so a noun cannot be told to start from a room.
    language::OperandTypes kindTypes() const {
        return kind_ == ObjectKind::Room   ? operand::Room
               : kind_ == ObjectKind::Noun ? operand::Noun
                                           : operand::Creature;
    }

    // A creature whose number the first pass refused, or that has none.
    bool refusedCreature() const {
        if (kind_ != ObjectKind::Creature) return false;
        if (!object_->written) return !object_->labelled;
        return *object_->written == 0 || *object_->written > kLargestNumber;
    }

    // Both ends of the range count. This is the check that makes recordOf's index valid, so it
    // must come before records(number).
    bool hasRecord(int number) const {
        const ObjectRanges& ranges = compiling_.ranges;
        switch (kind_) {
            case ObjectKind::Room:
                return number >= ranges.firstRoom && number <= ranges.lastRoom;
            case ObjectKind::Noun:
                return number >= ranges.firstNoun && number <= ranges.lastNoun;
            default:
                return number >= ranges.firstCreature && number <= ranges.lastCreature;
        }
    }

    // The name line of a room; the name, adjective and short description of a noun or creature, as the
    // first pass found them. False when an END_ line came first, which closes the block.
    bool readNames() {
        if (kind_ == ObjectKind::Room) {
            // The very next line is the name, a comment line included, unlike the first two lines
            // of a noun or creature.
            const auto name = stream_.next();
            if (!name || endOfBlock(name->text)) return false;
            room().set(RoomField::Unused, 0);
            room().set(RoomField::Name, compiling_.game.strings.add(name->text));
            model_.name = name->text;
            model_.place = object_->place;
            return true;
        }
        std::optional<Line> line;
        // The lines of the name and the adjective are passed over, not parsed, since
        // object_->words holds their words already. Comment lines between them are not counted:
        // name, comment, adjective takes three lines from the stream and still ends with `lines`
        // at 2.
        for (int lines = 0; lines < 2;) {
            line = stream_.next();
            if (!line || endOfBlock(line->text)) return false;
            if (!language::isCommentLine(line->text)) ++lines;
        }
        // Taken as it stands, with no test for a comment, so comment lines are passed over before
        // the adjective but not after it.
        const auto shortLine = stream_.next();
        if (!shortLine || endOfBlock(shortLine->text)) return false;
        const std::int32_t shortText = compiling_.game.strings.add(shortLine->text);
        if (kind_ == ObjectKind::Noun) {
            setWords(noun());
            noun().set(NounField::Short, shortText);
        } else {
            setWords(creature());
            creature().set(CreatureField::Short, shortText);
        }
        return true;
    }

    // The words are the dictionary values in object_->words; the spelled names for the model come
    // from object_->named in finish(). Setting them again matters after LIKE, since the copied
    // record still holds the source's name, adjective and synonyms.
    void setWords(Noun& record) {
        record.set(NounField::Name, object_->words.name);
        record.set(NounField::Adjective, object_->words.adjective);
        record.set(NounField::Synonyms, object_->words.synonyms);
        if (object_->words.hasSynonyms) record.set(NounField::HasSynonyms, 1);
    }
    void setWords(Creature& record) {
        record.set(CreatureField::Name, object_->words.name);
        record.set(CreatureField::Adjective, object_->words.adjective);
        record.set(CreatureField::Synonyms, object_->words.synonyms);
        if (object_->words.hasSynonyms) record.set(CreatureField::HasSynonyms, 1);
    }

    // Looks the keyword up among those of the block's kind, and apply() acts on it. A line without
    // one that starts with a bracket is an attribute to set. What remains gets one of two
    // warnings, and the block goes on with its next line.
    void bodyLine(const Line& line) {
        const std::string processed = language::processedLine(line.text);
        const KeywordSplit split = splitKeyword(processed);
        const ObjectKeyword* keyword = language::findObjectKeyword(split.keyword, bodyKind_);
        if (keyword == nullptr && language::trimmed(processed).starts_with('['))
            return attribute(line, processed, false);
        if (keyword == nullptr) {
            // Known words and stray values are told apart from plain unknown words: a keyword of
            // another kind or of the top level, or a line that starts with a digit, quote, bracket
            // or minus, is invalid in this structure. A line such as `12 5` is thus called
            // invalid, and a misspelt keyword unrecognized.
            const bool known = !split.keyword.empty() && (language::isObjectKeyword(split.keyword) ||
                                                          findTopLevel(split.keyword) != nullptr);
            const std::string_view trimmed = language::trimmed(line.text);
            const bool stray = !trimmed.empty() &&
                               std::string_view("0123456789\"[-").find(trimmed[0]) != std::string_view::npos;
            if (known || stray) {
                return diagnostics().warning(
                    line.place, "Invalid keyword in " + std::string(structureName(kind_)) + " structure.");
            }
            return diagnostics().warning(line.place, "Unrecognized keyword.");
        }
        apply(*keyword, line, split);
    }

    // The kind of value the keyword takes decides the method, and the property within it decides
    // the field. Methods that write room(), noun() or creature() directly count on the lookup by
    // bodyKind_ to have passed them keywords of the right kind, as the other pointers may be null.
    void apply(const ObjectKeyword& keyword, const Line& line, const KeywordSplit& split) {
        const std::string_view rest = split.rest;
        switch (keyword.value) {
            case KeywordValue::None:
                return setFlag(keyword, line);
            case KeywordValue::Number:
                return number(keyword, line, rest);
            case KeywordValue::Exit:
                return exit(keyword, line, rest);
            case KeywordValue::Numbers:
                return roomBits(keyword, line, rest);
            case KeywordValue::VerbAndWords:
                return roomSynonyms(line, rest);
            case KeywordValue::Verb:
                return autoExec(line, rest);
            case KeywordValue::Text:
                return text(keyword, split);
            case KeywordValue::Message:
                return initial(keyword, line, rest);
            case KeywordValue::Gender:
                return gender(line, rest);
            case KeywordValue::Words:
                // For an object there is nothing left to do: its synonyms are in object_->words,
                // and setWords has stored them before the body is read.
                if (object_ == nullptr) {
                    diagnostics().warning(
                        line.place,
                        "synonyms in a DEFAULT block are no object's, and the game leaves them "
                        "out (an AGT compiler stops abnormally on them)");
                }
                return;
            case KeywordValue::ObjectFlag:
                return attribute(line, rest, true);
            case KeywordValue::Remark:
                return;
        }
    }

    // A flag or property of the game's own, set (cleared) on the object: of an object with a record
    // only.
    void attribute(const Line& line, std::string_view text, bool clear) {
        // Both tests are needed: the pointer is null in a DEFAULT block, and a duplicate or
        // out-of-range block has an object but no record of its own.
        if (object_ != nullptr && hasRecord_) setObjectAttribute(compiling_, *object_, line, text, clear);
    }

    // The one way in for properties that several kinds share. A property that the kind has no
    // field for is dropped without a message, so a caller that must report it has to do so
    // beforehand.
    void set(Property property, std::int64_t value) {
        switch (kind_) {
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

    // Stores the keyword's setting in the record and, for the few flags that the model shows, in
    // model_ too. Model flags come from lines of this block alone: a value that the record got
    // from the defaults or from LIKE does not reach them.
    void setFlag(const ObjectKeyword& keyword, const Line& line) {
        // Notes that the block has a line of its own that makes the noun readable, which
        // makeReadable takes as a reason to leave it alone. A value copied by LIKE or taken from
        // the defaults does not count as such a line.
        if (keyword.property == Property::Readable && keyword.setting == 1) readableLine_ = true;
        if (keyword.property == Property::LockedDoor && compiling_.settings.dialect == Dialect::Magx)
            return diagnostics().warning(line.place, "LOCKED_DOOR option is ignored for VERSION MAGX.");
        set(keyword.property, keyword.setting);
        // A global noun is made immovable at once. Lines take effect in order, so a line after
        // this one that makes the noun movable wins, while one before it is undone.
        if (keyword.property == Property::Global && kind_ == ObjectKind::Noun && keyword.setting == 1)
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

    // Reads one number or label, lets valueOf check it against the keyword's types, and stores it.
    // In the Magx dialect, text before the number is warned of first, but the value after it is
    // still read. When valueOf gives nothing, the field keeps what the record started with.
    void number(const ObjectKeyword& keyword, const Line& line, std::string_view rest) {
        magxExtraText(compiling_, line.place, rest, false);
        const auto value = compiling_.valueOf(readNumberOrLabel(rest), keyword.types, line.place,
                                              "Expected label or number, found nothing.");
        if (!value) return;
        // Room flag 32 is in the flags' range, but a noun's or creature's FLAG holds 1 to 31 only.
        if (keyword.property == Property::FlagNumber && *value >= kRoomFlags)
            return diagnostics().error(line.place, "FLAG value out of range.");
        if (keyword.property == Property::Class) {
            set(Property::Class, *value == 1 ? 0 : (*value < 0 ? -*value : *value));
            return;
        }
        set(keyword.property, *value);
        if (keyword.property == Property::Location) model_.location = static_cast<int>(*value);
        // The map shows the light and the key as written, beside the compiler's warning on one it replaced.
        const Value read = readNumberOrLabel(rest);
        // `*value` is what valueOf gave and may differ from the source, so the text is read once
        // more for the number itself. A label has no number in the source, and its resolved value
        // is used instead.
        const int written = read.kind == Value::Kind::Number ? read.number : static_cast<int>(*value);
        if (keyword.property == Property::Light) roomModel_.light = written;
        if (keyword.property == Property::Key && kind_ == ObjectKind::Room) roomModel_.key = written;
    }

    // The record gets the resolved target in the slot that the keyword's setting numbers, so a
    // second line for one direction replaces the first there. The model instead gains an entry for
    // each line, in source order.
    void exit(const ObjectKeyword& keyword, const Line& line, std::string_view rest) {
        const auto target = exitTarget(line, rest);
        if (!target) return;
        room().set(RoomField::Exits, *target, keyword.setting);
        // The map shows a room number as written, beside the compiler's warning on one it replaced.
        const Value value = readValue(rest);
        // A negative target stands for a verb, so a number that is also found on the line must not
        // be shown as the room. Messages and labels have no written number either, and show the
        // target itself.
        const int written =
            value.kind == Value::Kind::Number && *target >= 0 ? value.number : static_cast<int>(*target);
        roomModel_.exits.push_back({.direction = keyword.setting,
                                    .target = static_cast<int>(*target),
                                    .written = written,
                                    .place = line.place});
    }

    // What an exit leads to: a room, a message shown (the exit-message base and more), or under VERSION
    // MAGX a verb run (its word, negated, not counted in the signature).
    std::optional<std::int64_t> exitTarget(const Line& line, std::string_view rest) {
        if (compiling_.settings.dialect == Dialect::Magx) {
            // The rest of the line from its first letter, before any number, label or quote, is entered
            // as one word: a verb, or text that the compiler tells of and reads on past.
            const std::size_t at =
                rest.find_first_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789[\"");
            if (at != std::string_view::npos && std::isalpha(static_cast<unsigned char>(rest[at]))) {
                language::Dictionary& dictionary = compiling_.game.vocabulary.dictionary();
                const std::string word = language::lowerCase(language::trimmed(rest.substr(at)));
                // The word is entered before it is known to be a verb, so text that turns out not
                // to be one stays in the dictionary all the same. The sign of the result is what
                // marks a verb: a word entered as 90 gives the target -90.
                const int entered = dictionary.enter(word);
                if (dictionary.verbOf(word)) return -entered;
            }
            magxExtraText(compiling_, line.place, rest, true);
        }
        const Value value = readValue(rest);
        switch (value.kind) {
            case Value::Kind::None:
                diagnostics().misread(line.place,
                                      std::string(language::firstWord(line.text)) +
                                          " has no room number: an AGT compiler takes the lines after it, up "
                                          "to the next END_ line, for the exit's message");
                return std::nullopt;
            case Value::Kind::OpenText:
                diagnostics().error(line.place, "No end-quote found.");
                return std::nullopt;
            case Value::Kind::Text: {
                const std::string lines[] = {std::string(value.text)};
                // The message is added before its target is tested, so it stays among the messages
                // even when the exit is then refused. With a base of 1000, message 7 gives the
                // target 1007.
                const int message = compiling_.addMessage(lines);
                const int target = compiling_.ranges.exitMessageBase + message;
                if (target > kLargestNumber) {
                    diagnostics().error(line.place, "the exit shows message " + std::to_string(message) +
                                                        ", which the exit-message base " +
                                                        std::to_string(compiling_.ranges.exitMessageBase) +
                                                        " puts past 32767: a game file cannot hold it");
                    return std::nullopt;
                }
                return target;
            }
            case Value::Kind::Number:
                return compiling_.valueOf(value, operand::Exit, line.place);
            default:
                break;
        }
        const auto number = compiling_.labelNumber(value, operand::Exit, line.place);
        if (!number) return std::nullopt;
        // A message's label names the exit that shows it.
        const LabelEntry* label = compiling_.labels.find(value.text);
        // The label's kind decides whether its number is a room or a message. With a base of 1000,
        // a message label worth 7 leads to 1007, while a room label worth 7 leads to 7. The sum is
        // then checked as an exit like other targets.
        const bool message = label != nullptr && label->kind == operand::Message;
        return compiling_.checked(message ? compiling_.ranges.exitMessageBase + *number : *number,
                                  operand::Exit, line.place);
    }

    // FLAGS: room flags 1 to 32 and room pictures 33 to 64 (a room picture's label stands for its number
    // and 32); PIX: room pictures. Each value sets its bit.
    void roomBits(const ObjectKeyword& keyword, const Line& line, std::string_view rest) {
        const bool pictures = keyword.property == Property::Pictures;
        for (Value value = readNumberOrLabel(rest); value.kind != Value::Kind::None;
             value = readNumberOrLabel(rest, value.end)) {
            std::optional<std::int64_t> number;
            if (value.kind == Value::Kind::Number) {
                number = value.number;
                if (pictures) compiling_.expectLabels(*number, keyword.types, line.place);
            } else if ((number = compiling_.labelNumber(value, keyword.types, line.place))) {
                const LabelEntry* label = compiling_.labels.find(value.text);
                // On a flags line, a picture's label is moved into the upper half of the
                // numbering: a label for picture 3 becomes 35. A plain number is taken as written
                // there, so the same picture has to be written as 35.
                if (!pictures && label->kind == operand::RoomPicture) *number += kFlagNounBits;
            }
            if (!number) continue;
            if (pictures) {
                const auto picture = compiling_.checked(*number, operand::RoomPicture, line.place);
                // Picture 0 must be left out: 32 + 0 would reach setRoomBit as 32 and set the bit
                // of the last room flag.
                if (picture && *picture > 0) setRoomBit(kFlagNounBits + *picture);
                continue;
            }
            const bool inRange = *number >= 1 && *number <= kRoomFlagsAndPictures;
            if (!inRange) diagnostics().warning(line.place, "Value out of range for room flag/pix.");
            // A number out of range still counts in the signature, as 0, so the line adds one
            // entry for each value that was resolved.
            values().addToSignature(inRange ? *number : 0);
            if (inRange) setRoomBit(*number);
        }
    }

    // Bit `flag` - 1 of the flag-noun bits, or past 32 of the PIX bits.
    void setRoomBit(std::int64_t flag) {
        // Flag 1 is bit 0 and flag 32 bit 31 of FlagNounBits; 33 is bit 0 and 64 bit 31 of
        // PixBits. The caller must keep the number within 1 to 64, or the shift would leave these
        // ranges.
        const bool noun = flag - 1 < kFlagNounBits;
        const RoomField field = noun ? RoomField::FlagNounBits : RoomField::PixBits;
        const std::int64_t bit = noun ? flag - 1 : flag - 1 - kFlagNounBits;
        // The new bit joins those already there, from earlier lines or from the record that the
        // room started from, and none is cleared. The shift is done in 64 bits so that bit 31 does
        // not run into the sign of a 32-bit int.
        room().set(field, room().get(field) | (std::int64_t{1} << bit));
    }

    // The first word is the verb and the rest are its synonyms in this room: `look view scene`
    // stores look as the verb and a list of view and scene. A second line of this kind replaces
    // the verb and the list of the first.
    void roomSynonyms(const Line& line, std::string_view rest) {
        language::Dictionary& dictionary = compiling_.game.vocabulary.dictionary();
        // Must be a named string that lives to the end of the method, because the words in `split`
        // are views into it.
        const std::string words = language::lowerCase(rest);
        const auto split = language::wordsOf(words);
        const bool verb = !split.empty() && dictionary.verbOf(split[0]);
        // The words are entered in the dictionary whether the first is a verb or not.
        std::vector<int> list;
        for (const std::string_view word : split) list.push_back(dictionary.enter(word));
        // This return also covers a line with no words, where `list` is empty and front() below
        // would not be allowed.
        if (!verb) return diagnostics().error(line.place, "Invalid initial verb in ROOM_SYNONYM.");
        room().set(RoomField::SynonymVerb, list.front());
        list.erase(list.begin());
        room().set(RoomField::Synonyms, compiling_.game.vocabulary.addList(list));
        roomModel_.synonymVerb = split[0];
        roomModel_.synonyms.assign(split.begin() + 1, split.end());
    }

    // The verb that runs on entering the room, stored as written.
    void autoExec(const Line& line, std::string_view rest) {
        const std::string_view word = language::trimmed(rest);
        if (word.empty()) return diagnostics().error(line.place, "Expected verb, found nothing.");
        language::Dictionary& dictionary = compiling_.game.vocabulary.dictionary();
        // Asked before the word is entered, so the answer does not depend on the entry made on the
        // next line.
        const bool verb = dictionary.verbOf(word).has_value();
        const int entered = dictionary.enter(word);  // whether a verb or not
        if (!verb)
            return diagnostics().error(line.place, "Expected verb, found '" + std::string(word) + "'.");
        room().set(RoomField::AutoVerb, entered);
    }

    // Each of the two properties reads another part of the split line: the position takes what
    // follows the keyword unprocessed, the related name takes the processed rest. The whole rest
    // is entered as one lower-case dictionary word, blanks within it included.
    void text(const ObjectKeyword& keyword, const KeywordSplit& split) {
        if (keyword.property == Property::Position) {
            // The position keeps the blanks it ends with, before a comment too.
            std::string_view position = split.after;
            // Blanks are stripped from the front alone; trimming both ends would lose the closing
            // blanks that the position has to keep.
            while (!position.empty() && (position.front() == ' ' || position.front() == '\t'))
                position.remove_prefix(1);
            noun().set(NounField::Position, compiling_.game.strings.add(position));
        } else if (keyword.property == Property::RelatedName) {
            noun().set(NounField::RelatedName,
                       compiling_.game.vocabulary.dictionary().enter(language::lowerCase(split.rest)));
        }
    }

    // The description is stored as a message number, which may come from four forms: lines that
    // follow this one, a quoted text on it, a number, or a label. A text without its closing quote
    // is an error and leaves the property as it was.
    void initial(const ObjectKeyword& keyword, const Line& line, std::string_view rest) {
        magxExtraText(compiling_, line.place, rest, true);
        const Value value = readValue(rest);
        std::optional<std::int64_t> message;
        if (value.kind == Value::Kind::None) {
            // Takes the text's lines from the same stream as body(), which then goes on after
            // them, so they are not read as keywords.
            const TextLines lines = readTextLines(stream_, "initial");
            message = compiling_.addMessage(lines);
        } else if (value.kind == Value::Kind::Text) {
            const std::string lines[] = {std::string(value.text)};
            message = compiling_.addMessage(lines);
        } else if (value.kind == Value::Kind::OpenText) {
            diagnostics().error(line.place, "No end-quote found.");
        } else {
            message = compiling_.valueOf(value, operand::Message, line.place);
        }
        if (message) set(keyword.property, *message);
    }

    // Looks at the first word alone; what follows it on the line is passed over. An unknown word
    // gives a warning and leaves the gender the record started with.
    void gender(const Line& line, std::string_view rest) {
        const auto value = genderOf(language::firstWord(rest));
        if (!value) return diagnostics().warning(line.place, "Invalid GENDER.");
        creature().set(CreatureField::Gender, *value);
    }

    // Files what was gathered for the model, once the block is closed. The model is moved out, so
    // this must be the reader's last step. A noun or creature takes its names from object_->named,
    // while a room's name was caught in model_ by readNames.
    void finish() {
        if (kind_ == ObjectKind::Room) {
            roomModel_.number = object_->number;
            roomModel_.name = model_.name;
            roomModel_.place = object_->place;
            compiling_.model.rooms.push_back(std::move(roomModel_));
            return;
        }
        model_.kind = kind_;
        model_.number = object_->number;
        model_.name = object_->named.name;
        model_.adjective = object_->named.adjective;
        model_.place = object_->place;
        model_.namePlace = object_->namePlace;
        compiling_.model.things.push_back(std::move(model_));
    }

    // These three dereference with no check, so records() must have run, and outside DEFAULT and
    // scratch blocks only the accessor of the block's own kind may be used.
    Room& room() { return *room_; }
    Noun& noun() { return *noun_; }
    Creature& creature() { return *creature_; }

    Compiling& compiling_;
    SourceStream& stream_;
    // Null in a DEFAULT block. Otherwise it belongs to the caller, and readOpening writes the
    // number it resolves back into it.
    ObjectBlock* object_;
    ObjectKind kind_;
    language::BodyKinds bodyKind_;
    Room* room_ = nullptr;
    Noun* noun_ = nullptr;
    Creature* creature_ = nullptr;
    bool hasRecord_ = false;  ///< the block fills an object's record
    ObjectDefaults scratch_;  ///< the records of a block that names no object
    GameModel::Thing model_;
    GameModel::Room roomModel_;
    Place closing_ = {};
    bool readableLine_ = false;
};

}  // namespace

// Warns of text standing where the Magx dialect expects a value, and returns true if it did. A
// digit or bracket in front means a value, as does a quote when `text` says that quoted text may
// stand there. For the rest `apple 205` the warning quotes `apple 205` whole, though the caller
// may still read 205. Other dialects and lines without such characters give false.
bool magxExtraText(Compiling& compiling, Place place, std::string_view rest, bool text) {
    if (compiling.settings.dialect != Dialect::Magx) return false;
    const auto first = std::ranges::find_if(rest, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '[' ||
               c == '"';
    });
    // The test for the end must stay first, since the others read the character that `first`
    // points at.
    if (first == rest.end() || (*first >= '0' && *first <= '9') || *first == '[') return false;
    if (*first == '"' && text) return false;
    const std::string_view extra =
        language::trimmed(rest.substr(static_cast<std::size_t>(first - rest.begin())));
    compiling.diagnostics().warning(place, "Ignoring extra text on line: \"" + std::string(extra) + "\".");
    return true;
}

// In the Magx dialect a line with text but no value gets two messages, the warning that quotes the
// text and then the error; elsewhere, or on an empty rest, the error stands alone.
void noNumberOrLabel(Compiling& compiling, Place place, std::string_view rest) {
    const std::string_view text = language::trimmed(rest);
    if (compiling.settings.dialect == Dialect::Magx && !text.empty())
        compiling.diagnostics().warning(place, "Ignoring extra text on line: \"" + std::string(text) + "\".");
    compiling.diagnostics().error(place, "Expected label or number, found nothing.");
}

// `object` is changed as well as read: the number resolved in this pass is stored in it.
void readObjectBody(Compiling& compiling, SourceStream& stream, ObjectBlock& object, const Line& opening) {
    ObjectReader(compiling, stream, &object, object.kind).read(opening);
}

void readObjectDefaults(Compiling& compiling, SourceStream& stream, ObjectKind kind, const Line& opening) {
    ObjectReader(compiling, stream, nullptr, kind).read(opening);
}

// Makes a noun readable when its block has no line saying so but a text to be read is given for
// its number in the same file. It has to run after the nouns and the texts have been read, since
// it compares nounEnds with model.texts. The result follows the order in which the nouns' blocks
// were read.
std::vector<Compilation::Readable> makeReadable(Compiling& compiling) {
    std::vector<Compilation::Readable> places;
    for (const Compiling::NounEnd& end : compiling.nounEnds) {
        if (end.readable) continue;
        // The first matching text is taken, and its line is the one reported. A text for the same
        // noun in another file does not count, because the file of the noun's closing line must be
        // the same.
        const auto text = std::ranges::find_if(compiling.model.texts, [&](const GameModel::Text& given) {
            return given.block->text == language::DescriptionBlock::Text::Read &&
                   given.number == end.number && given.place.file == end.closing.file;
        });
        if (text == compiling.model.texts.end()) continue;
        compiling.game.nouns[static_cast<std::size_t>(end.number - compiling.ranges.firstNoun)].set(
            NounField::Readable, 1);
        // The record and the model are separate, so the flag is set in both. The kind is compared
        // too, since model.things holds creatures beside nouns.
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
