#include "compiler/numbers.hpp"

#include <algorithm>

namespace compiler {
namespace {

using namespace language::operand;

constexpr language::OperandTypes kObjects = Room | Noun | Creature | Nothing | Player | Worn;
// Kinds numbered from 1 up to the highest that the game declares.
constexpr language::OperandTypes kDeclared =
    Question | Subroutine | Picture | Song | Font | StandardMessage | String | RoomPicture;

constexpr std::int64_t kLargestCount = 32767;
constexpr int kDirections = 12;
constexpr int kRoomFlags = 32;
constexpr int kLatestTime = 2400;
constexpr std::int64_t kSignatureWrap = 65536;

bool within(std::int64_t number, int first, int last) {
    return number >= first && number <= last;
}

int declaredCount(const Declared& declared, language::OperandTypes types) {
    if (types & Question) return declared.questions;
    if (types & Subroutine) return declared.subroutines;
    if (types & Picture) return declared.pictures;
    if (types & Song) return declared.songs;
    if (types & Font) return declared.fonts;
    if (types & StandardMessage) return declared.standardMessages;
    if (types & String) return declared.strings;
    return declared.roomPictures;
}

}  // namespace

std::int64_t Values::objectOrReplacement(std::int64_t number, language::OperandTypes types) const {
    const bool taken = (number == 0 && (types & Nothing)) || (number == 1 && (types & Player)) ||
                       (number == 1000 && (types & Worn)) ||
                       ((types & Room) && within(number, ranges_.firstRoom, ranges_.lastRoom)) ||
                       ((types & Noun) && within(number, ranges_.firstNoun, ranges_.lastNoun)) ||
                       ((types & Creature) && within(number, ranges_.firstCreature, ranges_.lastCreature));
    if (taken) return number;
    if (types & Room) return ranges_.firstRoom;
    if (types & Noun) return ranges_.firstNoun;
    if (types & Creature) return ranges_.firstCreature;
    return 0;
}

std::optional<std::int64_t> Values::replaced(std::int64_t number, language::OperandTypes types) {
    if (types & (Flag | Counter | Variable)) {
        int& count = (types & Flag) ? flags_ : (types & Counter) ? counters_ : variables_;
        const bool exactly = types == Flag || types == Counter || types == Variable;
        if (number <= kLargestCount && (number > 0 || exactly))
            count = std::max(count, static_cast<int>(number));
        return number >= 0 && number <= count ? number : 0;
    }
    if (types & kObjects) return objectOrReplacement(number, types);
    if (types & Number) return number;
    if (types & Message) return within(number, 1, ranges_.lastMessage) ? number : 0;
    if (types & Direction) return within(number, 1, kDirections) ? number : 0;
    if (types & RoomFlag) return within(number, 1, kRoomFlags) ? number : 0;
    if (types & Exit) {
        // The interpreter shows message (value - base) for an exit above the base, so that the last
        // message cannot be named this way: the compiler takes base to base - 1 + the highest message.
        const bool taken = number == 0 || within(number, ranges_.firstRoom, ranges_.lastRoom) ||
                           within(number - ranges_.exitMessageBase, 0, ranges_.lastMessage - 1);
        return taken ? number : 0;
    }
    if (types & Time) return within(number, 0, kLatestTime) ? number : 0;
    if (types & kDeclared) return within(number, 1, declaredCount(ranges_.declared, types)) ? number : 0;
    if (types & ObjectFlag) return within(number, 0, ranges_.declared.objectFlags - 1) ? number : 0;
    if (types & ObjectProperty) return within(number, 0, ranges_.declared.objectProperties - 1) ? number : 0;
    if (types & (Attribute | Property)) return number;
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
