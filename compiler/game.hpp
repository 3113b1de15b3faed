#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "compiler/compiler.hpp"
#include "compiler/layout.hpp"
#include "compiler/numbers.hpp"
#include "compiler/source.hpp"
#include "compiler/texts.hpp"
#include "compiler/vocabulary.hpp"

// A game file as the compiler builds it from the source, pass after pass.
namespace compiler {

/// The words of a noun or creature, which the first pass enters and the second stores.
struct ObjectWords {
    int name = 0;
    int adjective = 0;
    int synonyms = 0;  ///< where its word list begins
    bool hasSynonyms = false;
};

/// One command: its header, the headers of its RedirectTo lines, and its tokens.
struct Command {
    CommandHeader header = {};
    std::vector<CommandHeader> redirects = {};
    std::vector<std::int16_t> tokens = {};
    bool actor = false;  ///< it is spoken to a creature or anybody
};

/// Everything the game file holds, but the bytes of its index.
struct GameFile {
    GameHeader header;
    std::vector<Room> rooms;  ///< first room to last
    std::vector<Noun> nouns;
    std::vector<Creature> creatures;
    std::vector<MessageRecord> messages;  ///< message 1 first
    std::vector<Command> commands;        ///< in the order of the source
    Descriptions descriptions;
    StaticStrings strings;
    Vocabulary vocabulary;
};

/// The source being compiled and what is built of it.
class Compiling {
  public:
    explicit Compiling(const GameSource& source);

    const std::vector<SourceLine>& lines() const { return lines_; }
    const std::vector<Directive>& directives() const { return directives_; }
    std::string_view text(std::size_t line) const { return lines_[line].text; }

    /// Notes what cannot be compiled at a line of the stream.
    void problem(std::size_t line, std::string message);
    /// Notes what cannot be compiled in a file as a whole.
    void problem(SourceFile file, std::string message);
    const std::vector<Problem>& problems() const { return problems_; }

    GameFile game;
    ObjectRanges ranges;
    std::map<int, ObjectWords> objectWords;  ///< by object number
    std::optional<Values> values;            ///< from the second pass on
    std::optional<std::string_view> title;
    std::int64_t points = 0;  ///< the sum of every object's POINTS

  private:
    std::vector<SourceLine> lines_;
    std::deque<std::string> expanded_;  ///< the lines with tabs, expanded
    std::vector<Directive> directives_;
    std::vector<Problem> problems_;
};

/// The body lines of a section that the compiler reads as keyword lines: its lines up to its END_, the
/// silent ones left out, each processed.
std::vector<std::pair<std::size_t, std::string>> keywordLines(const Compiling& compiling,
                                                              const Directive& section, std::size_t from);

/// The first pass: the VERB section, the words of the nouns and creatures, and the numbers of all
/// objects and messages.
void readFirstPass(Compiling& compiling);
/// The second pass: every object, description, message and command.
void readSecondPass(Compiling& compiling);
/// Reads a COMMAND section into the game's commands.
void readCommand(Compiling& compiling, const Directive& section);
/// Reads a ROOM, NOUN or CREATURE section into its record.
void readObject(Compiling& compiling, const Directive& section);

/// The command headers (block 5) and token lists (block 12), in the order the compiler sorts them.
struct CommandBlocks {
    std::string headers;
    std::vector<std::int16_t> tokens;
};
CommandBlocks commandBlocks(Compiling& compiling);

/// The game file's bytes.
std::string writeGameFile(Compiling& compiling);

}  // namespace compiler

namespace compiler {

/// The lines of a noun or creature section: its name, adjective and short description, then its body.
struct ThingLines {
    std::size_t name = 0;
    std::size_t adjective = 0;
    std::size_t shortDescription = 0;
    std::size_t body = 0;
};

/// Where the lines of a noun or creature stand: the name and adjective lines the first two that do not
/// begin with a comment character (a blank one counts), the short description the line after them.
/// Nothing, with a problem noted, when the section ends first.
std::optional<ThingLines> thingLines(Compiling& compiling, const Directive& section);

/// The number after a section's keyword, or after a line's keyword; nothing, with a problem noted, when
/// the line has none or a label in its place.
std::optional<std::int64_t> numberAfterKeyword(Compiling& compiling, std::size_t line, std::string_view rest);

}  // namespace compiler
