#pragma once

#include "kit/paint/canvas.hpp"

/// The boiler cellar among the party tree's roots, in the coordinates of the whole room.
namespace art::cellar {

constexpr Rect area{0, 768, 1024, 768};

void drawRoom(Canvas& c);
/// The floor in front of the pedestal, which hides what is still below ground.
void drawCollar(Canvas& c);
/// What stands between us and the hero.
void drawForeground(Canvas& c);
/// Darkens all that is drawn so far, except by the lamps.
void dim(Canvas& c);

/// The pedestal: a drum on a screw, whose thread slides over its core.
constexpr Rect drumArea{297, 1427, 430, 115};
constexpr Rect coreArea = Rect::around({}, 350, 350);
constexpr Rect threadArea = Rect::around({}, 375, 366);
void drawDrum(Canvas& c);
void drawCore(Canvas& c);
void drawThread(Canvas& c);

}  // namespace art::cellar
