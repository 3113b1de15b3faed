/*
 * Checks the tables that describe object kinds, directions, keywords and description blocks,
 * mostly by looking an entry up and comparing its fields with a hand-written expectation. Several
 * tables have to agree with one another: the position of a direction is at once its enumeration
 * value and the setting of its exit keyword. Lookups return a pointer that is null when nothing
 * matches, so the tests settle presence before they read a field. A few rules are checked while
 * compiling, so breaking them stops the build instead of failing a run.
 */
#include "language/objects.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace {

using language::Direction;
using language::ObjectKind;
using language::Property;
using language::body::Creature;
using language::body::Noun;
using language::body::Room;

// The number goes into the file name except for the title and the game information, which have one
// fixed name and take an empty number. A creature's name also gets a leading c, so 301 gives
// c301.chr.
TEST(Objects, EachKindHasTheFileThatTheDesignerWrites) {
    struct Case {
        ObjectKind kind;
        std::string number;
        std::string file;
    };
    const Case cases[] = {
        {ObjectKind::Room, "12", "12.dta"},        {ObjectKind::Noun, "201", "201.non"},
        {ObjectKind::Creature, "301", "c301.chr"}, {ObjectKind::Message, "7", "7.mes"},
        {ObjectKind::Command, "3", "3.cmd"},       {ObjectKind::Title, "", "game.ttl"},
        {ObjectKind::GameInfo, "", "game.inf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(language::objectFileName(c.kind, c.number), c.file);
        // Catches an entry standing in the wrong place of the table, which would hand one kind the
        // facts of another.
        EXPECT_EQ(language::objectKind(c.kind).kind, c.kind);
    }
    EXPECT_EQ(language::openingLine(ObjectKind::Creature, "301"), "CREATURE 301");
    EXPECT_EQ(language::objectKind(ObjectKind::Noun).closing, "END_NOUN");
}

// The order is a contract: reordering the directions without the enumeration and the exit keywords
// would make an exit lead the wrong way.
TEST(Objects, DirectionsStandInTheOrderOfARoomsExitsAndLeadBack) {
    const std::pair<std::string, std::string> keywords[] = {
        {"NORTH", "N"},      {"SOUTH", "S"},      {"EAST", "E"},       {"WEST", "W"},
        {"NORTHEAST", "NE"}, {"NORTHWEST", "NW"}, {"SOUTHEAST", "SE"}, {"SOUTHWEST", "SW"},
        {"UP", "U"},         {"DOWN", "D"},       {"ENTER", "IN"},     {"EXIT", "OUT"},
    };
    // Fatal on purpose, because the loop uses one index for both arrays and would run past the
    // shorter one.
    ASSERT_EQ(std::size(language::kDirections), std::size(keywords));
    for (std::size_t i = 0; i < std::size(keywords); ++i) {
        const language::DirectionFacts& facts = language::kDirections[i];
        SCOPED_TRACE(facts.keyword);
        EXPECT_EQ(static_cast<std::size_t>(facts.direction), i);
        EXPECT_EQ(facts.keyword, keywords[i].first);
        EXPECT_EQ(facts.shortKeyword, keywords[i].second);
        EXPECT_NE(facts.opposite, facts.direction);
        // Going back twice must return to the start: NORTHEAST at index 4 leads to SOUTHWEST at 7,
        // and that one back to 4.
        EXPECT_EQ(language::direction(facts.opposite).opposite, facts.direction);
        // The long and the short form must lead to the same exit: DOWN and D both carry the
        // setting 9.
        for (const std::string_view name : {facts.keyword, facts.shortKeyword}) {
            const language::ObjectKeyword* keyword = language::findObjectKeyword(name, Room);
            ASSERT_NE(keyword, nullptr);
            EXPECT_EQ(keyword->property, Property::Exit);
            EXPECT_EQ(keyword->setting, static_cast<int>(i));
        }
    }
    EXPECT_EQ(language::direction(Direction::Northeast).opposite, Direction::Southwest);
}

// Lookup ignores case and depends on the kind of object: UNMOVABLE is found for a noun but not for
// a creature. A near miss such as NORTHH finds nothing.
TEST(Objects, AKeywordBelongsToTheKindsThatTakeIt) {
    struct Case {
        std::string name;
        language::BodyKinds kind;
        bool taken;
        Property property = Property::Remark;
        // The setting is the value that the keyword gives its property. UNMOVABLE shares the
        // property Movable and carries 0, so comparing the property alone would not tell the
        // negative keyword from a positive one.
        int setting = 1;
    };
    const Case cases[] = {
        {"hostile", Creature, true, Property::Hostile},
        {"HOSTILE", Room, false},
        {"UNMOVABLE", Noun, true, Property::Movable, 0},
        {"UNMOVABLE", Creature, false},
        {"NOUN_SYNONYMS", Creature, true, Property::Synonyms},
        {"CREATURE_SYNONYMS", Noun, false},
        {"WEIGHT", Room, false},
        {"SCORE", Creature, true, Property::Points},
        {"special", Room, true, Property::Exit, language::kSpecialExitIndex},
        {"FEMALE", Creature, true, Property::Gender, language::kFemale},
        {"OPENABLE", Noun, true, Property::Closable},
        {"INITIAL", Room, true, Property::Initial},
        {"NORTHH", Room, false},
        {"MAX_LIVES", Room, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const language::ObjectKeyword* keyword = language::findObjectKeyword(c.name, c.kind);
        ASSERT_EQ(keyword != nullptr, c.taken);
        // Needed for the rows that expect no keyword: the assertion above passes for them with a
        // null pointer.
        if (!keyword) continue;
        EXPECT_EQ(keyword->property, c.property);
        EXPECT_EQ(keyword->setting, c.setting);
    }
    EXPECT_TRUE(language::isObjectKeyword("weapon"));
    EXPECT_FALSE(language::isObjectKeyword("FROBNICATE"));
}

// A name may stand in several entries as long as their kinds do not overlap; otherwise a lookup by
// name and kind would have two answers.
TEST(Objects, NoKindTakesAKeywordTwice) {
    std::set<std::pair<std::string, language::BodyKinds>> seen;
    for (const language::ObjectKeyword& keyword : language::kObjectKeywords) {
        for (const language::BodyKinds kind : {Room, Noun, Creature}) {
            // The kinds of a keyword are bits, so one entry can serve several kinds and is
            // recorded once for each.
            if ((keyword.kinds & kind) == 0) continue;
            // The set refuses a pair that it already holds, and second is then false.
            EXPECT_TRUE(seen.emplace(std::string(keyword.name), kind).second) << keyword.name;
        }
    }
}

TEST(Objects, DescriptionBlocksBelongToTheirObjects) {
    struct Case {
        std::string keyword;
        bool block;
        // Read only when a block is expected; for TALK and ROOM the default has no meaning.
        ObjectKind owner = ObjectKind::Room;
    };
    const Case cases[] = {
        {"ROOM_DESCR", true, ObjectKind::Room},
        {"help", true, ObjectKind::Room},
        {"TEXT", true, ObjectKind::Noun},
        {"PLAY_DESCR", true, ObjectKind::Noun},
        {"TALK_DESCR", true, ObjectKind::Creature},
        {"ASK_DESCR", true, ObjectKind::Creature},
        {"MESSAGE", true, ObjectKind::Message},
        {"TALK", false},
        {"ROOM", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyword);
        const language::DescriptionBlock* block = language::findDescriptionBlock(c.keyword);
        ASSERT_EQ(block != nullptr, c.block);
        if (block) {
            EXPECT_EQ(block->owner, c.owner);
        }
    }
    // Both the keyword and its closing line must match, and the block must belong to the kind:
    // END_HELPS is refused for HELP, and TEXT is refused for a room because it belongs to nouns.
    static_assert(language::writesDescriptionBlock("HELP  ", "END_HELP", ObjectKind::Room));
    static_assert(!language::writesDescriptionBlock("HELP  ", "END_HELPS", ObjectKind::Room));
    static_assert(!language::writesDescriptionBlock("TEXT ", "END_TEXT", ObjectKind::Room));
    static_assert(language::writesObjectKeyword("LOCATION  ", Creature));
    static_assert(!language::writesObjectKeyword("LOCATION ", Room));
}

}  // namespace
