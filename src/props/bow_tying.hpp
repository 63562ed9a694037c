#pragma once

#include "props/bow_folds.hpp"
#include "props/overlay.hpp"

namespace pindrel {

/// The Astronaut TP close up, to be folded into the Bow Tie with six swipes. Closing it early unfolds it again.
class BowTying : public Overlay {
public:
    explicit BowTying(Game& shared);

    /// Asks ahead for the pictures with which it opens.
    static void prefetch(Game& game, Owner& asker);

private:
    [[nodiscard]] bool mayClose() const override { return !isBusy(); }
    void leave() override { busy_ = unfoldAndGo(); }
    void didHide() override;

    [[nodiscard]] bool isBusy() const { return busy_.isPending(); }
    void swipe(const Touch& touch);
    void enterState(char state);
    Script play(const Fold& fold);
    Script fold(const Fold& fold);
    Script unfoldAndGo();

    Image& paper_;
    char state_ = flatPaper;
    Wait busy_;
    /// Keeps ready every picture that the next swipe may call for.
    Owner upcoming_{scheduler()};
};

}  // namespace pindrel
