/*
 * Collects the numbers, names and words that a game's fragments declare, and judges the numbers
 * that the fragments refer to against them. Catalogue::add has to see all fragments before
 * checkReference or storedArgument is asked, or an object added later is taken for missing.
 * checkReference looks at a reference as written and words what is wrong with it; storedArgument
 * tells which value the compiler stores for a token's argument, with a note when that is another
 * one.
 */
#include "gather/catalogue.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

#include "gather/source_text.hpp"
#include "language/object_numbers.hpp"

namespace gather {
namespace {

using language::ArgumentKind;

// The kinds whose numbers name rooms, nouns and creatures.
bool namesThings(ArgumentKind kind) {
    switch (kind) {
        case ArgumentKind::Room:
        case ArgumentKind::Noun:
        case ArgumentKind::Creature:
        case ArgumentKind::Object:
        case ArgumentKind::Location:
        case ArgumentKind::RoomOrObject:
        case ArgumentKind::RoomObjectOrPlayer:
        case ArgumentKind::RoomObjectPlayerOrWorn:
        case ArgumentKind::Exit:
            return true;
        default:
            return false;
    }
}

// The number's own range decides which set is searched, not the kind of reference. No text means
// either that the object exists or that the number lies in none of the three ranges.
std::optional<std::string> missingThing(long number, const Catalogue& catalogue) {
    const auto missing = [&](const std::set<long>& numbers, const char* what) -> std::optional<std::string> {
        if (numbers.contains(number)) return std::nullopt;
        return std::string("there is no ") + what + " " + std::to_string(number);
    };
    if (language::kRoomNumbers.contains(number)) return missing(catalogue.rooms, "room");
    if (language::kNounNumbers.contains(number)) return missing(catalogue.nouns, "noun");
    if (language::kCreatureNumbers.contains(number)) return missing(catalogue.creatures, "creature");
    return std::nullopt;  // a place: nowhere, the player, worn
}

// A noun or creature as a header names it. A creature's name words are followed by those of its
// CREATURE_SYNONYMS lines.
language::NamedObject namedObject(const Fragment& fragment) {
    const bool creature = fragment.kind == FragmentKind::Creature;
    std::vector<std::string_view> synonyms;
    for (const BodyLine& line : fragment.body) {
        if (creature && line.keyword == "CREATURE_SYNONYMS")
            std::ranges::copy(wordsOf(line.value), std::back_inserter(synonyms));
    }
    // The synonyms stand at the end of the names, so as many words are cut off there: five names
    // with three synonyms leave the first two. The minimum keeps the cut within the list. A noun
    // has no synonyms here and keeps all its names.
    const std::vector<std::string_view> names(
        fragment.names.begin(),
        fragment.names.end() - static_cast<std::ptrdiff_t>(std::min(synonyms.size(), fragment.names.size())));
    const std::vector<std::string_view> adjectives(fragment.adjectives.begin(), fragment.adjectives.end());
    return language::namedObject(fragment.number.value_or(0), creature, joinedWords(names),
                                 joinedWords(adjectives), joinedWords(synonyms));
}

// Takes off one full stop at most, so that a kind's description can end a message.
std::string withoutFullStop(std::string_view text) {
    if (text.ends_with('.')) text.remove_suffix(1);
    return std::string(text);
}

}  // namespace

void Catalogue::add(const Fragment& fragment) {
    // The words of a noun or creature are the game's whatever its file is named.
    if (fragment.kind == FragmentKind::Noun || fragment.kind == FragmentKind::Creature) {
        things.push_back(namedObject(fragment));
    }
    for (const BodyLine& line : fragment.body) {
        if (fragment.kind == FragmentKind::Room && line.keyword == "ROOM_SYNONYMS") {
            for (const std::string_view word : wordsOf(line.value)) words.push_back(lowerCase(word));
        }
    }
    // The game has the object that the file's first line declares, whatever the file's name.
    if (!fragment.declared) return;
    // A set holds a number declared twice only once. A kind without a set, such as a command, adds
    // nothing.
    if (std::set<long>* numbers = numbersOf(fragment.kind)) numbers->insert(*fragment.declared);
}

std::set<long>* Catalogue::numbersOf(FragmentKind kind) {
    // Uses the const overload so that the choice of set is written once. Casting const away is
    // allowed because this object is not const here.
    return const_cast<std::set<long>*>(std::as_const(*this).numbersOf(kind));
}

const std::set<long>* Catalogue::numbersOf(FragmentKind kind) const {
    switch (kind) {
        case FragmentKind::Room:
            return &rooms;
        case FragmentKind::Noun:
            return &nouns;
        case FragmentKind::Creature:
            return &creatures;
        case FragmentKind::Message:
            return &messages;
        default:
            return nullptr;
    }
}

std::optional<std::string> checkReference(const Reference& reference, const Catalogue& catalogue) {
    const std::string label = reference.label + ": ";
    const std::string_view value = trimmed(reference.value);
    const auto number = digitsNumber(value);
    // This comes before the other tests, so the extra number passes even if it lies outside its
    // kind's range or names no object.
    if (number && *number == reference.alsoTaken) return std::nullopt;
    const auto& info = language::argumentKind(reference.kind);
    // For "-5" the message says that the compiler reads it as 5. It has to come before
    // checkArgument, whose answer would otherwise choose the message.
    if (const auto whole = language::wholeNumber(value); whole && *whole < 0) {
        // A negative whole number, not read so.
        return label + "the compiler reads " + quoted(value) + " as " + std::string(value.substr(1)) +
               ", for it reads no sign";
    }
    // Only a value that is taken goes on to the search for its object; the other answers return
    // their message here.
    switch (language::checkArgument(reference.kind, value)) {
        case language::ArgumentCheck::Taken:
            break;
        case language::ArgumentCheck::Empty:
            return label + "no number given";
        case language::ArgumentCheck::NotWholeNumber:
            return label + quoted(value) + " is not a number: " + withoutFullStop(info.takes);
        case language::ArgumentCheck::OutOfRange:
            if (reference.kind == ArgumentKind::Number)
                return label + shown(value) + " " + std::string(kBeyondSixteenBits);
            return label + shown(value) + " is out of range: " + withoutFullStop(info.takes);
    }
    // A value can be taken without being plain digits, and then there is no number to look up.
    if (!number) return std::nullopt;
    if (namesThings(reference.kind)) {
        if (auto missing = missingThing(*number, catalogue)) return label + *missing;
    }
    // The exact number must exist here. storedArgument is looser: with messages 1 and 5, a 3 is
    // reported here but stored there unchanged.
    if (reference.kind == ArgumentKind::Message && !catalogue.messages.contains(*number)) {
        return label + "there is no message " + std::to_string(*number);
    }
    return std::nullopt;
}

namespace {

/// The kinds of object that a token's argument may name, in the order in which the compiler looks for
/// the one to put in place of a number that names none of them.
struct ObjectType {
    language::OperandTypes type;
    FragmentKind kind;
    const char* name;
};

// The order decides which kind supplies a replacement. Each kind listed needs a set in numbersOf,
// because the pointer is followed without a test.
constexpr ObjectType kObjectTypes[] = {
    {.type = language::operand::Room, .kind = FragmentKind::Room, .name = "room"},
    {.type = language::operand::Noun, .kind = FragmentKind::Noun, .name = "noun"},
    {.type = language::operand::Creature, .kind = FragmentKind::Creature, .name = "creature"},
};

// A number in place of one that names no object of the game: the first of the kinds allowed that has one.
StoredArgument firstObject(int value, language::OperandTypes types, const Catalogue& catalogue) {
    std::string lacks = "there is nothing numbered " + std::to_string(value) + " of the kinds it takes";
    for (const ObjectType& object : kObjectTypes) {
        const std::set<long>& numbers = *catalogue.numbersOf(object.kind);
        if ((types & object.type) == 0 || numbers.empty()) continue;
        // The set is sorted, so this is the lowest number. With rooms 5 and 9, and rooms and nouns
        // allowed, a 300 becomes 5 with the note "there is no room 300".
        const long first = *numbers.begin();
        return {.value = static_cast<int>(first),
                .replaced = std::string("there is no ") + object.name + " " + std::to_string(value) +
                            ", and the compiler puts the first " + object.name + ", " +
                            std::to_string(first) + ", in its place"};
    }
    return {.value = 0, .replaced = lacks + ", and the compiler puts 0 in its place"};
}

}  // namespace

// The types are flags tested in a fixed order: Number settles the matter before any lookup, then
// Message, then Question, and only then places and objects. A value that is kept returns without a
// note.
StoredArgument storedArgument(const ReadNumber& number, language::OperandTypes types,
                              const Catalogue& catalogue) {
    using namespace language::operand;
    const int value = number.stored;
    if ((types & Number) != 0) return {.value = value};
    if ((types & Message) != 0) {
        // The test for empty must come first, since rbegin has nothing to point at in an empty
        // set.
        if (!catalogue.messages.empty() && value >= 1 && value <= *catalogue.messages.rbegin())
            return {.value = value};
        return {.replaced = "there is no message " + std::to_string(value) +
                            ", and the compiler puts 0 in its place"};
    }
    if ((types & Question) != 0) {
        return {.replaced = "a classic game has no question " + std::to_string(value) +
                            ", and the compiler puts 0 in its place"};
    }
    // Each of these three numbers counts as a place only when its own flag is set; otherwise it is
    // judged as an object's number.
    const bool place = (value == 0 && (types & Nothing) != 0) || (value == 1 && (types & Player) != 0) ||
                       (value == 1000 && (types & Worn) != 0);
    const bool object = std::ranges::any_of(kObjectTypes, [&](const ObjectType& type) {
        const std::set<long>& numbers = *catalogue.numbersOf(type.kind);
        // Lying between the lowest and the highest number is enough, gaps included: with nouns 201
        // and 205, a 203 is kept.
        return (types & type.type) != 0 && !numbers.empty() && value >= *numbers.begin() &&
               value <= *numbers.rbegin();
    });
    const language::OperandTypes objects = Room | Noun | Creature | Nothing | Player | Worn;
    // Types that allow neither a place nor an object leave the value alone; only a number that
    // fails where one of them is expected is replaced.
    if (place || object || (types & objects) == 0) return {.value = value};
    return firstObject(value, types, catalogue);
}

}  // namespace gather
