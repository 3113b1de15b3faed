#include <gtest/gtest.h>

#include "compiler/compiler.hpp"

namespace {

TEST(DumpAgx, SaysWhyBytesAreNoGameFile) {
    EXPECT_EQ(compiler::dumpAgx("GAME"), "not an AGX file: shorter than its header\n");
}

}  // namespace
