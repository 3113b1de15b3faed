#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/compiler.hpp"
#include "compiler/game.hpp"
#include "compiler/labels.hpp"
#include "compiler/line_reading.hpp"
#include "compiler/source_stream.hpp"
#include "compiler/top_level.hpp"
#include "language/objects.hpp"
#include "language/tokens.hpp"

// A compilation in progress: what the first pass found, what the second builds, and the reading of
// values that both share.
namespace compiler {

using language::kLargestNumber;

/// An object's block as the first pass meets it: its kind, its number or label, and its words.
struct ObjectBlock {
    language::ObjectKind kind = language::ObjectKind::Room;
    std::optional<int> written = {};  ///< the number its opening line gives, when it gives one
    bool labelled = false;            ///< or a label
    LabelEntry* label = nullptr;      ///< the label it declares: none when the name is one already
    Place place = {};
    Place namePlace = {};  ///< the line its name was read from
    int number = 0;        ///< once the first pass has numbered the objects
    ObjectWords words = {};
    language::NamedObject named = {};  ///< its words as a command's header names it
};

/// A message's block as the first pass meets it.
struct MessageBlock {
    std::optional<int> written = {};
    bool labelled = false;
    LabelEntry* label = nullptr;  ///< the label it declares
    Place place = {};
};

/// The records that a kind's new objects start from: AGT's own defaults, as the game's DEFAULT blocks
/// change them.
struct ObjectDefaults {
    Room room;
    Noun noun;
    Creature creature;

    /// AGT's own: a room unused, a noun of weight and size 10 and movable (open too under VERSION
    /// GAGS), a creature of threshold 3 and no time threshold.
    static ObjectDefaults original(bool gags);
};

/// What the game's VERSION line chose; Default is a game without one.
enum class Dialect : std::uint8_t { Default, Magx, Classic, Gags, Masters, V183 };

/// The game-wide settings that the one-line options, VERSION and CONFIG give.
struct Settings {
    Dialect dialect = Dialect::Default;
    bool versionSeen = false;
    /// A VERSION GAGS line was read: the objects' original defaults are GAGS's, whatever VERSION follows.
    bool gagsSeen = false;
    bool anyDirective = false;  ///< a directive has stood before (a VERSION line among them)
    bool debug = true;
    bool freeze = false;
    bool militaryTime = false;
    std::optional<bool> introFirst = {};
    std::optional<bool> titleBox = {};
    std::optional<int> maxLives = {};
    std::optional<int> maxScore = {};
    int hours = 0;  ///< of the start time, in the morning or the afternoon
    int minutes = 0;
    std::optional<bool> afternoon = {};
    std::optional<int> deltaTime = {};
    std::optional<int> startRoom = {};
    std::optional<Place> startRoomPlace = {};
    std::optional<int> resurrectionRoom = {};
    std::optional<int> treasureRoom = {};
    int scoreMode = 0;
    int statusMode = 0;
    bool longString = false;
    /// A game without VERSION whose BeforeCommand or AfterCommand switched it to 1.83: its header
    /// changes so (finishCommandsHeader); once one that runs has said so, its time tokens are 1.83's.
    bool switchedTo183 = false;
    bool told183 = false;
    bool fixMultinoun = false;               ///< OncePerTurn turns on FIX_MULTINOUN
    std::map<HeaderField, int> config = {};  ///< the interpreter's options that CONFIG sets
};

class Compiling {
  public:
    Compiling(const Source& source, std::vector<SourceFile> files);
    Compiling(const Compiling&) = delete;  // the defines ask its labels

    Reading reading;
    const Source& source;
    Labels labels;
    std::vector<ObjectBlock> objects;  ///< in the order of their blocks
    std::vector<MessageBlock> messageBlocks;
    std::set<std::pair<language::ObjectKind, int>> seenObjects;  ///< the objects the second pass has read
    ObjectDefaults defaults;                                     ///< from the second pass on
    std::set<language::ObjectKind> defaultsListed;  ///< the kinds whose DEFAULT blocks this pass has met
    ObjectRanges ranges;
    bool objectsLabelled = false;
    bool messagesLabelled = false;
    /// The kinds whose first declaration in the source is a label: a number of the kind draws a warning.
    language::OperandTypes labelledKinds = 0;
    language::OperandTypes declaredKinds = 0;  ///< the kinds that some declaration gives
    std::optional<Values> values;              ///< from the second pass on
    GameFile game;
    Settings settings;
    std::int64_t points = 0;  ///< the sum of every object's POINTS
    GameModel model;
    /// The headers of the commands and of their RedirectTo tokens, as the first pass met them.
    std::vector<std::pair<std::string, Place>> headers;
    /// Each noun's END_ line, and whether a READABLE line stood before it, for readableWithText.
    struct NounEnd {
        int number = 0;
        Place closing = {};
        bool readable = false;
    };
    std::vector<NounEnd> nounEnds;
    bool hasAfter = false;           ///< an AFTER block stands in the game (under VERSION MAGX)
    bool titleGiven = false;         ///< a TITLE block gave text
    bool instructionsGiven = false;  ///< an INSTRUCTIONS block gave text

    Diagnostics& diagnostics() { return reading.diagnostics; }

    /// The number that a value gives where a number of `types` is read, as the second pass stores it: a
    /// label's number (a label of another kind draws a warning and is used all the same), a number
    /// replaced when out of range (a number where the kind is labelled draws a warning); counted in the
    /// signature (a label only when `countLabel`). Nothing, with its error said, for an undefined label
    /// or none at all (`missing` says what the compiler says of that; empty for nothing).
    std::optional<std::int64_t> valueOf(const Value& value, language::OperandTypes types, Place place,
                                        std::string_view missing = "", bool countLabel = true);
    /// A label's number where a value of `types` is read, the label counted as used; a label of another
    /// kind draws a warning. Nothing, with its error said, for a label never declared or without its ].
    std::optional<int> labelNumber(const Value& value, language::OperandTypes types, Place place);
    /// The warning for a number written where the kind is labelled.
    void expectLabels(std::int64_t number, language::OperandTypes types, Place place);
    /// The value stored for a number of `types`, counted in the signature unless not `counted`; a
    /// replaced number draws a warning.
    std::optional<std::int64_t> checked(std::int64_t number, language::OperandTypes types, Place place,
                                        bool counted = true);
    /// A new message of the game's own text, numbered after every other: an inline message.
    int addMessage(const TextLines& lines);
    int addMessage(std::span<const std::string> lines) { return addMessage(TextLines(lines)); }
    /// A declaration of the kind, by a label or a number, in the first pass: the first decides whether
    /// the kind is labelled. True when it is the first.
    bool declares(language::OperandTypes kind, bool label);
};

/// The first pass: the objects, messages and labels, the VERB section, and the words of the nouns and
/// creatures; then the objects' numbers. With `shadowAfterFirstFile` the dictionary is shadowed from
/// the first line after the source's first file on (language::Dictionary::beginShadow).
void readFirstPass(Compiling& compiling, bool shadowAfterFirstFile = false);
/// After the first pass: the numbers of the labelled objects, messages, flags, variables and counters,
/// and the ranges of the objects.
void numberFirstPass(Compiling& compiling);
/// The second pass: every block and line, into the game file.
void readSecondPass(Compiling& compiling);
/// Under VERSION MAGX, where a value is read from `rest` and a word (a letter) or a quote comes before any
/// number or label: the compiler tells of the text from there to the line's end, and reads on to a number
/// or label. A value that may be a `text` may begin with a quote. True when told.
bool magxExtraText(Compiling& compiling, Place place, std::string_view rest, bool text);
/// The opening line of an object's or a text's block that gives neither a number nor a label (`rest` the
/// text after its keyword): an error; VERSION MAGX tells of that text too.
void noNumberOrLabel(Compiling& compiling, Place place, std::string_view rest);
/// Reads the body of an object's block, in the second pass.
void readObjectBody(Compiling& compiling, SourceStream& stream, ObjectBlock& object, const Line& opening);
/// Reads a DEFAULT block ("NOUN DEFAULT"), in the second pass: the kind's defaults for later objects.
void readObjectDefaults(Compiling& compiling, SourceStream& stream, language::ObjectKind kind,
                        const Line& opening);
/// True when an object's opening line, the text after its keyword, opens a DEFAULT block.
bool opensDefaults(std::string_view rest);
/// The compiler gives a noun's or a creature's defaults an empty word list at the kind's first DEFAULT
/// block of each pass.
void listDefaults(Compiling& compiling, language::ObjectKind kind);
/// Reads a FLAG, VARIABLE or COUNTER line (`rest` the text after its keyword) or block, in either pass.
void readDeclaration(Compiling& compiling, SourceStream& stream, const TopLevelKeyword& keyword,
                     const Line& line, std::string_view rest);
/// Numbers an entry of a list (a QUESTION, a STANDARD message) in the first pass: a label takes the
/// kind's next number, a number counts as it stands, and the first entry of the kind decides whether all
/// are labels or numbers. False when the value is neither a label nor a number.
bool numberDeclaration(Compiling& compiling, const Value& value, language::OperandTypes kind, Place place);
/// Reads a list block (SUBROUTINES, STRINGS, PICTURES ...), in either pass.
void readList(Compiling& compiling, SourceStream& stream, const TopLevelKeyword& keyword);
/// Reads an OBJFLAG or PROP block (`rest` the text after its keyword), in either pass.
void readObjectAttributes(Compiling& compiling, SourceStream& stream, const TopLevelKeyword& keyword,
                          const Line& opening, std::string_view rest);
/// Reads a line of an object's body that sets one of the game's own flags or properties ("[Dark]",
/// "[Heat] 7"), or that clears a flag ("NOT [Dark]", `text` the part after NOT), in the second pass.
void setObjectAttribute(Compiling& compiling, const ObjectBlock& object, const Line& line,
                        std::string_view text, bool clear);
/// Before the second pass: every object's flags and properties, all 0.
void makeAttributeRecords(Compiling& compiling);
/// Reads a CONFIG block: the interpreter's options that the game sets, in the second pass.
void readConfig(Compiling& compiling, SourceStream& stream, const TopLevelKeyword& keyword);
/// Reads a one-line option at the top level, in the second pass.
void readOption(Compiling& compiling, const Line& line, const KeywordSplit& split);
/// The dialect that a VERSION line names (the word after VERSION), or nothing.
std::optional<Dialect> dialectNamed(std::string_view word);
/// A VERSION line in the second pass (`rest` the text after its keyword): the dialect from there on, as in
/// the first pass, which began again at the default, and what it undoes of the options above it.
void readVersion(Compiling& compiling, std::string_view rest);
/// After the second pass: the instructions file, when no INSTRUCTIONS block gave text, then the title
/// file, when no TITLE block did.
void readTextFiles(Compiling& compiling);
/// After the second pass: the nouns that readableWithText makes readable; returns their END_ lines.
std::vector<Compilation::Readable> makeReadable(Compiling& compiling);
/// Last of all: the game header.
void finishHeader(Compiling& compiling);
/// After the first pass: the verbs of the commands' headers that are no word of the game, the game's words
/// those of `dictionary`.
std::vector<Compilation::OwnVerb> undeclaredVerbs(const Compiling& compiling,
                                                  const language::Dictionary& dictionary);
/// Before the first pass: the verbs that the commands' headers seem to name as the game's own, looked for
/// in the lines of the source's files that begin with COMMAND or RedirectTo: the first word after a
/// creature spoken to that is no word of AGT's own.
/// Only a guess: the first pass holds it against the verbs it finds.
std::vector<Compilation::OwnVerb> guessedOwnVerbs(const Source& source);
/// What the commands change of the game header, after finishHeader.
void finishCommandsHeader(Compiling& compiling);
/// True when a command's line is a token whose message is written on the lines below it.
bool opensInlineMessage(std::string_view line);
/// True when what follows INITIAL opens a text on the lines below it: nothing usable.
bool opensText(std::string_view rest);
/// Reads a COMMAND (or AFTER) block, in the second pass. In a game with AFTER blocks, a COMMAND's tokens
/// begin with BeforeCommand, an AFTER's with AfterCommand.
void readCommand(Compiling& compiling, SourceStream& stream, const Line& opening, std::string_view header,
                 const TopLevelKeyword& keyword);

/// The lines of a text block, up to its END_ line (which it reads), in the order met (in the first pass
/// none: they are passed over); a missing END_ stops the compiler at the file's end.
TextLines readTextLines(SourceStream& stream, std::string_view block);
/// Passes over the lines of a block up to its END_ line; in the first pass an END_ of another name
/// draws a warning.
void skipBlock(SourceStream& stream, std::string_view block);
/// True when the line is an END_ line, which closes the block named `block` (in the first pass one of
/// another name draws a warning).
bool closesBlock(SourceStream& stream, const Line& line, std::string_view block);
/// True when the line is an END_ line, which closes a text block (the exact END_DESCR draws a warning).
bool closesText(SourceStream& stream, const Line& line);
/// True when the line is one the compiler passes over outside a text: blank, or a comment line.
bool isSilent(std::string_view line);

/// The command headers (block 5) and token lists (block 12), in the order the compiler sorts them.
struct CommandBlocks {
    std::string headers;
    std::vector<std::int16_t> tokens;
};
CommandBlocks commandBlocks(Compiling& compiling);

/// The game file, its description text taken from the game.
AgxFile writeGameFile(Compiling& compiling);

}  // namespace compiler
