#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "language/object_numbers.hpp"
#include "language/verdict.hpp"

namespace language {

/// A command holds at most this many cells: one for each token (NOT and OR included) and one for each
/// argument.
inline constexpr int kCommandCells = 30;
/// The cells that every command takes whatever its tokens: "Atlocation" with its location (two) and
/// "donewithturn" (one).
inline constexpr int kFixedCells = 3;

/// AGT keeps every number in 16 bits, and its compiler reads no sign: this is the largest number that
/// it holds as written.
inline constexpr long kLargestNumber = 32767;

/// What the author enters for one argument of a token.
enum class ArgumentKind : std::uint8_t {
    None,  ///< no argument: pads a token's argument list
    Room,
    Noun,
    Creature,
    Object,
    Location,
    RoomOrObject,
    RoomObjectOrPlayer,
    RoomObjectPlayerOrWorn,
    Message,
    Question,
    Flag,
    Counter,
    Variable,
    VariableRoom,
    VariableObject,
    VariableLocation,
    VariableMessage,
    Direction,
    Exit,
    Number,
    CommandText,
};

/// What answers a kind of argument takes.
enum class Accepts : std::uint8_t {
    NumberInRanges,  ///< a whole number inside one of the kind's ranges
    Text,            ///< any text that is not empty
};

/// One kind of argument: its name in the token list, its question and the answers it takes.
struct ArgumentKindInfo {
    ArgumentKind kind = ArgumentKind::None;
    std::string_view name = {};      ///< as the token list shows it: "ROOM", "VAR(loc)"
    std::string_view question = {};  ///< the question line, naming the kind and its range
    std::string_view hint = {};   ///< a second question line where the numbers need explaining; may be empty
    std::string_view takes = {};  ///< what the kind takes, for the notice of a refused answer
    Accepts accepts = Accepts::NumberInRanges;
    std::array<NumberRange, 2> ranges = {};
    int rangeCount = 0;
};

/// One token of a category: the word written to the command file, its arguments in the order they are
/// written, and what it does. A condition can be reversed with NOT.
struct Token {
    std::string_view name = {};
    std::array<ArgumentKind, 2> arguments = {};
    std::string_view meaning = {};
    bool condition = false;
    bool joins = false;  ///< OR: no condition itself, it joins the conditions on either side
    bool range = false;  ///< its two arguments are the ends of a range, the low end first
    bool stops = false;  ///< nothing after it in the command runs

    int argumentCount() const;
    /// The cells the token takes in a command: one for the token and one for each argument.
    int cells() const { return 1 + argumentCount(); }
};

/// The names of the token's argument kinds, a space between each two: "OBJ LOC"; empty for none.
std::string argumentNames(const Token& token);

/// One category of the category menu: its key, its title and its tokens in the order of its list.
struct Category {
    char key = 0;
    std::string_view title = {};
    std::span<const Token> tokens = {};
};

/// The five categories, in the order of the category menu.
std::span<const Category> categories();
/// The category that the key starts, or nullptr when the key starts none.
const Category* categoryForKey(std::uint8_t key);
const ArgumentKindInfo& argumentKind(ArgumentKind kind);
/// The token of that name in any category, the name compared without regard to case ("atlocation"
/// finds AtLocation), or nullptr when no category has it.
const Token* findToken(std::string_view name);

/// The verdict on one typed argument.
enum class ArgumentCheck : std::uint8_t { Taken, Empty, NotWholeNumber, OutOfRange };

/// Tests an answer against what its kind takes. The empty answer is `Empty` for every kind; a NUM outside
/// 0..kLargestNumber is `OutOfRange`.
ArgumentCheck checkArgument(ArgumentKind kind, std::string_view answer);

/// The value of an optional minus followed by one or more digits, held at a billion either way when it
/// is larger; nothing for any other text, the empty one included.
std::optional<long> wholeNumber(std::string_view text);

/// The compiler's verdict on the two ends of a token's range: an error when the first is the larger,
/// none when they are equal, rising, not both whole numbers, or the token takes no range.
Verdict checkRange(const Token& token, std::string_view first, std::string_view second);

}  // namespace language
