/*
 * Keeps the declared labels and judges where a label of each kind may stand. Entries live in a
 * deque in the order of declaration, and a caseless index points into it for the lookups.
 * takesLabel uses neither: it works from the kind and the wanted types alone.
 */
#include "compiler/labels.hpp"

#include <algorithm>

namespace compiler {
namespace {

using namespace language::operand;

constexpr language::OperandTypes kObjects = Room | Noun | Creature | Nothing | Player | Worn;

/// What the compiler's check of a place of objects takes a label of each kind for (measured: a message's
/// label passes where nothing or the player may stand, a room picture's where a room or nothing may).
struct ObjectLikeness {
    language::OperandTypes kind;
    language::OperandTypes objects;
};

// clang-format off
constexpr ObjectLikeness kObjectLikeness[] = {
    {Room, Room}, {Noun, Noun}, {Creature, Creature}, {Nothing, Nothing}, {Player, Player}, {Worn, Worn},
    {Flag, Nothing}, {Question, Player}, {Message, Nothing | Player}, {String, Worn},
    {Counter, Nothing | Worn}, {Direction, Player | Worn}, {Subroutine, Nothing | Player | Worn},
    {Picture, Room}, {RoomPicture, Room | Nothing}, {Font, Room | Player}, {Song, Room | Nothing | Player},
    {RoomFlag, Room | Worn}, {Time, Room | Nothing | Worn}, {StandardMessage, Room | Player | Worn},
    {ObjectFlag, Room | Nothing | Player | Worn}, {ObjectProperty, Noun}, {Attribute, Noun | Nothing},
    {Property, Noun | Player}, {Exit, Noun | Nothing | Player},
};
// clang-format on

constexpr language::OperandTypes kExitLabels = Room | Nothing | Message | Exit;

}  // namespace

LabelEntry* Labels::declare(std::string_view name, language::OperandTypes kind, Place place) {
    if (find(name) != nullptr) return nullptr;
    // A deque leaves its elements in place when it grows at the end, so the pointers in the index
    // and those handed out stay valid; a vector would break them.
    LabelEntry& entry =
        entries_.emplace_back(LabelEntry{.name = language::lowerCase(name), .kind = kind, .declared = place});
    index_.emplace(entry.name, &entry);
    return &entry;
}

LabelEntry* Labels::find(std::string_view name) {
    const auto found = index_.find(name);
    return found == index_.end() ? nullptr : found->second;
}

const LabelEntry* Labels::find(std::string_view name) const {
    const auto found = index_.find(name);
    return found == index_.end() ? nullptr : found->second;
}

bool takesLabel(language::OperandTypes types, language::OperandTypes kind) {
    // This also passes a label of kind 0, which fails the other tests here.
    if ((types & Number) != 0) return true;
    // Returns at once, so types that stand beside Exit are not considered.
    if ((types & Exit) != 0) return (kind & kExitLabels) != 0;
    if ((types & kObjects) != 0) {
        const auto likeness = std::ranges::find(kObjectLikeness, kind, &ObjectLikeness::kind);
        // A picture's label passes for Room but not for Noun. A miss falls through, so that a
        // place of Noun | Message still takes a message's label.
        if (likeness != std::end(kObjectLikeness) && (likeness->objects & types) != 0) return true;
    }
    return (kind & types & ~kObjects) != 0;
}

}  // namespace compiler
