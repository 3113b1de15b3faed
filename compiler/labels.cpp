#include "compiler/labels.hpp"

namespace compiler {

LabelEntry* Labels::declare(std::string_view name, language::OperandTypes kind, Place place) {
    const auto [entry, added] = labels_.try_emplace(
        std::string(name), LabelEntry{.name = std::string(name), .kind = kind, .declared = place});
    return added ? &entry->second : nullptr;
}

LabelEntry* Labels::find(std::string_view name) {
    const auto found = labels_.find(name);
    return found == labels_.end() ? nullptr : &found->second;
}

const LabelEntry* Labels::find(std::string_view name) const {
    const auto found = labels_.find(name);
    return found == labels_.end() ? nullptr : &found->second;
}

}  // namespace compiler
