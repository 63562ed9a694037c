#pragma once

#include "kit/paint/canvas.hpp"

namespace art::manual {

/// The lessons that get a reader home from 1902, where he reads them in black and white. Each is a left page and a
/// right one.

void drawMountingTheMushroom(Canvas& c);
void drawPullingTheMushroom(Canvas& c);

void drawBlockingTheLane(Canvas& c);
void drawCrossingTheLanes(Canvas& c);

void drawReadyingTheMachine(Canvas& c);
/// The printer ran out of pages, so this is pasted inside the back cover.
void drawPressingTheRemote(Canvas& c);

}  // namespace art::manual
