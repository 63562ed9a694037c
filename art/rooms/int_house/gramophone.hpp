#pragma once

#include "bake/tray.hpp"
#include "kit/paint/canvas.hpp"

namespace art::indoors {

/// The record player on its cabinet, without the record.
void drawGramophone(Canvas& c);
/// The record on the turntable, `turn` degrees round.
void drawRecord(Canvas& c, double turn = 0);
void bakeRecordSheet(Tray& tray);

}  // namespace art::indoors
