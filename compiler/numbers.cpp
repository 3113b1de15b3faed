#include "compiler/numbers.hpp"

#include <algorithm>

namespace compiler {
namespace {

using namespace language::operand;

constexpr language::OperandTypes kObjects = Room | Noun | Creature | Nothing | Player | Worn;
// Kinds that a classic game declares none of: every value is out of range.
constexpr language::OperandTypes kUndeclared =
    Question | Subroutine | Picture | Song | Font | StandardMessage;
// Kinds whose numbers the compiler stores in ways not known here.
constexpr language::OperandTypes kUnknown =
    String | RoomPicture | Attribute | Property | ObjectFlag | ObjectProperty;

constexpr std::int64_t kLargestCount = 32767;
constexpr int kDirections = 12;
constexpr int kRoomFlags = 32;
constexpr std::int64_t kSignatureWrap = 65536;

bool within(std::int64_t number, int first, int last) {
    return number >= first && number <= last;
}

}  // namespace

language::OperandTypes Values::objectKind(std::int64_t number) const {
    if (number == 0) return Nothing;
    if (number == 1) return Player;
    if (number == 1000) return Worn;
    if (within(number, ranges_.firstRoom, ranges_.lastRoom)) return Room;
    if (within(number, ranges_.firstNoun, ranges_.lastNoun)) return Noun;
    if (within(number, ranges_.firstCreature, ranges_.lastCreature)) return Creature;
    return 0;
}

bool Values::inRange(std::int64_t number, language::OperandTypes types) const {
    if (types & (Flag | Counter | Variable)) {
        const int count = (types & Flag) ? flags_ : (types & Counter) ? counters_ : variables_;
        return number >= 0 && number <= count;
    }
    if (types & kObjects) return (objectKind(number) & types) != 0;
    if (types & Number) return true;
    if ((types & Picture) && number == 0) return true;  // no picture
    if (types & Message) return within(number, 1, ranges_.lastMessage);
    if (types & Direction) return within(number, 1, kDirections);
    if (types & RoomFlag) return within(number, 1, kRoomFlags);
    // The interpreter shows message (value - base) for an exit above the base, so that the last message
    // cannot be named this way: the compiler takes base to base - 1 + the highest message.
    if (types & Exit) {
        return number == 0 || within(number, ranges_.firstRoom, ranges_.lastRoom) ||
               within(number - ranges_.exitMessageBase, 0, ranges_.lastMessage - 1);
    }
    return false;
}

std::optional<std::int64_t> Values::replaced(std::int64_t number, language::OperandTypes types) {
    if (types & kUnknown) return std::nullopt;
    if (types & (Flag | Counter | Variable)) {
        int& count = (types & Flag) ? flags_ : (types & Counter) ? counters_ : variables_;
        const bool exactly = types == Flag || types == Counter || types == Variable;
        if (number <= kLargestCount && (number > 0 || exactly))
            count = std::max(count, static_cast<int>(number));
    }
    if (inRange(number, types)) return number;
    if (types & (Flag | Counter | Variable)) return 0;
    if (types & kObjects) {
        if (types & Room) return ranges_.firstRoom;
        if (types & Noun) return ranges_.firstNoun;
        if (types & Creature) return ranges_.firstCreature;
        return 0;
    }
    if (types & (Message | Direction | RoomFlag | Exit | kUndeclared)) return 0;
    return std::nullopt;
}

std::optional<std::int64_t> Values::take(std::int64_t number, language::OperandTypes types) {
    const auto value = replaced(number, types);
    if (value) addToSignature(*value);
    return value;
}

void Values::addToSignature(std::int64_t value) {
    sum_ += (value < 0 ? -value : value) % kSignatureWrap;
}

void Values::turnSignature() {
    if (sum_ >= kSignatureWrap) sum_ = -sum_;
}

std::uint32_t Values::signature() const {
    std::int64_t sum = sum_;
    while (sum < 0) sum += kSignatureWrap;
    return static_cast<std::uint32_t>(sum % kSignatureWrap);
}

}  // namespace compiler
