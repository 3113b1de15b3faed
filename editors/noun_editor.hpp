#pragma once

#include "kit/display_scheme.hpp"
#include "kit/kit.hpp"

namespace editors {

/// One noun, into its number and ".non" (main-menu key n).
class NounEditor {
public:
    NounEditor(kit::Kit& kit, kit::DisplayScheme scheme) : kit_(kit), scheme_(scheme) {}
    /// Runs the dialogue to its end; its file is closed when it returns.
    void run();

private:
    kit::Kit& kit_;
    kit::DisplayScheme scheme_;
};

}  // namespace editors
