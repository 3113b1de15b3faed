#pragma once

#include "kit/display_scheme.hpp"
#include "kit/kit.hpp"

namespace editors {

/// One creature, into "c", its number and ".chr" (main-menu key c).
class CreatureEditor {
public:
    CreatureEditor(kit::Kit& kit, kit::DisplayScheme scheme) : kit_(kit), scheme_(scheme) {}
    /// Runs the dialogue to its end; its file is closed when it returns.
    void run();

private:
    kit::Kit& kit_;
    kit::DisplayScheme scheme_;
};

}  // namespace editors
