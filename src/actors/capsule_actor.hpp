#pragma once

#include "actors/squirrel_actor.hpp"

namespace pindrel {

/// A squirrel's landing craft. It comes down by parachute, opens, and lets out its passenger. The two share a channel.
class Capsule : public Group {
public:
    struct Plan {
        Point corner;    ///< Of its unscaled frame, once it has landed.
        bool isDistant;  ///< Smaller and dimmer.
        Channel sfxChannel;
        bool capsuleSound = true;
    };

    /// It stands at its place, closed.
    Capsule(VeskEngine& game, const Plan& plan);

    /// Comes down from where its top edge is at `top`.
    void land(double top);
    /// Lets the squirrel out, who hops to the lift.
    Script open();
    /// The same for the first to arrive, who blinks at the hero and then waits to be told where to go.
    Ref<Squirrel> openBlink();

private:
    Squirrel& addSquirrel(int shownAt);
    void dress(Figure& figure) const;

    VeskEngine& game_;
    Plan plan_;
    SheetSprite& sprite_;
};

}  // namespace pindrel
