#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "language/words.hpp"

namespace language {

/// Things of a table found by their names, the names compared without regard to case, in one look up
/// by a hash of the name. Each name is added once.
template <typename Thing>
class NameIndex {
  public:
    void add(std::string_view name, const Thing& thing) { things_.emplace(std::string(name), &thing); }

    /// The thing of that name, or nullptr.
    const Thing* find(std::string_view name) const {
        const auto found = things_.find(name);
        return found == things_.end() ? nullptr : found->second;
    }

  private:
    std::unordered_map<std::string, const Thing*, CaselessHash, CaselessEqual> things_;
};

}  // namespace language
