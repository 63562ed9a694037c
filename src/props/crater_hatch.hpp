#pragma once

#include "props/crank.hpp"
#include "props/letter_dial.hpp"
#include "props/panel.hpp"

namespace pindrel {

/// The hatch under the crater, close up: a lock of seven letter dials, set in a wheel that opens it with half a turn
/// once they show the password.
class CraterHatch : public Panel {
public:
    /// `onOpened` is called as the hatch gives way.
    CraterHatch(Game& shared, Callback onOpened);

private:
    void addLamps(Group& face);
    void addDials(Group& face);
    [[nodiscard]] bool isUnlocked() const;

    void touchDial(LetterDial& dial, const Node& strip, const Touch& touch);
    Script stepDial(LetterDial& dial, int direction);
    void turnWheel(const Node& ring, const Touch& touch);
    Script refuse();
    Script open();

    Callback onOpened_;
    RoomState::IntCrater& crater_ = game.roomState.intCrater;
    Group& wheel_ = content.addGroup(game.stageCentre);
    Ref<Image> litRedLamp_;
    Ref<Image> greenLamp_;
    Crank crank_;
};

}  // namespace pindrel
