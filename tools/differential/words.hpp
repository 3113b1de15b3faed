/*
 * Holds constant lists of names, verbs, prepositions and lines of text from which games can be put
 * together. Plain words are mixed with entries that look like comments, directives or end marks,
 * so that text which must be kept as it is can be told from syntax. The two verb lists share no
 * word, and a verb added to both would blur the difference between a dummy verb and a built-in
 * one. The views point at string literals, which live as long as the program, so they can be kept
 * without copying.
 */
#pragma once

#include <string_view>

// The words that generated games are made of.
namespace differential::words {

// clang-format off
inline constexpr std::string_view kRoomNames[] = {
    "Dark Cave", "Hall", "Narrow Passage", "Kitchen", "Garden", "Tower Top", "Cellar", "Library",
    "Old Bridge", "Throne Room", "Forest Path", "Study ! note", "Vault; locked", "Attic", "Well * deep",
};
inline constexpr std::string_view kNounNames[] = {
    "lamp", "sword", "box", "key", "coin", "book", "rope", "bottle", "apple", "ring", "torch", "shield",
    "map", "candle", "bell", "chest",
};
inline constexpr std::string_view kAdjectives[] = {
    "brass", "old", "small", "red", "wooden", "golden", "rusty", "heavy", "shiny", "tiny",
};
inline constexpr std::string_view kCreatureNames[] = {
    "troll", "elf", "dwarf", "guard", "cat", "wizard", "ogre", "goblin", "parrot", "knight",
};
inline constexpr std::string_view kCreatureAdjectives[] = {"ugly", "green", "sleepy", "angry", "wise", "big"};
/// Verbs that AGT lacks: a command with one gives the game a dummy verb.
inline constexpr std::string_view kOwnVerbs[] = {
    "rub", "polish", "xyzzy", "wave", "kiss", "dig", "climb", "sing", "pray", "knock", "plugh", "jump",
};
/// One-word verbs of AGT's own, as an author types them in a command.
inline constexpr std::string_view kBuiltInVerbs[] = {
    "open", "close", "look", "examine", "x", "read", "eat", "drink", "get", "take", "drop", "push", "pull",
    "turn", "play", "attack", "kill", "throw", "put", "light", "wear", "remove", "tell", "ask", "show",
    "north", "n", "up", "enter", "exit", "wait", "yell", "score", "help", "inventory", "lock", "unlock",
};
inline constexpr std::string_view kPrepositions[] = {"in", "on", "with", "at", "to", "under", "into", "from"};
// The leading blanks and the marks at the start of a line are the point of these entries, so
// tidying them would lose the case. In the line with \x82 the blank after the escape ends it; a
// hex digit there would be read as part of the same number.
inline constexpr std::string_view kTextLines[] = {
    "A damp cave. A passage leads north.",
    "You see nothing special.",
    "It glows faintly.",
    "",
    "  Indented by two blanks.",
    "! Not a comment inside a text.",
    "; Nor is this.",
    "* Stars are text here.",
    "> So is this.",
    "REM is no comment in a text.",
    "Words with \"quotes\" and [brackets].",
    "A caf\x82 on the corner.",
    "The end of the line is near.",
    "NORTH is only a word here.",
    "ROOM 12 is not a room here.",
};
// The first two are also in kOwnVerbs, and "open sesame" has two words and starts with a built-in
// verb.
inline constexpr std::string_view kMagicWords[] = {"xyzzy", "plugh", "abracadabra", "open sesame", "shazam"};
// The end mark stands here in both upper and lower case.
inline constexpr std::string_view kTitleLines[] = {
    "THE DARK CAVE", "", "  A game of caves", "by an author", "#define [x] 5", "! not a comment",
    "END OF FILE", "end of file", "x",
};
// clang-format on

}  // namespace differential::words
