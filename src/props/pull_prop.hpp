#pragma once

#include "props/stretch_sound.hpp"
#include "sprites/sheet_sprite.hpp"

namespace pindrel {

/// Something that stretches through ten drawings under a drag and springs back when let go, until a longer pull makes
/// it give way. It may be drawn in several layers, which all show the same sequence.
class PullProp : public Group {
public:
    /// Follows one step of a drag that has gone `steps` drawings' worth in the pulling direction, and says whether that
    /// is enough for it to give way.
    [[nodiscard]] bool pull(const Touch& touch, double steps);

protected:
    explicit PullProp(VeskEngine& game) : Group(game.engine.context), game_(game) {}

    /// `sequences` are the layer's own, the first being its rest; those for stretching and springing back are added.
    SheetSprite& addLayer(std::string_view stem, std::vector<Sequence> sequences);
    void play(std::string_view name);

    VeskEngine& game_;

private:
    void release();

    std::vector<SheetSprite*> layers_;
    StretchSound creak_{game_, sfxChannelFour};
    int swipedMultiple_ = 0;
    bool hasStretched_ = false;
};

}  // namespace pindrel
