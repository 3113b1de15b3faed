#pragma once

#include <functional>

namespace testing_support {

/// Runs `action` in a child process, as the user nobody when the tests run as root, and returns the
/// child's exit status (the action's result), or -1 when the child did not end normally.
int runUnprivileged(const std::function<int()>& action);

}  // namespace testing_support
