/*
 * Runs an action in a forked child, so that giving up root there leaves the test process as it
 * was.
 */
#include "tests/support/unprivileged.hpp"

#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

int runUnprivileged(const std::function<int()>& action) {
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        // The group goes first, since after setuid the child may no longer change it. Status 97
        // means the switch failed and the action never ran.
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(97);
        ::_exit(action());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace testing_support
