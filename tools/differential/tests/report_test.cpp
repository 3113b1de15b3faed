// The summary's classes of difference, and the baseline that lets known classes pass.
#include "tools/differential/report.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace differential;

TEST(Report, ReadsTheBaselineWithoutCommentsAndEmptyLines) {
    // The comment and the empty line give no entry, and the carriage return before the second
    // newline must not stay in the class name, or the sets would differ.
    EXPECT_EQ(
        readBaseline("# known\n\ndesigner -: game file differs\r\nsource -: gather refuses its arguments\n"),
        (std::set<std::string>{"designer -: game file differs", "source -: gather refuses its arguments"}));
}

TEST(Report, FailsOnlyOnAClassBeyondTheBaseline) {
    const Game designer{.kind = GameKind::Designer, .seed = 4};
    const Game damaged{.kind = GameKind::Damaged, .seed = 9, .damage = "unclosed-room", .misread = true};
    GameCheck differs;
    // A class is built from the game's kind, its damage or "-" when there is none, and the
    // difference's kind. The detail and the seed stay out of it, so "first at byte 32" appears in
    // the printed line but not in "designer -: game file differs".
    differs.differences = {{.kind = "game file differs", .detail = "first at byte 32"}};
    GameCheck misread;
    misread.differences = {{.kind = "gather takes a game that the compiler misreads", .detail = ""}};
    Tally tally;
    std::ostringstream out;
    tally.add(designer, differs, out, false);
    tally.add(damaged, misread, out, false);
    // A check without differences prints nothing and adds to no class, which is why the summary
    // below still counts 1 for the designer class after two designer games.
    tally.add(designer, GameCheck{}, out, false);
    EXPECT_EQ(out.str(),
              "seed 4 designer: game file differs: first at byte 32\n"
              "seed 9 damaged unclosed-room (misread): gather takes a game that the compiler misreads: \n");
    EXPECT_TRUE(tally.differsBeyond({}));
    // One known class does not excuse another: the damaged game's class is still outside this
    // baseline, so the answer stays true until both are listed.
    EXPECT_TRUE(tally.differsBeyond({"designer -: game file differs"}));
    EXPECT_FALSE(
        tally.differsBeyond({"designer -: game file differs",
                             "damaged unclosed-room: gather takes a game that the compiler misreads"}));
    std::ostringstream summary;
    tally.summary(summary, {"designer -: game file differs"});
    EXPECT_NE(summary.str().find("designer -: game file differs: 1, seed 4 (in the baseline)"),
              std::string::npos);
    EXPECT_NE(summary.str().find("total"), std::string::npos);
}

}  // namespace
