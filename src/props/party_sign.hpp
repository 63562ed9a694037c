#pragma once

#include "props/panel.hpp"

namespace pindrel {

/// The notice at the crat pass, with the dress code and how to tie a bow tie. It is taller than the screen, and a tap
/// or a drag slides it between its two ends.
class PartySign : public Panel {
public:
    explicit PartySign(Game& shared);

private:
    void willShow() override { sign_->y = 0; }
    void touched(const Touch& touch);
    Script slide(bool toBottom);

    Ref<Image> sign_;
};

}  // namespace pindrel
