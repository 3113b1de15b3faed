#pragma once

#include "kit/graphics/hershey_font.hpp"

namespace kit {

/// The font drawn when a stroked font cannot be loaded: plain capitals, figures and signs of our own,
/// lines on a grid of five by eight points, in the units and proportions of the Hershey fonts.
/// Small letters are drawn as capitals.
StrokeFont plainFont();

}  // namespace kit
