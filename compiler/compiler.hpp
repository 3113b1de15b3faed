#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/diagnostics.hpp"
#include "compiler/source_stream.hpp"
#include "compiler/texts.hpp"
#include "language/objects.hpp"

// The AGT compiler: a game's source to the AGX game file that AGT's interpreters play, byte for byte as
// an AGT compiler writes it, with what that compiler says of the source.
namespace compiler {

/// A game's source as an AGT compiler reads it.
struct Source {
    /// Read one after another as one stream: GAME.DAT, GAME.CMD, GAME.MSG (or GAME.AGT), then GAME.STD
    /// or AGT.STD. Their bytes must outlast the game file compiled from them, whose texts stand in them.
    std::vector<SourceFile> files = {};
    std::optional<SourceFile> title = {};         ///< GAME.TTL, read when no TITLE block gives text
    std::optional<SourceFile> instructions = {};  ///< GAME.INS, read when no INSTRUCTIONS block does
    IncludeFinder findInclude = {};
    /// The verbs of the commands' headers that are no word of the game become verbs of its own: a VERB
    /// section before the first file declares them as DUMMY_VERB1 on, in the order of the headers.
    bool declareOwnVerbs = false;
    /// A noun with no READABLE line whose file holds its TEXT block is readable, as if READABLE stood
    /// before its END_ line.
    bool readableWithText = false;
};

/// What the game is made of, as compiled: what gather tells beside the compiler, and its map.
struct GameModel {
    struct Exit {
        int direction = 0;  ///< a language::Direction, or language::kSpecialExitIndex
        int target = 0;   ///< as the game file holds it: a room, the exit-message base and more for a message
        int written = 0;  ///< the room or message exit as written, before an out-of-range one is 0
        Place place = {};
    };
    struct Room {
        int number = 0;
        std::string name = {};
        Place place = {};
        std::vector<Exit> exits = {};
        int light = 0;  ///< the noun or creature that lights it, 1 any light, 0 none
        int key = 0;
        std::string synonymVerb = {};  ///< the verb of its ROOM_SYNONYMS line
        std::vector<std::string> synonyms = {};
    };
    struct Thing {
        language::ObjectKind kind = language::ObjectKind::Noun;
        int number = 0;
        std::string name = {};
        std::string adjective = {};
        Place place = {};
        Place namePlace = {};  ///< the line its name was read from
        int location = 0;
        bool light = false;
        bool pushable = false, pullable = false, turnable = false, playable = false, readable = false;
    };
    /// A description block: its keyword, whose text it gives, where it stands and whether it holds text.
    struct Text {
        const language::DescriptionBlock* block = nullptr;
        int number = 0;
        Place place = {};
        bool empty = true;
    };
    /// A block of the source, from its opening line to its END_ line.
    struct Block {
        Place opening = {};
        Place closing = {};
    };
    std::vector<Room> rooms = {};
    std::vector<Thing> things = {};
    std::vector<Text> texts = {};
    std::vector<Block> blocks = {};
    int startRoom = 0;
    int maximumScore = 0;  ///< as the game gives it; 0 when it gives none
    Place maximumScorePlace = {};
    long points = 0;   ///< what the rooms', nouns' and creatures' POINTS add up to
    int messages = 0;  ///< the MESSAGE blocks
    int commands = 0;
    int commandHeaders = 0;  ///< the game file's command headers: each command's and each RedirectTo's
    int exitMessageBase = 1000;
};

/// An AGX game file as compiled. Its description text, which is about as large as the source, stands in
/// the source's bytes until the file is written, and is made as it is written, a piece at a time.
class AgxFile {
  public:
    AgxFile(std::string head, Descriptions descriptions, std::string rest)
        : head_(std::move(head)), descriptions_(std::move(descriptions)), rest_(std::move(rest)) {}

    std::size_t size() const;
    /// Gives the file's bytes to `sink` in their order, a piece at a time.
    void write(const ByteSink& sink) const;
    /// The file's bytes, all at once.
    std::string bytes() const;

  private:
    std::string head_;  ///< the file's header, its index and the blocks before the description text
    Descriptions descriptions_;
    std::string rest_;  ///< the blocks after it
};

/// A compilation: the game file (none when an error or a fatal error stands), every diagnostic in the
/// order given, and what the game is made of.
struct Compilation {
    std::optional<AgxFile> agx = {};
    std::vector<Diagnostic> diagnostics = {};
    GameModel model = {};
    std::vector<std::string> files = {};  ///< every file read, the included ones as met
    /// The verbs that declareOwnVerbs declared, each with the header that first used it.
    struct OwnVerb {
        std::string word = {};
        std::string file = {};
        int line = 0;
    };
    std::vector<OwnVerb> ownVerbs = {};
    /// Where readableWithText made a noun readable: the file, the noun's END_ line and its TEXT block's line.
    struct Readable {
        std::string file = {};
        int line = 0;
        int textLine = 0;
    };
    std::vector<Readable> readableBefore = {};
};

/// The VERB section that declares the verbs as DUMMY_VERB1 on, with CR LF line ends and an empty line
/// after it; empty for no verb.
std::string verbSection(const std::vector<Compilation::OwnVerb>& verbs);
/// The VERB section's file, the part that the source's first file begins with.
inline constexpr std::string_view kVerbSectionFile = "GAME.DAT";

/// Compiles a game's source into an AGX game file.
Compilation compile(const Source& source);

/// The source of a game in the four files that gather writes: GAME.DAT, GAME.CMD and GAME.MSG, and
/// GAME.TTL when there is one.
Source gameFilesSource(std::string_view data, std::string_view commands, std::string_view messages,
                       std::optional<std::string_view> title);

/// True when a diagnostic stops the game file: an error or a fatal error.
constexpr bool stopsGame(const Diagnostic& diagnostic) {
    return diagnostic.severity >= Severity::Error;
}

/// A text dump of every block and field of an AGX file: its header, its index, every record's fields by
/// name, the token lists decoded by name, the texts decoded; or why the bytes are no AGX file.
std::string dumpAgx(std::string_view bytes);

/// Why the bytes are no AGX file that an interpreter would load (its header, its index); nothing when they
/// are one.
std::optional<std::string> whyNoAgxFile(std::string_view bytes);

}  // namespace compiler
