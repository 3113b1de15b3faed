#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

// Every token that the AGT compiler knows, by the number it writes for it into the game file.
namespace language {

/// What a token is: a condition (NOT and OR among them), an action, or a token that ends the turn or the
/// command.
enum class OpcodeKind : std::uint8_t { Condition, Action, End };

/// What one argument of a token may name, as bits: a type of several bits takes any of them.
using OperandTypes = std::uint32_t;

namespace operand {
inline constexpr OperandTypes Room = 1U << 0;
inline constexpr OperandTypes Noun = 1U << 1;
inline constexpr OperandTypes Creature = 1U << 2;
inline constexpr OperandTypes Nothing = 1U << 3;  ///< 0, nowhere
inline constexpr OperandTypes Player = 1U << 4;   ///< 1, the player
inline constexpr OperandTypes Worn = 1U << 5;     ///< 1000, worn by the player
inline constexpr OperandTypes Number = 1U << 6;
inline constexpr OperandTypes Flag = 1U << 7;
inline constexpr OperandTypes Counter = 1U << 8;
inline constexpr OperandTypes Variable = 1U << 9;
inline constexpr OperandTypes Message = 1U << 10;
inline constexpr OperandTypes Direction = 1U << 11;
inline constexpr OperandTypes RoomFlag = 1U << 12;
inline constexpr OperandTypes RoomPicture = 1U << 13;
inline constexpr OperandTypes Picture = 1U << 14;
inline constexpr OperandTypes Font = 1U << 15;
inline constexpr OperandTypes Song = 1U << 16;
inline constexpr OperandTypes String = 1U << 17;
inline constexpr OperandTypes Question = 1U << 18;
inline constexpr OperandTypes Subroutine = 1U << 19;
inline constexpr OperandTypes StandardMessage = 1U << 20;
inline constexpr OperandTypes Exit = 1U << 21;
inline constexpr OperandTypes Attribute = 1U << 22;
inline constexpr OperandTypes Property = 1U << 23;
inline constexpr OperandTypes ObjectFlag = 1U << 24;
inline constexpr OperandTypes ObjectProperty = 1U << 25;
inline constexpr OperandTypes Time = 1U << 26;  ///< a time of day, 0 to 2400: of the game's options only
}  // namespace operand

/// One token as the compiler knows it: its name as the language spells it, the number written for it,
/// and the type of each argument (0 past the last one).
struct Opcode {
    std::string_view name = {};
    int code = 0;
    OpcodeKind kind = OpcodeKind::Condition;
    std::array<OperandTypes, 2> types = {};
    bool range = false;  ///< its two arguments are the ends of a range, the low end first

    constexpr int argumentCount() const { return (types[0] != 0 ? 1 : 0) + (types[1] != 0 ? 1 : 0); }
};

/// The codes of the two tokens that join conditions, and of the end of a turn.
inline constexpr int kNotCode = 108;
inline constexpr int kOrCode = 109;
inline constexpr int kDoneWithTurnCode = 2004;

/// Every token, in the order of its code: the conditions 0-143, the actions 1000-1161, the end tokens
/// 2000-2004.
std::span<const Opcode> opcodes();
/// The token of that name, compared without regard to case ("atlocation" finds AtLocation), or nullptr
/// when the compiler knows none.
const Opcode* findOpcode(std::string_view name);

}  // namespace language
