#pragma once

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
    std::string name = {};            ///< in lower case, as the compiler names it, without its brackets
    language::OperandTypes kind = 0;  ///< what it names: operand::Room, operand::Flag ...
    int number = 0;                   ///< set once its kind is numbered
    Place declared = {};
    int uses = 0;  ///< how often the compiler meets it, in either pass, its declaration among them
};

class Labels {
  public:
    /// Declares a label; nullptr when its name is declared already (the caller says so).
    LabelEntry* declare(std::string_view name, language::OperandTypes kind, Place place);
    /// The label of that name, compared without regard to case, or nullptr.
    LabelEntry* find(std::string_view name);
    const LabelEntry* find(std::string_view name) const;
    /// Every label, in the order of its declaration.
    std::vector<const LabelEntry*> inOrder() const;

  private:
    std::unordered_map<std::string, LabelEntry, language::CaselessHash, language::CaselessEqual> labels_;
};

}  // namespace compiler
