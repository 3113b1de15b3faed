#pragma once

#include "kit/colour.hpp"

namespace kit {

/// The designer's two display schemes, chosen once at start-up.
enum class DisplayScheme { Monochrome, Colour };

/// A colour that depends on the display scheme: one for each, as the screens' tables give them.
struct SchemeColour {
    Colour monochrome;
    Colour colour;

    constexpr Colour in(DisplayScheme scheme) const {
        return scheme == DisplayScheme::Monochrome ? monochrome : colour;
    }
};

/// The colour roles that most screens share.
namespace roles {
/// The whole screen behind the panels, cleared first.
inline constexpr SchemeColour kScreen{Colour::Black, Colour::LightGrey};
/// The text of most panels.
inline constexpr SchemeColour kPanelText{Colour::Black, Colour::White};
/// Panel backgrounds: light grey in the monochrome scheme, the named colour in the colour scheme.
inline constexpr SchemeColour kBluePanel{Colour::LightGrey, Colour::Blue};
inline constexpr SchemeColour kGreenPanel{Colour::LightGrey, Colour::Green};
inline constexpr SchemeColour kRedPanel{Colour::LightGrey, Colour::Red};
}  // namespace roles

}  // namespace kit
