#pragma once

#include <cstdint>
#include <string_view>

#include "language/objects.hpp"

// The lines that stand at the top level of a game's source: the blocks they open and the lines that
// stand alone, by their first keyword.
namespace compiler {

enum class TopLevel : std::uint8_t {
    Object,       ///< ROOM, NOUN, CREATURE: an object's block
    Text,         ///< a text block: a description, MESSAGE, STANDARD, TITLE, INTRODUCTION, INSTRUCTIONS
    Verbs,        ///< VERB, VERBS, SYNONYMS: the game's verb synonyms
    Command,      ///< COMMAND
    After,        ///< AFTER
    Declaration,  ///< FLAG, VARIABLE, COUNTER: labels on the line, or a block of them
    List,         ///< SUBROUTINES, STRINGS, PICTURES ...: a block of entries, one a line
    Question,     ///< QUESTION and ANSWER: a text on the line
    Preposition,  ///< PREPOSITION: words on the line
    Label,        ///< LABEL [NAME] TYPE N
    Version,      ///< VERSION WORD
    Option,       ///< one of the game's one-line options
    Remark,       ///< REM
};

/// The texts a text block gives: a description block's, or one of the game's own.
enum class GameText : std::uint8_t { Description, Standard, Title, Introduction, Instructions };

/// What the entries of a list block give.
enum class ListKind : std::uint8_t {
    Subroutines,   ///< a number or label a line
    Strings,       ///< a number or label and the user string
    Files,         ///< a number or label and a file's name: pictures, sounds, fonts
    RoomPictures,  ///< a number or label, a file's name and the word that names the picture
    GlobalNouns,   ///< a word a line
    FlagNouns,     ///< a number or label and the word that names the room flag
    Vocabulary,    ///< the menu's lines
    Config,        ///< an option of the interpreter a line
    ObjectFlags,   ///< the kinds of object on the opening line, then a label a line
    Properties,
};

struct TopLevelKeyword {
    std::string_view name;
    TopLevel kind;
    /// The block's name, as the compiler names it in its messages and compares with END_ words.
    std::string_view block = {};
    language::ObjectKind object = language::ObjectKind::Room;  ///< of an object block
    GameText text = GameText::Description;                     ///< of a text block
    const language::DescriptionBlock* description = nullptr;   ///< of a description block
    /// What the numbers and labels of a declaration or a list name: operand::Flag, operand::Picture ...
    language::OperandTypes declares = 0;
    ListKind list = ListKind::Subroutines;  ///< of a list block
};

/// The top-level keyword of that name, compared without regard to case, or nullptr: the description
/// blocks and options of language/objects.hpp among them.
const TopLevelKeyword* findTopLevel(std::string_view name);

}  // namespace compiler
