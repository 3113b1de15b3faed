#include "language/opcodes.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "language/tokens.hpp"

namespace {

using language::findOpcode;
using language::OpcodeKind;

// The designer's categories and the compiler's table are written apart: each token that the designer
// offers must be one that the compiler knows, with as many arguments and of the same sort.
TEST(Opcodes, KnowEveryTokenOfTheCategoriesWithItsArguments) {
    for (const language::Category& category : language::categories()) {
        for (const language::Token& token : category.tokens) {
            SCOPED_TRACE(std::string(category.title) + ": " + std::string(token.name));
            const language::Opcode* opcode = findOpcode(token.name);
            ASSERT_NE(opcode, nullptr);
            EXPECT_EQ(opcode->name, token.name);
            // The designer asks for RedirectTo's command text; the compiler writes its code alone and
            // reads the text as a header of its own.
            const int arguments = token.name == "RedirectTo" ? 0 : token.argumentCount();
            EXPECT_EQ(opcode->argumentCount(), arguments);
            // OR joins conditions: the designer offers it as no condition of its own.
            if (opcode->code != language::kOrCode) {
                EXPECT_EQ(opcode->kind == OpcodeKind::Condition, token.condition);
            }
            EXPECT_EQ(opcode->range, token.range);
            EXPECT_EQ(opcode->code == language::kOrCode, token.joins);
        }
    }
}

TEST(Opcodes, HaveOneCodeEachInTheirKindsRange) {
    std::set<int> codes;
    for (const language::Opcode& opcode : language::opcodes()) {
        SCOPED_TRACE(std::string(opcode.name));
        EXPECT_TRUE(codes.insert(opcode.code).second) << "code " << opcode.code << " twice";
        const int base = opcode.kind == OpcodeKind::Condition ? 0
                         : opcode.kind == OpcodeKind::Action  ? 1000
                                                              : 2000;
        EXPECT_GE(opcode.code, base);
        EXPECT_LT(opcode.code, base + 1000);
        EXPECT_EQ(findOpcode(opcode.name), &opcode);
        for (int i = 0; i < opcode.argumentCount(); ++i)
            EXPECT_NE(opcode.types[static_cast<std::size_t>(i)], 0U);
    }
}

TEST(FindOpcode, IgnoresCaseAndKnowsNoOtherWord) {
    struct Case {
        const char* name;
        int code;  ///< -1 for none
    };
    const Case cases[] = {
        {"atlocation", 0},         {"NOT", language::kNotCode},
        {"or", language::kOrCode}, {"DONEWITHTURN", 2004},
        {"MoveInDirection", 1161}, {"PrintMessage", 1083},
        {"AtLocationX", -1},       {"", -1},
        {"Frobnicate", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const language::Opcode* opcode = findOpcode(c.name);
        EXPECT_EQ(opcode ? opcode->code : -1, c.code);
    }
}

}  // namespace
