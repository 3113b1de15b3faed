/*
 * Checks how kit::foldAlt turns a series of terminal reads into keys, and which reads
 * kit::mayStartAlt says can begin an Alt key. An Esc directly before a letter, a digit, the tested
 * punctuation, Enter or Backspace becomes one key with alt set; before a space, Tab, Ctrl-C, an
 * accented letter, an arrow or F1 both keys stay as they were. A read without a value gives no key
 * and parts an Esc from what follows. Actual and expected lists are compared as the text that
 * describe makes of them.
 */
#include "kit/curses/alt_folding.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kit::TerminalKey;
using kit::TerminalRead;
using Kind = TerminalKey::Kind;

constexpr TerminalKey character(char32_t c) {
    return {.kind = Kind::Character, .character = c};
}
constexpr TerminalKey alt(char32_t c) {
    return {.kind = Kind::Character, .character = c, .alt = true};
}
constexpr TerminalKey named(Kind kind) {
    return {.kind = kind};
}
// Esc reaches the folding as an ordinary character with code 27 and no alt; only the read behind
// it decides whether it stays a key of its own.
constexpr TerminalKey kEsc = character(27);
// A read that took place but gave no key. It differs from an empty list of reads, because it ends
// an Esc before it.
constexpr TerminalRead kNoKey = std::nullopt;

// Keys as short words, so that a failure shows which key went wrong: "Esc", "Alt+x", "x", "U+00E9", "key 1".
std::string describe(const std::vector<TerminalKey>& keys) {
    std::string text;
    for (const TerminalKey& key : keys) {
        if (!text.empty()) text += ", ";
        if (key.alt) text += "Alt+";
        // Other keys have no character to show, so the number of their kind and their function
        // number stand for them.
        if (key.kind != Kind::Character) {
            text += "key " + std::to_string(static_cast<int>(key.kind)) + " " + std::to_string(key.number);
            continue;
        }
        if (key.character == 27) {
            text += "Esc";
        } else if (key.character > ' ' && key.character < 127) {
            // Only 33 to 126 reach this cast, so the character fits a char and can be seen in the
            // message.
            text += static_cast<char>(key.character);
        } else {
            text += "U+" + std::to_string(static_cast<unsigned>(key.character));
        }
    }
    return text;
}

TEST(AltFolding, AnEscFollowedAtOnceByALetterOrDigitIsAltWithIt) {
    struct Case {
        const char* what;
        std::vector<TerminalRead> reads;
        std::vector<TerminalKey> keys;
    };
    // An Esc is used up by one key at most: Esc, a, b gives Alt+a and then b. With Esc, Esc, a the
    // first Esc stays and the second joins the a.
    const Case cases[] = {
        {"nothing read", {}, {}},
        {"Esc alone", {kEsc}, {kEsc}},
        {"Esc and a letter", {kEsc, character('x')}, {alt('x')}},
        {"Esc and a capital", {kEsc, character('Q')}, {alt('Q')}},
        {"Esc and a digit", {kEsc, character('7')}, {alt('7')}},
        {"Esc and zero", {kEsc, character('0')}, {alt('0')}},
        {"Esc and Enter", {kEsc, character('\r')}, {alt('\r')}},
        {"Esc and a full stop", {kEsc, character('.')}, {alt('.')}},
        {"Esc and a bracket", {kEsc, character('[')}, {alt('[')}},
        {"Esc and a tilde", {kEsc, character('~')}, {alt('~')}},
        {"Esc and DEL", {kEsc, character(127)}, {alt(127)}},
        {"Esc and Ctrl-H", {kEsc, character(8)}, {alt(8)}},
        {"Esc and the Backspace key",
         {kEsc, named(Kind::Backspace)},
         {TerminalKey{.kind = Kind::Backspace, .alt = true}}},
        {"Esc and a space", {kEsc, character(' ')}, {kEsc, character(' ')}},
        {"Esc and Tab", {kEsc, character('\t')}, {kEsc, character('\t')}},
        {"Esc and Ctrl-C", {kEsc, character(3)}, {kEsc, character(3)}},
        {"Esc and an accented letter", {kEsc, character(U'é')}, {kEsc, character(U'é')}},
        {"Esc and Up", {kEsc, named(Kind::Up)}, {kEsc, named(Kind::Up)}},
        {"Esc and F1",
         {kEsc, TerminalKey{.kind = Kind::Function, .number = 1}},
         {kEsc, TerminalKey{.kind = Kind::Function, .number = 1}}},
        {"Esc twice", {kEsc, kEsc}, {kEsc, kEsc}},
        {"Esc twice and a letter", {kEsc, kEsc, character('a')}, {kEsc, alt('a')}},
        {"the letter after an Alt letter stays a letter",
         {kEsc, character('a'), character('b')},
         {alt('a'), character('b')}},
        {"a letter and then Esc", {character('a'), kEsc}, {character('a'), kEsc}},
        {"a code that is no key gives nothing", {kNoKey}, {}},
        {"a code that is no key ends the Esc before it",
         {kEsc, kNoKey, character('a')},
         {kEsc, character('a')}},
        {"keys around a code that is no key",
         {character('a'), kNoKey, character('b')},
         {character('a'), character('b')}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(describe(kit::foldAlt(c.reads)), describe(c.keys));
    }
}

TEST(AltFolding, OnlyAnEscWaitsForTheReadBehindIt) {
    EXPECT_TRUE(kit::mayStartAlt(kEsc));
    // Alt+x is among these because a key that already has alt set is complete and waits for
    // nothing.
    for (const TerminalRead& read : {TerminalRead{character('x')}, TerminalRead{alt('x')}, kNoKey,
                                     TerminalRead{character('[')}, TerminalRead{named(Kind::Left)}}) {
        // The read is tested before it is dereferenced, since the list holds one without a value.
        SCOPED_TRACE(read ? describe({*read}) : "no key");
        EXPECT_FALSE(kit::mayStartAlt(read));
    }
}

}  // namespace
