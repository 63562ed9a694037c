#pragma once

#include "props/overlay.hpp"

namespace pindrel {

/// The room in which the gift stands.
class GiftHost {
public:
    virtual ~GiftHost() = default;
    virtual void openGift() = 0;
    virtual void houseDestroyed() = 0;
};

/// Vizeruvorid's present, close up: a box, and in the box a big button that blows up the house.
class Gift : public Overlay {
public:
    explicit Gift(Game& shared);

    /// Asks ahead for the pictures with which it opens.
    static void prefetch(Game& game, Owner& asker);

private:
    void didShow() override;
    void leave() override { fadeAway(); }
    void didHide() override;
    void handOver(Scene& parent) override;

    Script knockBoxAway();
    void touchButton(const Touch& touch);
    Script releaseButton();
    Script explode();
    Script fadeAway();

    bool& giftOpen_ = game.roomState.extPartyTree.giftOpen;
    Group& box_ = addFittedGroup();
    Image& openBox_;
    Rectangle& button_;
    Image& pressedButton_;
    Image& closedBox_;
    Film& film_;
};

}  // namespace pindrel
