/*
 * Turns each number that a game's source gives into the value stored for it, and sums the stored
 * values into the game's signature. take() asks replaced() for the value and adds that to the sum,
 * while replaced() alone leaves the sum as it was. The object ranges are held by reference, so a
 * bound that moves between two calls counts from the next one. The counts of flags, counters and
 * variables are the object's own, and grow with the numbers used.
 */
#include "compiler/numbers.hpp"

#include <algorithm>

namespace compiler {
namespace {

using namespace language::operand;

constexpr language::OperandTypes kObjects = Room | Noun | Creature | Nothing | Player | Worn;
// Kinds numbered from 1 up to the highest that the game declares.
constexpr language::OperandTypes kDeclared =
    Question | Subroutine | Song | Font | StandardMessage | String | RoomPicture;

constexpr std::int64_t kLargestCount = 32767;
constexpr int kDirections = 12;
constexpr int kRoomFlags = 32;
constexpr int kLatestTime = 2400;
constexpr std::int64_t kSignatureWrap = 65536;

// An empty range has its last number one below its first, so 2 to 1 holds neither.
bool within(std::int64_t number, int first, int last) {
    return number >= first && number <= last;
}

// The first kind that matches decides, and room pictures are what remains, so `types` must hold a
// bit of kDeclared.
int declaredCount(const Declared& declared, language::OperandTypes types) {
    if (types & Question) return declared.questions;
    if (types & Subroutine) return declared.subroutines;
    if (types & Song) return declared.songs;
    if (types & Font) return declared.fonts;
    if (types & StandardMessage) return declared.standardMessages;
    if (types & String) return declared.strings;
    return declared.roomPictures;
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

std::optional<Values::Taken> Values::replaced(std::int64_t number, language::OperandTypes types) {
    // A number in range is kept; one out of range is replaced by 0 unless the kind says otherwise.
    const auto kept = [&](bool inRange) { return Taken{.value = inRange ? number : 0, .inRange = inRange}; };
    if (types & (Flag | Counter | Variable)) {
        int& count = (types & Flag) ? flags_ : (types & Counter) ? counters_ : variables_;
        const bool exactly = types == Flag || types == Counter || types == Variable;
        // Where other kinds are allowed as well, 0 creates nothing. With the counters at -1, a 0
        // taken as Counter alone raises the count to 0 and is in range; taken as Counter | Number
        // it leaves -1 and is out of range.
        if (number <= kLargestCount && (number > 0 || exactly))
            count = std::max(count, static_cast<int>(number));
        return kept(within(number, 0, count));
    }
    if (types & kObjects) {
        if (objectKind(number) & types) return kept(true);
        // The first object of the first kind allowed stands for a number out of range.
        const std::int64_t first = (types & Room)       ? ranges_.firstRoom
                                   : (types & Noun)     ? ranges_.firstNoun
                                   : (types & Creature) ? ranges_.firstCreature
                                                        : 0;
        // With nouns 300 to 310 and creatures from 500, 400 taken as Noun | Creature becomes 300;
        // where only Player is allowed it becomes 0.
        return Taken{.value = first, .inRange = false};
    }
    if (types & Number) return kept(true);
    if (types & Message) return kept(within(number, 1, ranges_.lastMessage));
    if (types & Direction) return kept(within(number, 1, kDirections));
    if (types & RoomFlag) return kept(within(number, 1, kRoomFlags));
    if (types & Exit) {
        // The interpreter shows message (value - base) for an exit above the base, so that the last
        // message cannot be named this way: the compiler takes base to base - 1 + the highest message.
        return kept(number == 0 || within(number, ranges_.firstRoom, ranges_.lastRoom) ||
                    within(number - ranges_.exitMessageBase, 0, ranges_.lastMessage - 1));
    }
    if (types & Time) return kept(within(number, 0, kLatestTime));
    // Picture 0 is no picture.
    if (types & Picture) return kept(within(number, 0, ranges_.declared.pictures));
    if (types & kDeclared) return kept(within(number, 1, declaredCount(ranges_.declared, types)));
    if (types & ObjectFlag) return kept(within(number, 0, ranges_.declared.objectFlags - 1));
    if (types & ObjectProperty) return kept(within(number, 0, ranges_.declared.objectProperties - 1));
    if (types & (Attribute | Property)) return kept(true);
    return std::nullopt;
}

std::optional<Values::Taken> Values::take(std::int64_t number, language::OperandTypes types) {
    const auto taken = replaced(number, types);
    if (taken) addToSignature(taken->value);
    return taken;
}

// Only the size of the value counts: -70000 adds 4464.
void Values::addToSignature(std::int64_t value) {
    sum_ += (value < 0 ? -value : value) % kSignatureWrap;
}

// Values added after the turn bring the sum back towards zero, so the moment of the call changes
// the result. A sum of 70000 gives signature 4464 unturned, but 61072 once turned to -70000.
void Values::turnSignature() {
    if (sum_ >= kSignatureWrap) sum_ = -sum_;
}

std::uint32_t Values::signature() const {
    std::int64_t sum = sum_;
    while (sum < 0) sum += kSignatureWrap;
    return static_cast<std::uint32_t>(sum % kSignatureWrap);
}

}  // namespace compiler
