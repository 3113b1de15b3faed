/*
 * Checks how numbered copies of a file are named, recognised and put in order. Numbers stay
 * decimal strings from the name to the comparison, so they have no upper limit. A copy's temporary
 * file is told by what follows the copy's name.
 */
#include "kit/numbered_copies.hpp"

#include <gtest/gtest.h>

namespace {

TEST(NumberedCopy, NamesAndNumbers) {
    EXPECT_EQ(kit::numberedCopyName("12.dta", "1"), "12.dta.~1~");
    EXPECT_EQ(kit::numberedCopyName("game.inf", "23"), "game.inf.~23~");
    // The rows without a number are names that are no copy of "12.dta". The digits must stand
    // alone, with no sign, space or leading zero, and the whole name must fit: "112.dta.~1~" fails
    // at its front, "12.dta.~1~.non" at its end.
    const struct {
        const char* candidate;
        const char* number;
    } kCases[] = {
        {"12.dta.~1~", "1"},
        {"12.dta.~3~", "3"},
        {"12.dta.~120~", "120"},
        {"12.dta~", ""},
        {"12.dta", ""},
        {"12.dta.~~", ""},
        {"12.dta.~0~", ""},
        {"12.dta.~01~", ""},
        {"12.dta.~1", ""},
        {"12.dta.~1~~", ""},
        {"12.dta.~-1~", ""},
        {"12.dta.~+1~", ""},
        {"12.dta.~ 1~", ""},
        {"12.dta.~1a~", ""},
        {"12.dta.~1~Ab3xYz", ""},
        {"112.dta.~1~", ""},
        {"12.dta.non.~1~", ""},
        {"12.dta.~1~.non", ""},
        // Numbers past a machine word are numbers like any other.
        {"12.dta.~99999999999999999999999~", "99999999999999999999999"},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.candidate);
        EXPECT_EQ(kit::numberOfCopy(row.candidate, "12.dta"), row.number);
    }
}

TEST(NumberedCopy, NumbersCountOnWithoutAnEnd) {
    // 18446744073709551615 is the largest unsigned 64-bit value; adding one in a machine word
    // would wrap to 0.
    const std::pair<const char*, const char*> kNext[] = {
        {"", "1"},
        {"1", "2"},
        {"9", "10"},
        {"199", "200"},
        {"18446744073709551615", "18446744073709551616"},
        {"99999999999999999999", "100000000000000000000"},
    };
    for (const auto& [number, next] : kNext) {
        SCOPED_TRACE(number);
        EXPECT_EQ(kit::copyNumberAfter(number), next);
        EXPECT_TRUE(kit::copyNumberBelow(number, next));
        EXPECT_FALSE(kit::copyNumberBelow(next, number));
    }
    // By value, not by text: 9 is below 10, and a number is not below itself.
    EXPECT_TRUE(kit::copyNumberBelow("9", "10"));
    EXPECT_FALSE(kit::copyNumberBelow("10", "10"));
}

TEST(NumberedCopy, TheTemporaryOfACopyIsKnownByItsName) {
    // A temporary is a valid copy name followed by exactly six letters or digits: "Ab3xY" is one
    // short, and a dot does not count.
    const std::pair<const char*, bool> kCases[] = {
        {"5.mes.~1~Ab3xYz", true},   {"5.mes.~12~000000", true}, {"5.mes.~1~", false},
        {"5.mes.~1~Ab3xY", false},   {"5.mes.~1~Ab3xY.", false}, {"5.mes.~01~Ab3xYz", false},
        {"15.mes.~1~Ab3xYz", false}, {"5.mesAb3xYz", false},
    };
    for (const auto& [candidate, temporary] : kCases) {
        SCOPED_TRACE(candidate);
        EXPECT_EQ(kit::isCopyTemporary(candidate, "5.mes"), temporary);
    }
}

}  // namespace
