#pragma once

#include "bake/cookbook.hpp"
#include "kit/paint/canvas.hpp"

namespace art {

/// The six folds that make a bow tie, in the coordinates of their 1024 x 768 pictures.
namespace bow {

constexpr int foldCount = 6;
/// What every shape of screen shows.
constexpr Rect view{0, 96, 1024, 576};

struct Swipe {
    Point start;
    double heading;
};

/// The paper once `folds` folds are made, from 0 to `foldCount`.
void drawPaper(Canvas& c, int folds);
/// What makes the next fold from there.
Swipe nextSwipe(int folds);

}  // namespace bow

/// Every state of the paper, every false fold, and the drawings between them.
void addBowTying(Cookbook& cookbook);

}  // namespace art
