#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "language/opcodes.hpp"

// Numbers as the AGT compiler reads them, the values it stores for them, and what it counts of them.
namespace compiler {

/// The highest number of each kind that the game's declarations give (its FLAG, QUESTION, STRINGS ...
/// lines); a number of the kind above it is out of range. The flags, counters and variables that tokens
/// use raise their counts further.
struct Declared {
    int flags = 0;
    int counters = -1;
    int variables = -1;
    int questions = 0;
    int standardMessages = 0;
    int strings = 0;
    int subroutines = 0;
    int pictures = 0;
    int roomPictures = 0;
    int fonts = 0;
    int songs = 0;
    int roomFlags = 0;    ///< that FLAG_NOUNS names: every one of 1 to 32 is in range all the same
    int objectFlags = 0;  ///< numbered from 0, as are the object properties
    int objectProperties = 0;
};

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
    Declared declared = {};
};

/// What becomes of the numbers a game's source gives in the compiler's second pass: the value stored for
/// each, the flags, counters and variables they create, and the game's signature, a sum of them all.
class Values {
  public:
    explicit Values(const ObjectRanges& ranges)
        : ranges_(ranges),
          flags_(ranges.declared.flags),
          counters_(ranges.declared.counters),
          variables_(ranges.declared.variables) {}
    Values(const Values&) = delete;

    /// What becomes of a number: the value stored for it, and whether it is in its kind's range (a
    /// number out of range is replaced, and the compiler warns of it).
    struct Taken {
        std::int64_t value = 0;
        bool inRange = true;
    };
    /// The value stored for a number given where `types` are taken: the number, or its replacement when
    /// out of range. Raises the count of flags, counters or variables that it names, and adds the stored
    /// value to the signature. Nothing when the types are of a kind whose values are not known.
    std::optional<Taken> take(std::int64_t number, language::OperandTypes types);
    /// The same, not counted in the signature.
    std::optional<Taken> replaced(std::int64_t number, language::OperandTypes types);
    /// The kind of object a number names, as the compiler tells it: 0 nothing, 1 the player, 1000 worn,
    /// else the first kind whose range holds it, rooms before nouns before creatures; 0 for none.
    language::OperandTypes objectKind(std::int64_t number) const;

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
