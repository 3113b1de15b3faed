#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "language/opcodes.hpp"

// Numbers as the AGT compiler reads them, the values it stores for them, and what it counts of them.
namespace compiler {

/// The numbers of a game's objects: the first and last of each kind, and the highest message.
struct ObjectRanges {
    int firstRoom = 2;
    int lastRoom = 1;
    int firstNoun = 2;
    int lastNoun = 1;
    int firstCreature = 2;
    int lastCreature = 1;
    int lastMessage = 0;  ///< grows as the second pass makes messages of the texts written in place
    int exitMessageBase = 1000;
};

/// What becomes of the numbers a game's source gives in the compiler's second pass: the value stored for
/// each, the flags, counters and variables they create, and the game's signature, a sum of them all.
class Values {
  public:
    explicit Values(const ObjectRanges& ranges) : ranges_(ranges) {}
    Values(const Values&) = delete;

    /// The value stored for a number given where `types` are taken: the number, or its replacement when
    /// out of range. Raises the count of flags, counters or variables that it names, and adds the stored
    /// value to the signature. Nothing when the types are of a kind whose values are not known.
    std::optional<std::int64_t> take(std::int64_t number, language::OperandTypes types);

    /// The value stored for a number of `types`, as take gives it but not counted in the signature.
    std::optional<std::int64_t> replaced(std::int64_t number, language::OperandTypes types);
    /// The kind of object a number names, as the compiler tells it: 0 nothing, 1 the player, 1000 worn,
    /// else the first kind whose range holds it, rooms before nouns before creatures; 0 for none.
    language::OperandTypes objectKind(std::int64_t number) const;
    /// True when a number of `types` is stored as it is, not replaced.
    bool inRange(std::int64_t number, language::OperandTypes types) const;
    /// Adds a value stored as it was read to the signature.
    void addToSignature(std::int64_t value);
    /// Before each top-level directive, and once after the last: a sum past 16 bits turns negative.
    void turnSignature();
    /// The game's signature as the game header holds it.
    std::uint32_t signature() const;

    int flagCount() const { return flags_; }
    int counterCount() const { return counters_; }
    int variableCount() const { return variables_; }
    const ObjectRanges& ranges() const { return ranges_; }

  private:
    const ObjectRanges& ranges_;
    int flags_ = 0;
    int counters_ = -1;
    int variables_ = -1;
    std::int64_t sum_ = 0;
};

}  // namespace compiler
