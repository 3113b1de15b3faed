#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "compiler/diagnostics.hpp"
#include "language/opcodes.hpp"
#include "language/words.hpp"

// The game's labels: names in [brackets] that stand for numbers (rooms, nouns, messages, flags ...),
// declared where a block opens or in a list, or by the LABEL statement.
namespace compiler {

struct LabelEntry {
    std::string name = {};  ///< in lower case, as the compiler names it, without its brackets
    /// What it names, one bit: operand::Room, operand::Flag ...; 0 for a LABEL statement's type that the
    /// compiler does not know.
    language::OperandTypes kind = 0;
    int number = 0;  ///< set once its kind is numbered
    Place declared = {};
    /// How often the compiler meets it: the second pass in each [NAME] of its name that it reads (every
    /// line but a comment's, the #define lines among them) and in each value that it reads as the label.
    /// Met less than twice, it is declared but not used.
    int uses = 0;
};

class Labels {
  public:
    /// Declares a label; nullptr when its name is declared already.
    LabelEntry* declare(std::string_view name, language::OperandTypes kind, Place place);
    /// The label of that name, compared without regard to case, or nullptr.
    LabelEntry* find(std::string_view name);
    const LabelEntry* find(std::string_view name) const;
    /// Every label, in the order of their declarations.
    const std::deque<LabelEntry>& all() const { return entries_; }

  private:
    std::deque<LabelEntry> entries_;
    std::unordered_map<std::string, LabelEntry*, language::CaselessHash, language::CaselessEqual> index_;
};

/// True when a label of `kind` may stand where a value of `types` is read, as the compiler judges it: a
/// number takes any label; an exit a room's, a message's, an exit's or nothing's; a place of rooms, nouns,
/// creatures, nothing, the player or worn a label whose kind the compiler's check of such places takes
/// for one of them (a message's for nothing and the player, a flag's for nothing ...); any other place a
/// label of its own kind.
bool takesLabel(language::OperandTypes types, language::OperandTypes kind);

}  // namespace compiler
