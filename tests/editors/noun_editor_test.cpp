/*
 * Runs the noun editor on the shared script for noun 201 with some entries replaced, and compares
 * the file byte for byte. An entry can hold several keys, because a flag's follow-up or a
 * description's text is typed before the next question. The file takes the flags and values up to
 * END_NOUN, then the description blocks in the order of their questions.
 */
#include "editors/noun_editor.hpp"

#include <gtest/gtest.h>

#include "kit/stops.hpp"
#include "tests/editors/editor_desk.hpp"
#include "tests/editors/editor_scripts.hpp"

// What the noun editor does alone; what it does as the creature editor does is tested over a table of
// both in all_editors_test.cpp.

namespace {

using editors::runNounEditor;
using editors_testing::Desk;
using editors_testing::type;
using namespace editors_testing::noun;

TEST(NounEditor, FollowUpsComeRightAfterTheirFlags) {
    Desk desk;
    auto script = otherKeysScript();
    // Closed and locked are still asked after closable and lockable are denied, and the denials
    // write no line.
    script[kClosable] = "n";
    script[kClosed] = "y";
    script[kLockable] = "n";
    // The y sets the flag and 202 answers the key question that follows at once; without it, the
    // next entry would be read as the key's number.
    script[kLocked] = "y202\r";
    script[kShoot] = "y6\r";
    type(desk, script);
    runNounEditor(desk.ui, desk.objectFiles, kit::DisplayScheme::Monochrome);
    EXPECT_EQ(desk.file("201.non"),
              std::string(kHead) +
                  "CLOSED\r\nLOCKED\r\nKEY 202\r\nPOINTS 5\r\nCAN_SHOOT\r\nNUM_SHOTS 6\r\n"
                  "POSITION on the table\r\nEND_NOUN\r\n" +
                  kNounDescriptionBlock);
}

TEST(NounEditor, DescriptionBlocksInTheirOrderEachFramedByEmptyLines) {
    Desk desk;
    auto script = otherKeysScript();
    // The text may equal the closing line, so END_PLAY_DESCR appears twice, with the empty line
    // between. The x, Enter and minus typed before the plus are ignored.
    script[kPlayDescription] = "y*It hums.\r*END_PLAY_DESCR\r*\rx\r-+";
    script[kPlayDescription + 1] = "y*Made in \x9B caf\x82.\r+";
    // Taken and closed at once, a description still writes its two framing lines.
    script[kPlayDescription + 2] = "y+";
    script[kPlayDescription + 3] = "y*It gives.\r+";
    script[kPlayDescription + 4] = "y*Click.\r+";
    // This description has no y before it: it is asked for without a yes or no.
    script[kNounDescription] = "*An old lamp.\r*END_NOUN_DESCR\r*END_NOUN\r+";
    type(desk, script);
    runNounEditor(desk.ui, desk.objectFiles, kit::DisplayScheme::Colour);
    EXPECT_EQ(desk.file("201.non"),
              std::string(kHead) + "POINTS 5\r\nPOSITION on the table\r\nEND_NOUN\r\n" +
                  "\r\nPLAY_DESCR 201\r\nIt hums.\r\nEND_PLAY_DESCR\r\n\r\nEND_PLAY_DESCR\r\n\r\n"
                  "\r\nTEXT 201\r\nMade in \x9B caf\x82.\r\nEND_TEXT\r\n\r\n"
                  "\r\nPUSH_DESCR 201\r\nEND_PUSH_DESCR\r\n\r\n"
                  "\r\nPULL_DESCR 201\r\nIt gives.\r\nEND_PULL_DESCR\r\n\r\n"
                  "\r\nTURN_DESCR 201\r\nClick.\r\nEND_TURN_DESCR\r\n\r\n"
                  "\r\nNOUN_DESCR 201\r\nAn old lamp.\r\nEND_NOUN_DESCR\r\nEND_NOUN\r\n"
                  "END_NOUN_DESCR\r\n\r\n");
    EXPECT_EQ(desk.terminal.keysLeft(), 0u);
}

TEST(NounEditor, CtrlBreakLeavesTheFileAsFarAsItWasWritten) {
    Desk desk;
    auto script = otherKeysScript();
    // Entries 0 to 6 remain, number to location, which are the answers that produce kHead.
    script.resize(kMove);
    type(desk, script);
    desk.terminal.ctrlBreak();
    EXPECT_THROW(runNounEditor(desk.ui, desk.objectFiles, kit::DisplayScheme::Monochrome), kit::BreakStop);
    // The lines already answered stay, and the break adds no END_NOUN.
    EXPECT_EQ(desk.file("201.non"), kHead);
}

}  // namespace
