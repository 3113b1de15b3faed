#pragma once

#include "kit/display_scheme.hpp"
#include "kit/kit.hpp"

namespace commands {

/// One command, into its number and ".cmd": the category menu and its tokens (main-menu key o).
class CommandEditor {
  public:
    CommandEditor(kit::Kit& kit, kit::DisplayScheme scheme) : kit_(kit), scheme_(scheme) {}
    /// Runs the dialogue to its end; its file is closed when it returns.
    void run();

  private:
    kit::Kit& kit_;
    kit::DisplayScheme scheme_;
};

}  // namespace commands
