/*
 * Finds which unshare options work on this machine by mounting a small tmpfs with each way in turn
 * and taking the first that succeeds.
 */
#include "tests/support/mount_namespace.hpp"

#include <unistd.h>

#include <cstdlib>

namespace testing_support {

std::optional<std::vector<std::string>> mountNamespace(const std::filesystem::path& probe) {
    std::vector<std::vector<std::string>> ways = {{"--user", "--map-root-user", "--mount"}};
    if (::geteuid() == 0) ways.push_back({"--mount"});
    for (const auto& way : ways) {
        std::string command = kUnshare;
        for (const std::string& option : way) command += " " + option;
        command += " sh -c 'mount -t tmpfs -o size=4k probe \"$1\"' sh " + shellQuoted(probe.string()) +
                   " >/dev/null 2>&1";
        // The mount belongs to the namespace of that shell, so it is gone once the command ends.
        if (std::system(command.c_str()) == 0) return way;
    }
    return std::nullopt;
}

std::string shellQuoted(const std::string& text) {
    return "'" + text + "'";
}

}  // namespace testing_support
