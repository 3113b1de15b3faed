#pragma once

#include <string_view>

#include "language/opcodes.hpp"

// The kinds of number that a game's source gives, as the compiler names them in its messages ("Value
// out of range for picture.", "Mixing numbers and labels for pictures.").
namespace compiler {

struct KindNames {
    language::OperandTypes kind = 0;
    std::string_view name = {};    ///< "user string"
    std::string_view plural = {};  ///< "user strings"
};

/// The kind whose range a number read where `types` are taken is checked against, in the order the
/// compiler checks them (a variable before a plain number, an object before a plain number); nullptr for
/// a plain number, an attribute or a property, which are taken as they are.
const KindNames* rangedKind(language::OperandTypes types);

/// The names of one kind (one bit of the operand types); the rooms, nouns and creatures are "objects".
const KindNames& kindNames(language::OperandTypes kind);

}  // namespace compiler
