// The object files joined as gather joins them: the order of the files, the VERB section of the
// commands' own verbs, READABLE, line ends, and where each line came from.
#include "tools/differential/join.hpp"

#include <gtest/gtest.h>

namespace {

using differential::FolderFile;
using differential::joinObjectFiles;
using differential::Place;

// The files are given out of order on purpose. Numbers sort by value, 2 before 12 and 9 before 10,
// and a name without a number comes after them. The text file, the backup and GAME.DAT itself are
// left out, and the empty 299.non adds nothing, not even an empty line.
TEST(Join, PutsEachKindInTheOrderOfItsNumbersWithAnEmptyLineAfterEachFile) {
    const auto joined = joinObjectFiles({
        {"c301.chr", "CREATURE 301\r\n"},
        {"12.dta", "ROOM 12\r\n"},
        {"2.dta", "ROOM 2\r\n"},
        {"abc.dta", "ROOM abc\r\n"},
        {"201.non", "NOUN 201\r\n"},
        {"game.inf", "\r\nMAX_LIVES 3\r\n"},
        {"10.mes", "MESSAGE 10\r\n"},
        {"9.mes", "MESSAGE 9\r\n"},
        {"3.cmd", "\r\nCOMMAND look\r\nEND_COMMAND\r\n"},
        {"game.ttl", "TITLE\r\n\r\n"},
        {"notes.txt", "not an object file\r\n"},
        {"12.dta.~1~", "ROOM 99\r\n"},
        {"GAME.DAT", "gather's own\r\n"},
        {"299.non", ""},
    });
    // The first output holds game.inf, then rooms, nouns and creatures. There is no VERB section
    // before them, as "look" is a verb that AGT has.
    EXPECT_EQ(joined.files[0],
              "\r\nMAX_LIVES 3\r\n\r\nROOM 2\r\n\r\nROOM 12\r\n\r\nROOM abc\r\n\r\nNOUN 201\r\n\r\nCREATURE "
              "301\r\n\r\n");
    EXPECT_EQ(joined.files[1], "\r\nCOMMAND look\r\nEND_COMMAND\r\n\r\n");
    EXPECT_EQ(joined.files[2], "MESSAGE 9\r\n\r\nMESSAGE 10\r\n\r\n");
    // The title is the exception to the added empty line: it comes out just as it went in.
    EXPECT_EQ(joined.files[3], "TITLE\r\n\r\n");
}

// A verb is taken from RedirectTo as well as from COMMAND, after the creature spoken to, with or
// without a comma, and after an article. RUB repeats rub in other letters and is not declared
// again; "open" is AGT's own, and ANY names no verb.
TEST(Join, DeclaresTheVerbsThatAgtLacksInTheOrderOfTheCommands) {
    const auto joined = joinObjectFiles({
        {"1.cmd", "\r\nCOMMAND rub lamp\r\nRedirectTo wave lamp\r\nEND_COMMAND\r\n"},
        {"2.cmd", "\r\nCOMMAND troll, polish the lamp\r\nEND_COMMAND\r\n"},
        {"3.cmd", "\r\nCOMMAND the open door\r\nEND_COMMAND\r\n"},
        {"4.cmd", "\r\nCOMMAND RUB it\r\nEND_COMMAND\r\n"},
        {"5.cmd", "\r\nCOMMAND ANY\r\nEND_COMMAND\r\n"},
        {"6.cmd", "\r\nCOMMAND troll dig\r\nEND_COMMAND\r\n"},
        {"2.dta", "ROOM 2\r\nHall\r\nEND_ROOM\r\n"},
        {"c300.chr", "CREATURE 300\r\ntroll\r\nugly\r\nA troll.\r\nEND_CREATURE\r\n"},
    });
    EXPECT_EQ(joined.ownVerbs, (std::vector<std::string>{"rub", "wave", "polish", "dig"}));
    // The dummy verbs are numbered from 1 in the order of ownVerbs, and the section stands before
    // everything else in the file. Only the start is compared, because the rest belongs to other
    // tests.
    EXPECT_TRUE(
        joined.files[0].starts_with("VERB\r\nDUMMY_VERB1 rub\r\nDUMMY_VERB2 wave\r\nDUMMY_VERB3 "
                                    "polish\r\nDUMMY_VERB4 dig\r\nEND_VERB\r\n\r\n"
                                    "ROOM 2\r\n"));
}

TEST(Join, GivesANounWithAReadTextButNoReadableItsReadableBeforeEndNoun) {
    const std::string noun =
        "NOUN 201\r\nbook\r\nred\r\nA red book.\r\nSIZE 2\r\nEND_NOUN\r\n\r\nTEXT "
        "201\r\nWords.\r\nEND_TEXT\r\n";
    EXPECT_EQ(joinObjectFiles({{"201.non", noun}}).files[0],
              "NOUN 201\r\nbook\r\nred\r\nA red book.\r\nSIZE 2\r\nREADABLE\r\nEND_NOUN\r\n\r\nTEXT "
              "201\r\nWords.\r\n"
              "END_TEXT\r\n\r\n");
    // A noun that is already READABLE gets no second one; only the empty line after the file is
    // added.
    const std::string readable =
        "NOUN 201\r\nbook\r\nred\r\nA red book.\r\nREADABLE\r\nEND_NOUN\r\nTEXT 201\r\nEND_TEXT\r\n";
    EXPECT_EQ(joinObjectFiles({{"201.non", readable}}).files[0], readable + "\r\n");
    // Here "TEXT 201" is a line inside the noun's description, not the start of a text to read, so
    // the noun stays as it is.
    const std::string untold =
        "NOUN 201\r\nbook\r\nred\r\nA red book.\r\nEND_NOUN\r\nNOUN_DESCR 201\r\nTEXT "
        "201\r\nEND_NOUN_DESCR\r\n";
    EXPECT_EQ(joinObjectFiles({{"201.non", untold}}).files[0], untold + "\r\n");
}

TEST(Join, EndsEveryLineWithCrLfWhateverTheFileEndedItWith) {
    struct Case {
        const char* bytes;
        const char* joined;
    };
    // Each result ends with one CR LF more than the file's own lines need, the empty line that
    // follows a file. The third case has no line end after END_ROOM and gets one before it.
    const Case cases[] = {
        {"ROOM 2\nHall\nEND_ROOM\n", "ROOM 2\r\nHall\r\nEND_ROOM\r\n\r\n"},
        {"ROOM 2\rHall\rEND_ROOM\r", "ROOM 2\r\nHall\r\nEND_ROOM\r\n\r\n"},
        {"ROOM 2\r\nHall\r\nEND_ROOM", "ROOM 2\r\nHall\r\nEND_ROOM\r\n\r\n"},
        // A CR before CR LF ends a line of its own, an empty one, as an AGT compiler reads it.
        {"ROOM 2\r\r\nHall\r\n", "ROOM 2\r\n\r\nHall\r\n\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(joinObjectFiles({{"2.dta", c.bytes}}).files[0], c.joined);
    }
}

TEST(Join, TracesEachLineBackToItsObjectFile) {
    const auto joined = joinObjectFiles({
        {"1.cmd", "\r\nCOMMAND rub lamp\r\nEND_COMMAND\r\n"},
        {"2.dta", "ROOM 2\r\nHall\r\nEND_ROOM\r\n"},
        {"201.non", "NOUN 201\r\nbook\r\nred\r\nA red book.\r\nEND_NOUN\r\nTEXT 201\r\nEND_TEXT\r\n"},
    });
    const auto at = [&](const char* file, int line) {
        const Place place = joined.origin(file, line);
        return place.file + ":" + std::to_string(place.line);
    };
    // The name is given in both letter cases here and below, and either finds the same file.
    EXPECT_EQ(at("GAME.dat", 2), "GAME.DAT:2");  // DUMMY_VERB1 rub
    EXPECT_EQ(at("GAME.DAT", 5), "2.dta:1");
    EXPECT_EQ(at("GAME.DAT", 8), "GAME.DAT:8");  // the empty line after 2.dta
    EXPECT_EQ(at("GAME.DAT", 13), "201.non:5");  // READABLE, before END_NOUN
    EXPECT_EQ(at("GAME.DAT", 14), "201.non:5");
    EXPECT_EQ(at("GAME.cmd", 2), "1.cmd:2");
}

}  // namespace
