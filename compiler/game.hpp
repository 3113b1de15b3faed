#pragma once

#include <cstdint>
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
};

}  // namespace compiler
