#pragma once

#include <optional>

#include "sprites/sheet_sprite.hpp"

namespace pindrel {

/// A squirrel on the move. Its hop is drawn on the spot, and it is carried forward a little in each entry in which it
/// is in the air, so it gets to where it is sent only to within a hop.
class Hopper : public SheetSprite {
public:
    struct Gait {
        Channel channel;
        double stride;  ///< How far each airborne entry carries it; negative is to the left.
        Ms hopTime;
        int soundEntry;
        bool fades;  ///< Each hop is quieter, down to nothing at the last.
    };

    /// Stands where it is: a hop under way ends there, with whatever waits for it, and the hop sounds stop.
    void rest();

protected:
    using SheetSprite::SheetSprite;

    [[nodiscard]] bool isHopping() const { return hopping_.isPending(); }
    /// Hops that far on the looping sequence that is set, and is done when the time for that is up. The caller rests
    /// it then.
    Script hop(double distance, Gait gait);
    /// Called with each entry of a hop.
    virtual void onHopEntry(int /*entry*/) {}
    /// What it shows while it stands.
    [[nodiscard]] virtual std::string_view restSequence() const = 0;

private:
    Wait hopping_;
    std::optional<Channel> hopChannel_;
};

}  // namespace pindrel
