/*
 * Checks how file names alone decide which files of a game's folder are read and in what order.
 * The first test gives single names to classifyFileName, which yields a kind, the text of the
 * number and a flag for a missing letter, or nothing for a file to pass over. The second gives a
 * mixed list to objectFilesOf and looks at the order, the bytes, the numbers and the findings that
 * come out. A badly formed number or a missing letter does not drop a file: it stays in the list
 * and carries a finding.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gather/judge/gathering.hpp"
#include "gather/shown_text.hpp"

namespace {

using gather::FragmentKind;

TEST(ClassifyFileName, FindsTheObjectFilesByTheirNamesInAnyCase) {
    struct Case {
        const char* name;
        // When false, classifyFileName must return nothing, and the remaining fields of the row
        // are not compared.
        bool read;
        FragmentKind kind;
        // The text as the name spells it, not a parsed value: "012.DTA" keeps its zero, "abc.non"
        // gives "abc", and "C301.Chr" gives "301" without its letter.
        const char* numberText;
        // True for a creature's file without the leading c, as 301.chr, which is still classified
        // as a creature.
        bool lacksLetter;
    };
    const Case cases[] = {
        {"12.dta", true, FragmentKind::Room, "12", false},
        {"012.DTA", true, FragmentKind::Room, "012", false},
        {".dta", true, FragmentKind::Room, "", false},
        {"201.non", true, FragmentKind::Noun, "201", false},
        {"abc.non", true, FragmentKind::Noun, "abc", false},
        {"c301.chr", true, FragmentKind::Creature, "301", false},
        {"C301.Chr", true, FragmentKind::Creature, "301", false},
        {"cabc.chr", true, FragmentKind::Creature, "abc", false},
        {"301.chr", true, FragmentKind::Creature, "301", true},
        {"12.mes", true, FragmentKind::Message, "12", false},
        {"7.cmd", true, FragmentKind::Command, "7", false},
        {"game.inf", true, FragmentKind::GameInfo, "", false},
        {"Game.Inf", true, FragmentKind::GameInfo, "", false},
        {"game.ttl", true, FragmentKind::Title, "", false},
        {"game.cmd", true, FragmentKind::Command, "game", false},
        // The four files that gather writes, and other files.
        {"GAME.DAT", false, {}, "", false},
        {"GAME.CMD", false, {}, "", false},
        {"GAME.MSG", false, {}, "", false},
        {"GAME.TTL", false, {}, "", false},
        {"12.dat", false, {}, "", false},
        // The old content that the designer and the finisher keep of a file they write anew: NAME.~N~, and
        // NAME~ of the programs before.
        {"12.dta~", false, {}, "", false},
        {"201.non~", false, {}, "", false},
        {"c301.chr~", false, {}, "", false},
        {"12.mes~", false, {}, "", false},
        {"7.cmd~", false, {}, "", false},
        {"game.inf~", false, {}, "", false},
        {"Game.Ttl~", false, {}, "", false},
        {"12.dta~Ab3xYz", false, {}, "", false},  // a copy being written
        {"12.dta.~1~", false, {}, "", false},
        {"game.inf.~12~", false, {}, "", false},
        {"12.dta.~2~Ab3xYz", false, {}, "", false},  // a numbered copy being written
        {"README", false, {}, "", false},
        {"verbs.txt", false, {}, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto name = gather::classifyFileName(c.name);
        ASSERT_EQ(name.has_value(), c.read);
        // A refused name has no value to look into, so the checks below would dereference an empty
        // optional.
        if (!name) continue;
        EXPECT_EQ(name->kind, c.kind);
        EXPECT_EQ(name->numberText, c.numberText);
        EXPECT_EQ(name->lacksLetter, c.lacksLetter);
    }
}

TEST(ObjectFilesOf, PutsTheFilesInTheOrderOfTheGameFilesAndSaysWhatIsWrongWithTheirNames) {
    // Each file's content is a different letter, so bytes that end up with the wrong name after
    // sorting show.
    const std::vector<gather::SourceFile> files = {
        {"10.dta", "a"},  {"notes.txt", "b"}, {"2.cmd", "c"},    {"game.ttl", "d"}, {"abc.non", "e"},
        {"301.chr", "f"}, {"2.dta", "g"},     {"game.inf", "h"}, {"GAME.DAT", "i"}, {"1.mes", "j"},
    };
    const auto objects = gather::objectFilesOf(files);
    std::vector<std::string> order;
    for (const auto& object : objects) order.push_back(object.file);
    // Ten files go in and eight come out, without notes.txt and GAME.DAT. Rooms go by number:
    // 2.dta precedes 10.dta, though as text "10" sorts before "2".
    EXPECT_EQ(order, (std::vector<std::string>{"game.inf", "game.ttl", "2.dta", "10.dta", "abc.non",
                                               "301.chr", "1.mes", "2.cmd"}));
    EXPECT_EQ(objects[2].bytes, "g");
    EXPECT_EQ(objects[2].number, 2);
    // Comparing the whole vector also proves that the bad number gives exactly one finding.
    EXPECT_EQ(objects[4].findings,
              (std::vector<gather::Finding>{{.file = "abc.non",
                                             .severity = gather::Severity::Warning,
                                             .message = "the noun number \"abc\" is not made of digits"}}));
    EXPECT_EQ(objects[5].findings.front().message,
              "a creature's file is named c and the creature's number, as c301.chr");
}

}  // namespace
