#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

/// unshare(1), which the tests that need a disk of their own run the programs under.
inline constexpr const char* kUnshare = "/usr/bin/unshare";

/// The options with which unshare makes a mount namespace here, in which a tmpfs can be mounted on
/// `probe` (an empty directory): in a user namespace of its own, or, for root where user namespaces are
/// not allowed, directly. Nothing where none can be made.
std::optional<std::vector<std::string>> mountNamespace(const std::filesystem::path& probe);

/// The text in single quotes, for a shell command line (the text holds no single quote).
std::string shellQuoted(const std::string& text);

}  // namespace testing_support
