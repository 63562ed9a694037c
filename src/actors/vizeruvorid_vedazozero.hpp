#pragma once

#include "sprites/sheet_sprite.hpp"

namespace pindrel {

/// Vizeruvorid riding the 1902 machine towards the viewer. Seen head-on he is all drawing; the two side views have no
/// wheels of their own, so turning ones are shown behind exactly those. The cavern decides his route.
class VedazozeroRider : public Group {
public:
    explicit VedazozeroRider(VeskEngine& game);

    /// Plays "exit_right", "exit_tunnel", "change_lane_right", "change_lane_left", "exit_left" or "wreck". After the
    /// tunnel or a change of lane he goes back to riding forward.
    Script setAnim(std::string_view name);
    Wait move(Ms time, Point target, bool silent = false);
    void scaleProp(Ms time, double scale, Ease ease = Ease::Linear);

private:
    void followDrawing();

    VeskEngine& game_;
    Image& frontWheel_;
    Image& backWheel_;
    SheetSprite& sprite_;
    bool wheelsTurn_ = true;
    Wait moveTrans_;
    Wait scaleTrans_;
};

}  // namespace pindrel
