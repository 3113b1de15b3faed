#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gather/finding.hpp"
#include "language/objects.hpp"
#include "language/tokens.hpp"

namespace gather {

/// The kinds of object file, in the order in which the game files take them.
using FragmentKind = language::ObjectKind;

/// What gather says of a number outside AGT's 16 bits, after the number.
inline constexpr std::string_view kBeyondSixteenBits =
    "is not what was written: AGT keeps numbers in 16 bits, from -32768 to 32767";

/// A number in an object file that names another object (or a place), checked once every file is read.
struct Reference {
    int line = 0;
    std::string label = {};  ///< what holds it, as the report names it: "NORTH", "PrintMessage"
    language::ArgumentKind kind = language::ArgumentKind::None;
    std::string value = {};  ///< as written
    /// A number taken besides those of the kind: 0 for a room's KEY (no key noun), 1 for LIGHT (any
    /// light); -1 for none.
    long alsoTaken = -1;
};

/// A keyword line of an object's body that its reader knows: the keyword as the reader's table spells it
/// ("NORTH", "IS_LIGHT") and the text after it, without the spaces around it.
struct BodyLine {
    int line = 0;
    std::string keyword = {};
    std::string value = {};
};

/// A description block of an object file (or a message): the keyword that opens it and the number that
/// the compiler reads after it, which says whose text it is.
struct BlockUse {
    int line = 0;
    std::string opening = {};  ///< as the reader's table spells it: "ROOM_DESCR", "MESSAGE"
    long number = 0;
};

/// A label in a keyword line, "[12]" in "WEST [12]": its line and the text between the brackets.
struct Label {
    int line = 0;
    std::string name = {};
};

/// An #include line: its line and the name of the file that the compiler would read there.
struct Include {
    int line = 0;
    std::string name = {};
};

/// A token whose two arguments are the ends of a range, as written; the game decides what the compiler
/// stores for them.
struct RangeUse {
    int line = 0;
    std::string token = {};  ///< as the compiler's table spells it
    std::array<std::string, 2> ends = {};
};

/// The header of a command: its line and the text after "COMMAND" (or after RedirectTo), a verb and the
/// words that name its objects.
struct CommandHeader {
    int line = 0;
    std::string text = {};
};

/// One object file as read: its lines, what was found wrong in it alone, and what is left to check
/// against the rest of the game.
struct Fragment {
    FragmentKind kind = FragmentKind::Room;
    std::string file = {};            ///< its name in the directory
    std::optional<long> number = {};  ///< the object's number from the file name, when made of digits
    std::string numberText = {};      ///< the number of the file's name as written: "12", "012"
    /// The number that the file's first line declares, as the compiler reads it: the object's number in
    /// the game. Nothing when the line declares none.
    std::optional<long> declared = {};
    int declaredAt = 0;  ///< the line that declares it
    /// The file's bytes, which its lines stand in: shared, so that they stay where they are however the
    /// fragment is moved or copied.
    std::shared_ptr<const std::string> bytes = {};
    std::vector<std::string_view> lines = {};  ///< in `bytes`, without their line ends
    std::vector<Finding> findings = {};
    std::vector<Reference> references = {};
    std::vector<BodyLine> body = {};  ///< in the order of the file
    /// A noun's or creature's name words (a creature's synonyms too) and adjective words, lower case.
    std::vector<std::string> names = {};
    std::vector<std::string> adjectives = {};
    std::optional<CommandHeader> header = {};
    std::vector<CommandHeader> redirects = {};  ///< the commands after a command's RedirectTo tokens
    std::vector<BlockUse> blocks = {};
    std::vector<Label> labels = {};
    std::vector<std::string> defines = {};  ///< the names that its #define lines define
    std::vector<Include> includes = {};
    std::vector<RangeUse> ranges = {};
    /// The line (a noun's END_NOUN) before which GAME.DAT gets a READABLE line that the file lacks; 0 for
    /// none.
    int readableBefore = 0;
};

/// Reads one object file of the given kind from its bytes. Never fails: whatever is wrong in the bytes is
/// a finding of the fragment. `number` is the number of the file's name, if it has one, and
/// `numberText` that number as the name writes it.
Fragment readFragment(FragmentKind kind, std::string_view file, std::optional<long> number,
                      std::string_view bytes, std::string_view numberText = {});

}  // namespace gather
