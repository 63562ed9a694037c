#pragma once

#include "props/gear_train.hpp"
#include "props/panel.hpp"

namespace pindrel {

/// The lift's control panel, close up. Its button calls the lift. Behind its cover, whose two latches turn with the Dog
/// Tag, are gears that wind the lift up by hand.
class PartyTreePanel : public Panel {
public:
    /// The room whose lift it works. Either ride gives touch back when it is over.
    class Lift {
    public:
        virtual ~Lift() = default;
        virtual void openPanel() = 0;
        /// `byGears`: it has been wound all the way up already.
        virtual void raiseVizeruvoridElevator(bool byGears) = 0;
        virtual void raiseGiftElevator() = 0;
    };

    PartyTreePanel(Game& shared, Lift& lift);

private:
    void willShow() override;
    void didShow() override;
    void willHide() override { gears_.isVisible = tree_.panelOpen; }

    DropZone addLatch(double centreY, bool& isLoose);
    void addButton();
    [[nodiscard]] bool isUnlatched() const { return tree_.topLatchLoosed && tree_.bottomLatchLoosed; }
    Script turn(Image& latch, bool& isLoose);
    Script openCover();
    void liftIsWoundUp();
    Script callVizeruvorid(bool byGears);
    Script callGift();

    Lift& lift_;
    RoomState::ExtPartyTree& tree_ = game.roomState.extPartyTree;
    GearTrain& gears_;
    Group& cover_ = content.addGroup();
};

}  // namespace pindrel
