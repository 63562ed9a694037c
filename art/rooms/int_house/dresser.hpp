#pragma once

#include "bake/tray.hpp"
#include "kit/paint/canvas.hpp"

namespace art::indoors {

// The dresser that hides the passage, in the place where it stands while that is shut.

constexpr Rect dresserArea{274, 240, 492, 507};
/// The cupboard at its left end, from behind which the drawers slide.
constexpr Rect drawerMaskArea{274, 451, 106, 296};
constexpr double drawerNotch = 30;

/// Drawers are counted from 0 at the top.
constexpr Rect drawerArea(int drawer) {
    return {290, 472 + 92 * drawer, 460, 70};
}
Colour drawerColour(int drawer);

/// Without its drawers and its globe.
void drawDresser(Canvas& c);
void drawDrawer(Canvas& c, int drawer);
/// Turned eastwards by `longitude`.
void drawGlobe(Canvas& c, double longitude = 0);
void bakeGlobeSheet(Tray& tray);

}  // namespace art::indoors
