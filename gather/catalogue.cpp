#include "gather/catalogue.hpp"

#include <algorithm>
#include <iterator>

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
    const std::vector<std::string_view> names(
        fragment.names.begin(),
        fragment.names.end() - static_cast<std::ptrdiff_t>(std::min(synonyms.size(), fragment.names.size())));
    const std::vector<std::string_view> adjectives(fragment.adjectives.begin(), fragment.adjectives.end());
    return language::namedObject(fragment.number.value_or(0), creature, joinedWords(names),
                                 joinedWords(adjectives), joinedWords(synonyms));
}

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
    // An empty file makes no object: the game lacks what it is named for.
    if (!fragment.number || fragment.lines.empty()) return;
    const long number = *fragment.number;
    switch (fragment.kind) {
        case FragmentKind::Room:
            if (language::kRoomNumbers.contains(number)) rooms.insert(number);
            break;
        case FragmentKind::Noun:
            if (language::kNounNumbers.contains(number)) nouns.insert(number);
            break;
        case FragmentKind::Creature:
            if (language::kCreatureNumbers.contains(number)) creatures.insert(number);
            break;
        case FragmentKind::Message:
            if (language::kMessageNumbers.contains(number)) messages.insert(number);
            break;
        default:
            break;
    }
}

std::optional<std::string> checkReference(const Reference& reference, const Catalogue& catalogue) {
    const std::string label = reference.label + ": ";
    const std::string_view value = trimmed(reference.value);
    const auto number = digitsNumber(value);
    if (number && *number == reference.alsoTaken) return std::nullopt;
    const auto& info = language::argumentKind(reference.kind);
    switch (language::checkArgument(reference.kind, value)) {
        case language::ArgumentCheck::Taken:
            break;
        case language::ArgumentCheck::Empty:
            return label + "no number given";
        case language::ArgumentCheck::NotWholeNumber:
            return label + "\"" + std::string(value) + "\" is not a number: " + withoutFullStop(info.takes);
        case language::ArgumentCheck::OutOfRange:
            if (reference.kind == ArgumentKind::Number)
                return label + std::string(value) + " " + std::string(kBeyondSixteenBits);
            return label + std::string(value) + " is out of range: " + withoutFullStop(info.takes);
    }
    if (!number) return std::nullopt;  // a negative whole number, taken by its kind
    if (namesThings(reference.kind)) {
        if (auto missing = missingThing(*number, catalogue)) return label + *missing;
    }
    if (reference.kind == ArgumentKind::Message && !catalogue.messages.contains(*number)) {
        return label + "there is no message " + std::to_string(*number);
    }
    return std::nullopt;
}

}  // namespace gather
