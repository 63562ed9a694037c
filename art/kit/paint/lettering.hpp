#pragma once

#include <string>

#include "kit/paint/shape.hpp"

namespace art {

enum class Face { Medium, MediumItalic, Bold, Black, Poster };
enum class Align { Left, Centre, Right };

struct Type {
    double size = 24;
    Face face = Face::Bold;
    Align align = Align::Centre;
    double wrap = 0;        ///< Lines break to stay within this width; 0 breaks them only at '\n'.
    double fit = 0;         ///< The whole is shrunk, if need be, to this width.
    double leading = 1.25;  ///< From line to line, in sizes.
    double tracking = 0;    ///< Extra room between letters.
    double jitter = 0;      ///< At 1 the letters hop and lean as if cut out and pasted by hand.
};

/// The outlines of some words, to be painted like any other shape. `anchor` is at their left, middle or right, and
/// half-way up the first line's capitals. Throws if the face lacks one of the characters.
Shape lettering(const std::string& words, Point anchor, const Type& type = {});

/// One line of words bent to follow `along`, and centred on it: seals, dials, banners.
Shape letteringAlong(const std::string& words, const Shape& along, const Type& type = {});

}  // namespace art
