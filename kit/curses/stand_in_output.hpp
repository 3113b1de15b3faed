#pragma once

#include <functional>

namespace kit {

/// Runs `work` while the output `output`, a terminal, goes to a stand-in: a pseudo-terminal of the same
/// size and modes whose output nobody reads, so that nothing `work` writes to `output` reaches the
/// terminal. A resize (SIGWINCH) that comes meanwhile is held back until the output is the terminal
/// again. Returns false, without running `work`, when no stand-in can be made or put in place.
bool withOutputToStandIn(int output, const std::function<void()>& work);

}  // namespace kit
