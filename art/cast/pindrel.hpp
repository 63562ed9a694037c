#pragma once

#include "cast/pindrel_pose.hpp"
#include "kit/paint/canvas.hpp"

namespace art {

/// The hero, in whatever disguise the pose says. For 1902, draw him inside `Canvas::greyed`.
void drawPindrel(Canvas& canvas, const PindrelPose& pose = {});

/// The shade on the ground at y 0 under him. It fades as he rises.
void drawPindrelShadow(Canvas& canvas, const PindrelPose& pose = {});

/// Two eyes and a glint of nose.
void drawPindrelInTheDark(Canvas& canvas, const PindrelPose& pose = {});

/// One piece of the disguise by itself, just where it sits on him in this pose.
void drawWornMustache(Canvas& canvas, const PindrelPose& pose);
void drawWornBowTie(Canvas& canvas, const PindrelPose& pose);

/// Draws in the coordinates of his head (see pindrel_head.hpp): hats, things in his mouth.
void onPindrelsHead(Canvas& canvas, const PindrelPose& pose, const Canvas::Steps& draw);

}  // namespace art
