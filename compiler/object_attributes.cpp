// The game's own flags and properties of its rooms, nouns and creatures: OBJFLAG and PROP blocks, and the
// lines of an object's body that set them.
#include <algorithm>

#include "compiler/compiling.hpp"
#include "language/source_reading.hpp"
#include "language/words.hpp"

namespace compiler {
namespace {

namespace operand = language::operand;
using language::ObjectKind;

// In the order of kindIndex: a word's position here is used as the index of its kind in places,
// flagCounts and propertyCounts.
constexpr std::string_view kKindWords[] = {"ROOM", "NOUN", "CREATURE"};
constexpr int kBitsInByte = 8;

std::size_t kindIndex(ObjectKind kind) {
    return kind == ObjectKind::Room ? 0 : kind == ObjectKind::Noun ? 1 : 2;
}

std::string_view structureName(ObjectKind kind) {
    return kKindWords[kindIndex(kind)];
}

/// Reads an OBJFLAG or PROP block: the kinds of object on its opening line, then a label a line with its
/// texts.
class AttributeReader {
  public:
    // The keyword alone decides between the two lists: whatever is not ObjectFlags is read as
    // properties. It is kept by reference and must outlive the reader.
    AttributeReader(Compiling& compiling, SourceStream& stream, const TopLevelKeyword& keyword)
        : compiling_(compiling),
          stream_(stream),
          keyword_(keyword),
          flags_(keyword.list == ListKind::ObjectFlags) {}

    // Runs once in each pass over the same block. The first pass declares the labels and reports a
    // wrong opening line; the second fills in the texts. Both find the same kinds from the same
    // opening line, and so treat the body alike.
    void read(const Line& opening, std::string_view rest) {
        const bool known = readKinds(rest);
        if (!known && stream_.pass() == Pass::First) {
            compiling_.diagnostics().error(opening.place, "ROOM, NOUN, or CREATURE expected.");
        }
        // The game needs an interpreter that knows its own flags and properties.
        if (!kinds_.empty()) compiling_.game.attributes.used = true;
        stream_.open(keyword_.block);
        // An unknown word has had its error above, so the body adds no second one. An opening line
        // with no words at all passes readKinds, and its error waits for the first line of the
        // body that counts.
        bool told = !known;
        while (auto line = stream_.next()) {
            if (closesBlock(stream_, *line, keyword_.block)) break;
            if (isSilent(line->text)) continue;
            if (kinds_.empty()) {
                // Without a kind of object the compiler says so once, and declares every label of the
                // block for no kind.
                if (!told && stream_.pass() == Pass::First) {
                    compiling_.diagnostics().error(line->place, "ROOM, NOUN, or CREATURE expected.");
                }
                told = true;
                declareAll(*line);
                continue;
            }
            entry(*line);
        }
        stream_.close();
    }

  private:
    // The kinds that the opening line names; false when it names a word that is none of them.
    bool readKinds(std::string_view rest) {
        for (const std::string_view word : language::wordsOf(rest)) {
            const auto found = std::ranges::find_if(
                kKindWords, [&](std::string_view kind) { return language::sameWord(kind, word); });
            if (found == std::end(kKindWords)) {
                // One unknown word also drops the kinds found before it, so the whole block is
                // then declared for no kind.
                kinds_.clear();
                return false;
            }
            const auto kind = static_cast<std::size_t>(found - std::begin(kKindWords));
            // A kind named twice is kept once; otherwise declare() would use up two places of that
            // kind for a single entry.
            if (std::ranges::find(kinds_, kind) == kinds_.end()) kinds_.push_back(kind);
        }
        return true;
    }

    // Only the first value on the line can be the entry's label, unlike in declareAll(). A line
    // that starts with no label is passed over in both passes, which keeps their counts of entries
    // equal.
    void entry(const Line& line) {
        const std::string processed = language::processedLine(line.text);
        const Value value = readNumberOrLabel(processed);
        if (value.kind == Value::Kind::OpenLabel) {
            if (stream_.pass() == Pass::First)
                compiling_.diagnostics().error(line.place,
                                               "Label [" + std::string(value.text) + "] without end brace.");
            return;
        }
        if (value.kind != Value::Kind::Label) return;
        UserAttributes& attributes = compiling_.game.attributes;
        auto& list = flags_ ? attributes.flags : attributes.properties;
        // Texts wait for the second pass, so until then the entry holds the defaults that
        // declare() gave it.
        if (stream_.pass() == Pass::First) return declare(value, line.place, list);
        // The second pass meets the entries in the order the first numbered them.
        std::size_t& read = flags_ ? attributes.flagsRead : attributes.propertiesRead;
        if (read >= list.size()) return;
        if (LabelEntry* label = compiling_.labels.find(value.text)) {
            ++label->uses;
            // A label of another kind is read as its number.
            if ((label->kind & keyword_.declares) == 0) {
                Diagnostics& diagnostics = compiling_.diagnostics();
                diagnostics.warning(line.place, "Label [" + label->name + "] has wrong type.");
                if (label->number < 0 || static_cast<std::size_t>(label->number) >= list.size()) {
                    diagnostics.warning(line.place, std::string("Value out of range for ") +
                                                        (flags_ ? "objflag." : "objprop."));
                }
            }
        }
        // The entry's position goes into the signature, not its label's number: the third entry of
        // the list adds 2. The same position chooses the entry to fill, even when the label has
        // the wrong type.
        compiling_.values->addToSignature(static_cast<std::int64_t>(read));
        UserAttribute& attribute = list[read++];
        // The texts are views into `processed`, which therefore has to stay alive and unchanged
        // until they have been added to the game's strings.
        const std::vector<std::string_view> texts =
            quotedTexts(std::string_view(processed).substr(value.end));
        GameFile& game = compiling_.game;
        if (flags_) {
            // A flag without texts keeps the default pair. A single text replaces both halves,
            // leaving 0 in the second, and texts after the second are ignored.
            if (!texts.empty()) attribute.texts = {game.strings.add(texts[0]), 0};
            if (texts.size() > 1) attribute.texts[1] = game.strings.add(texts[1]);
            return;
        }
        if (texts.empty()) return;
        // A property holds the number of its texts and the index of the first in propertyStrings.
        // The size must be read before the loop adds to it: three texts after five stored ones
        // give {3, 5} and fill 5 to 7.
        attribute.texts = {static_cast<std::int32_t>(texts.size()),
                           static_cast<std::int32_t>(game.propertyStrings.size())};
        for (const std::string_view text : texts) game.propertyStrings.push_back(game.strings.add(text));
    }

    // Takes every label on the line, not just the first. As kinds_ is empty, the entries get no
    // place in any kind, but they still take up numbers in the list.
    void declareAll(const Line& line) {
        const std::string processed = language::processedLine(line.text);
        UserAttributes& attributes = compiling_.game.attributes;
        auto& list = flags_ ? attributes.flags : attributes.properties;
        std::size_t& read = flags_ ? attributes.flagsRead : attributes.propertiesRead;
        for (Value value = readNumberOrLabel(processed); value.kind != Value::Kind::None;
             value = readNumberOrLabel(processed, value.end)) {
            if (value.kind != Value::Kind::Label) continue;
            if (stream_.pass() == Pass::First) {
                declare(value, line.place, list);
            } else {
                if (LabelEntry* label = compiling_.labels.find(value.text)) ++label->uses;
                // Steps over the entry that the first pass made, so that later blocks still meet
                // their own. Neither the signature nor the texts change here.
                ++read;
            }
        }
    }

    // The first pass: the label takes the next number of its list, and the next place in each kind.
    void declare(const Value& value, Place place, std::vector<UserAttribute>& list) {
        LabelEntry* label = compiling_.labels.find(value.text);
        // A label already known keeps its number, yet the list still grows by one entry, since the
        // second pass counts a place for each label it meets. A new label is numbered before the
        // entry is added, so the first gets 0.
        if (label == nullptr) {
            label = compiling_.labels.declare(value.text, keyword_.declares, place);
            label->number = static_cast<int>(list.size());
        }
        compiling_.declares(keyword_.declares, true);
        UserAttributes& attributes = compiling_.game.attributes;
        auto& counts = flags_ ? attributes.flagCounts : attributes.propertyCounts;
        UserAttribute& attribute = list.emplace_back(UserAttribute{
            .texts = flags_ ? ItemisedTexts::Texts{kYesText, kNoText} : ItemisedTexts::Texts{0, 0}});
        // Each kind counts its own places, so a record has room only for what its kind may have.
        // If rooms have three flags and nouns none, a flag for both gets place 3 in rooms and 0 in
        // nouns.
        for (const std::size_t kind : kinds_) attribute.places[kind] = counts[kind]++;
        // Values checks object flag and property numbers against these counts, from 0 to the count
        // less one.
        Declared& declared = compiling_.ranges.declared;
        (flags_ ? declared.objectFlags : declared.objectProperties) = static_cast<int>(list.size());
    }

    // Gives what stands between pairs of quotes and ignores the rest. A pair with nothing inside
    // gives an empty text, and a last quote left open takes all up to the end of the line.
    static std::vector<std::string_view> quotedTexts(std::string_view text) {
        std::vector<std::string_view> texts;
        for (std::size_t at = text.find('"'); at != std::string_view::npos; at = text.find('"', at)) {
            const std::size_t close = text.find('"', at + 1);
            const std::size_t end = close == std::string_view::npos ? text.size() : close;
            texts.push_back(text.substr(at + 1, end - at - 1));
            // Without this the npos plus one below would wrap to 0, and the search would start
            // again from the beginning without end.
            if (close == std::string_view::npos) break;
            at = close + 1;
        }
        return texts;
    }

    Compiling& compiling_;
    SourceStream& stream_;
    const TopLevelKeyword& keyword_;
    bool flags_;
    std::vector<std::size_t> kinds_;
};

// How many objects of each kind the game has, every number of its range counted.
std::array<int, 3> objectCounts(const ObjectRanges& ranges) {
    // Gaps must count, because a record is found by the object's number less the first of its
    // kind: nouns 300 and 310 alone need 11 records.
    return {std::max(0, ranges.lastRoom - ranges.firstRoom + 1),
            std::max(0, ranges.lastNoun - ranges.firstNoun + 1),
            std::max(0, ranges.lastCreature - ranges.firstCreature + 1)};
}

}  // namespace

// Rounded up to whole bytes, so that each object's flags start on a byte of their own: 8 flags
// take 1 byte, 9 take 2, and none take 0.
int UserAttributes::flagBytes(std::size_t kind) const {
    return (flagCounts[kind] + kBitsInByte - 1) / kBitsInByte;
}

// All the rooms' records come first, then the nouns', then the creatures'. Ten rooms of 1 byte and
// twenty nouns of 2 bytes give 0, 10 and 50.
std::array<int, 3> UserAttributes::firstFlagBytes(const ObjectRanges& ranges) const {
    const std::array<int, 3> objects = objectCounts(ranges);
    return {0, objects[0] * flagBytes(0), objects[0] * flagBytes(0) + objects[1] * flagBytes(1)};
}

// The same layout, with one element for each property instead of packed bits.
std::array<int, 3> UserAttributes::firstProperties(const ObjectRanges& ranges) const {
    const std::array<int, 3> objects = objectCounts(ranges);
    return {0, objects[0] * propertyCounts[0],
            objects[0] * propertyCounts[0] + objects[1] * propertyCounts[1]};
}

// A reader lasts for one block. How far the second pass has come in each list is kept in the
// game's attributes, so the next block goes on from there.
void readObjectAttributes(Compiling& compiling, SourceStream& stream, const TopLevelKeyword& keyword,
                          const Line& opening, std::string_view rest) {
    AttributeReader(compiling, stream, keyword).read(opening, rest);
}

// Needs the object's number and the records from makeAttributeRecords(), since it writes straight
// into them. Each check that fails reports and returns before any flag or property value is
// changed.
void setObjectAttribute(Compiling& compiling, const ObjectBlock& object, const Line& line,
                        std::string_view text, bool clear) {
    const Value value = readNumberOrLabel(text);
    Diagnostics& diagnostics = compiling.diagnostics();
    LabelEntry* label = value.kind == Value::Kind::Label ? compiling.labels.find(value.text) : nullptr;
    if (value.kind == Value::Kind::Label && label == nullptr) {
        return diagnostics.error(line.place, "Undefined label [" + std::string(value.text) + "].");
    }
    UserAttributes& attributes = compiling.game.attributes;
    const bool flag = label != nullptr && (label->kind & operand::ObjectFlag) != 0;
    const bool property = label != nullptr && (label->kind & operand::ObjectProperty) != 0;
    // Only a flag can be cleared, while setting takes a flag or a property. A number in place of
    // the label leaves `label` null and ends here too, so below this point it is not null.
    if (clear ? !flag : !flag && !property) {
        return diagnostics.warning(line.place,
                                   clear ? "Expected OBJFLAG label." : "Expected OBJFLAG or PROP label.");
    }
    ++label->uses;
    // A label that LABEL gives the kind may name no flag or property of the game's: none of any kind.
    const std::vector<UserAttribute>& list = flag ? attributes.flags : attributes.properties;
    const bool listed = label->number >= 0 && static_cast<std::size_t>(label->number) < list.size();
    const UserAttribute none;
    const UserAttribute& attribute = listed ? list[static_cast<std::size_t>(label->number)] : none;
    const std::size_t kind = kindIndex(object.kind);
    // A negative place means that the attribute has none in this kind of object.
    if (attribute.places[kind] < 0) {
        return diagnostics.error(line.place, std::string(flag ? "OBJFLAG" : "PROP") + " [" + label->name +
                                                 "] not allowed in " +
                                                 std::string(structureName(object.kind)) + " declaration.");
    }
    const ObjectRanges& ranges = compiling.ranges;
    const int first = object.kind == ObjectKind::Room   ? ranges.firstRoom
                      : object.kind == ObjectKind::Noun ? ranges.firstNoun
                                                        : ranges.firstCreature;
    const int index = object.number - first;
    if (flag) {
        const int place = attribute.places[kind];
        // Start of the kind, then the object's record, then the byte within it. With nouns
        // starting at byte 10 and 2 bytes each, place 9 of the third noun is in byte 10 + 2 * 2 +
        // 1 = 15, under bit value 2.
        const auto at = static_cast<std::size_t>(attributes.firstFlagBytes(ranges)[kind] +
                                                 index * attributes.flagBytes(kind) + place / kBitsInByte);
        const auto bit = static_cast<std::uint8_t>(1U << (place % kBitsInByte));
        std::uint8_t& byte = attributes.flagValues[at];
        byte = static_cast<std::uint8_t>(clear ? byte & ~bit : byte | bit);
        return;
    }
    // A property's value: a number, or a label's number.
    const Value given = readNumberOrLabel(text, value.end);
    std::int64_t number = 0;
    if (given.kind == Value::Kind::Number) {
        number = given.number;
    } else if (const LabelEntry* other =
                   given.kind == Value::Kind::Label ? compiling.labels.find(given.text) : nullptr) {
        number = other->number;
    } else {
        return diagnostics.error(line.place, "Expected label or number, found nothing.");
    }
    // The number is added as read, with no range check by Values. Setting or clearing a flag adds
    // nothing.
    compiling.values->addToSignature(number);
    // If the nouns' properties start at 20 with 3 to a noun, place 1 of the third noun is element
    // 20 + 2 * 3 + 1 = 27.
    const auto at =
        static_cast<std::size_t>(attributes.firstProperties(ranges)[kind] +
                                 index * attributes.propertyCounts[kind] + attribute.places[kind]);
    attributes.propertyValues[at] = static_cast<std::int32_t>(number);
}

// Must come after the objects are numbered and all attributes declared, and before any is set: the
// offsets are worked out anew from the ranges and counts at each use, so a later change to either
// would no longer fit these sizes. It also wipes values already set, leaving every flag clear and
// every property 0.
void makeAttributeRecords(Compiling& compiling) {
    UserAttributes& attributes = compiling.game.attributes;
    const std::array<int, 3> objects = objectCounts(compiling.ranges);
    int flagBytes = 0;
    int properties = 0;
    for (std::size_t kind = 0; kind < objects.size(); ++kind) {
        flagBytes += objects[kind] * attributes.flagBytes(kind);
        properties += objects[kind] * attributes.propertyCounts[kind];
    }
    attributes.flagValues.assign(static_cast<std::size_t>(flagBytes), 0);
    attributes.propertyValues.assign(static_cast<std::size_t>(properties), 0);
}

}  // namespace compiler
