#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "compiler/layout.hpp"
#include "compiler/numbers.hpp"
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

/// What a status line shows of a flag (its texts when on and when off, as static strings) or of a variable
/// (how many texts, and where the first stands among the property strings), by the flag's or variable's
/// number. The game file holds them when any flag or variable has texts.
struct ItemisedTexts {
    using Texts = std::array<std::int32_t, 2>;
    std::map<int, Texts> flags = {};
    std::map<int, Texts> variables = {};
    /// What an entry without texts of its own shows, until a DEFAULT entry says otherwise.
    std::optional<Texts> flagDefault = Texts{kYesText, kNoText};
    std::optional<Texts> variableDefault = std::nullopt;
    bool any = false;
};

/// One of the game's own flags or properties of its objects: its place among the flags (properties) of
/// rooms, nouns and creatures, -1 for a kind that has it not, and its texts.
struct UserAttribute {
    std::array<int, 3> places = {-1, -1, -1};
    /// A flag's texts when on and when off (static strings); a property's count of texts and where the
    /// first stands among the property strings.
    ItemisedTexts::Texts texts = {};
};

/// The flags and properties that OBJFLAG and PROP give the game's rooms, nouns and creatures (blocks 30
/// to 33), numbered from 0, and each object's values: the flags' bits and the properties' numbers of
/// each room, then of each noun, then of each creature.
struct UserAttributes {
    std::vector<UserAttribute> flags = {};
    std::vector<UserAttribute> properties = {};
    std::array<int, 3> flagCounts = {};  ///< of a room, a noun, a creature
    std::array<int, 3> propertyCounts = {};
    std::vector<std::uint8_t> flagValues = {};
    std::vector<std::int32_t> propertyValues = {};
    bool used = false;          ///< an OBJFLAG or PROP block names kinds of object
    std::size_t flagsRead = 0;  ///< how many the second pass has met
    std::size_t propertiesRead = 0;

    /// How many bytes an object of the kind (0 rooms, 1 nouns, 2 creatures) holds its flags in.
    int flagBytes(std::size_t kind) const;
    /// Where the flags (properties) of each kind's first object begin among the values.
    std::array<int, 3> firstFlagBytes(const ObjectRanges& ranges) const;
    std::array<int, 3> firstProperties(const ObjectRanges& ranges) const;
};

/// One entry of the menu's vocabulary (block 27).
struct MenuEntry {
    int verb = 0;
    int preposition = 0;
    int object = 0;
};

/// The lists of file names, by the blocks that hold them (23 to 26).
enum FileList : std::size_t { kPictureFiles, kRoomPictureFiles, kFontFiles, kSoundFiles, kFileLists };

/// Everything the game file holds, but the bytes of its index.
struct GameFile {
    GameHeader header;
    std::vector<Room> rooms;  ///< first room to last
    std::vector<Noun> nouns;
    std::vector<Creature> creatures;
    std::vector<MessageRecord> messages;          ///< message 1 first
    std::vector<MessageRecord> standardMessages;  ///< block 6
    std::vector<MessageRecord> questions;         ///< block 8
    std::vector<MessageRecord> answers;           ///< block 9
    std::vector<Command> commands;                ///< in the order of the source
    /// RedirectTo lines that never run: the compiler counts a header for each and writes none, so that
    /// as many records of zeros end the headers before they are sorted.
    int unreachedRedirects = 0;
    Descriptions descriptions;
    StaticStrings strings;
    Vocabulary vocabulary;
    ItemisedTexts itemised;
    std::vector<std::string> userStrings;                     ///< block 10, user string 1 first
    std::vector<int> roomPictureNames;                        ///< block 16: the word of each room picture
    std::vector<int> globalNouns;                             ///< block 17
    std::array<int, 31> flagNouns = {};                       ///< block 18: the word of each room flag
    std::array<std::vector<std::int32_t>, kFileLists> files;  ///< blocks 23-26, as static strings
    std::vector<MenuEntry> menu;                              ///< block 27
    std::vector<int> prepositions;                            ///< block 29: where each one's word list begins
    UserAttributes attributes;
    std::vector<std::int32_t> propertyStrings;  ///< block 34: the texts of variables and properties
};

}  // namespace compiler
