/*
 * Names operand types for the compiler's messages: both lookups take the first row of one constant
 * table that shares a bit with the argument, so the order of the rows decides when several bits
 * are set.
 */
#include "compiler/kinds.hpp"

#include <algorithm>

namespace compiler {
namespace {

using namespace language::operand;

// Six bits share one row, so the kind of that row is a mask to test with &, not a single bit to
// compare.
constexpr language::OperandTypes kObjects = Room | Noun | Creature | Nothing | Player | Worn;

// In the order the compiler checks a number's types.
constexpr KindNames kKinds[] = {
    {Flag, "flag", "flags"},
    {Counter, "counter", "counters"},
    {Variable, "variable", "variables"},
    {kObjects, "object", "objects"},
    {Number, {}, {}},
    {Message, "message", "messages"},
    {Direction, "direction", "directions"},
    {RoomFlag, "roomflag", "roomflags"},
    {Exit, "exit", "exits"},
    {Question, "question", "questions"},
    {Subroutine, "subroutine", "subroutines"},
    {Picture, "picture", "pictures"},
    {Song, "song", "songs"},
    {Font, "font", "fonts"},
    {StandardMessage, "standard message", "standard messages"},
    {String, "user string", "user strings"},
    {RoomPicture, "room pix", "room pixs"},
    {ObjectFlag, "objflag", "objflags"},
    {ObjectProperty, "objprop", "objprops"},
    {Time, "time", "times"},
};

}  // namespace

const KindNames* rangedKind(language::OperandTypes types) {
    const auto found =
        std::ranges::find_if(kKinds, [&](const KindNames& kind) { return (kind.kind & types) != 0; });
    // Number | Message gives nullptr, as the nameless Number row stands before Message; Attribute
    // has no row at all.
    if (found == std::end(kKinds) || found->name.empty()) return nullptr;
    return found;
}

const KindNames& kindNames(language::OperandTypes kind) {
    // The kind must have a row: 0, Attribute and Property match none, and the end of the table
    // must not be dereferenced.
    return *std::ranges::find_if(kKinds, [&](const KindNames& names) { return (names.kind & kind) != 0; });
}

}  // namespace compiler
