#include "language/verbs.hpp"

#include <gtest/gtest.h>

namespace {

// A verb's number is its place in the game file's verb lists: the table must keep AGT's order.
TEST(BuiltInVerbs, AreInTheOrderOfTheirNumbers) {
    struct Case {
        int number;
        std::string_view verb;
    };
    const Case cases[] = {
        {0, "any"},         {1, "north"},  {11, "enter"}, {19, "look"},     {20, "examine"},
        {31, "tell"},       {33, "get"},   {39, "list"},  {42, "listexit"}, {49, "fire"},
        {55, "magic_word"}, {59, "again"}, {73, "sound"}, {76, "dir_addr"},
    };
    const auto verbs = language::builtInVerbs();
    ASSERT_EQ(verbs.size(), static_cast<std::size_t>(language::kBuiltInVerbs));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verb);
        EXPECT_EQ(verbs[static_cast<std::size_t>(c.number)].words[0], c.verb);
    }
}

}  // namespace
