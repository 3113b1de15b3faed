#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A generated game: its files as lines, what made it and, for a damaged game, which damage it has.
namespace differential {

enum class GameKind : std::uint8_t { Designer, Source, Damaged };

/// How the compiler and gather are given the game.
enum class GameForm : std::uint8_t {
    ObjectFiles,  ///< the designer's object files, which gather joins (and this tool too, for the compiler)
    SingleFile,   ///< NAME.AGT
    FileSet,      ///< NAME.DAT with NAME.CMD, NAME.MSG, NAME.TTL (and NAME.STD) beside it
};

std::string_view kindName(GameKind kind);

/// One file of a game: its lines without their ends, and the end each line has.
struct GameFile {
    std::string name = {};
    std::vector<std::string> lines = {};
    std::string end = "\r\n";
    bool lastLineEnded = true;

    std::string bytes() const;
};

/// A line of a game's file, from 1; file empty for none.
struct Place {
    std::string file = {};
    int line = 0;
};

struct Game {
    GameKind kind = GameKind::Designer;
    GameForm form = GameForm::ObjectFiles;
    std::uint64_t seed = 0;
    std::string name = "GAME";  ///< the source's name: NAME.AGT, NAME.DAT ...; GAME for object files
    std::vector<GameFile> files = {};
    std::string damage = {};  ///< the damage's name; empty for an undamaged game
    /// The damage is one that the compiler misreads: it compiles the game, but not as written, and gather
    /// is right to refuse it.
    bool misread = false;
    Place damaged = {};  ///< where the damage was made

    GameFile* file(std::string_view fileName);
    const GameFile* file(std::string_view fileName) const;
    /// The file that gather is given for a single source (NAME.AGT or NAME.DAT); empty for object files.
    std::string sourceFile() const;
};

/// The game's name in reports and folders: its kind, its seed and, when damaged, its damage
/// ("damaged-17-unclosed-room").
std::string gameName(const Game& game);

/// The text in lower case (ASCII letters only).
std::string lowerCase(std::string_view text);

/// The line's leading word of letters, digits and "_", upper-cased ("  End_Room" gives END_ROOM).
std::string leadingWord(std::string_view line);

/// A block of a game's file as the compiler reads it: the lines (from 0) of its opening and closing
/// lines, and its opening keyword; close is lines.size() for a block that the file leaves open.
struct Block {
    std::size_t open = 0;
    std::size_t close = 0;
    std::string keyword = {};
};

/// The file's top-level blocks: objects, descriptions, messages, commands and the other blocks, each up
/// to the first line beginning with END_ after it; an INITIAL or PrintMessage alone on a line inside it
/// opens a text of its own, whose END_ line does not close the block.
std::vector<Block> blocksOf(const GameFile& file);

/// True for a line (from 0) inside a text block of the file (a description, a message, STANDARD, the
/// title, the introduction or instructions), which reads like a keyword only by chance.
bool inText(const GameFile& file, std::size_t line);

}  // namespace differential
