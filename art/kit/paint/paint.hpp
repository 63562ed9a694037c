#pragma once

// The whole paint kit. docs/art.md shows how it is used.

#include "kit/paint/canvas.hpp"
#include "kit/paint/dice.hpp"
#include "kit/paint/lettering.hpp"
#include "kit/paint/materials.hpp"
#include "kit/paint/palette.hpp"
#include "kit/paint/pictures.hpp"
#include "kit/paint/shape.hpp"
