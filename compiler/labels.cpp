#include "compiler/labels.hpp"

#include <algorithm>
#include <tuple>

namespace compiler {

LabelEntry* Labels::declare(std::string_view name, language::OperandTypes kind, Place place) {
    const auto [entry, added] = labels_.try_emplace(
        std::string(name), LabelEntry{.name = language::lowerCase(name), .kind = kind, .declared = place});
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

std::vector<const LabelEntry*> Labels::inOrder() const {
    std::vector<const LabelEntry*> entries;
    for (const auto& [name, entry] : labels_) entries.push_back(&entry);
    std::ranges::sort(entries, {}, [](const LabelEntry* entry) {
        return std::tuple(entry->declared.file, entry->declared.line, entry->name);
    });
    return entries;
}

}  // namespace compiler
