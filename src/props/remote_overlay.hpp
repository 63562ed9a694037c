#pragma once

#include "props/overlay.hpp"

namespace pindrel {

/// The room that has the machine which the remote works.
class RemoteHost {
public:
    virtual ~RemoteHost() = default;
    virtual void activateVedazozero() = 0;
};

/// The remote, close up. Its one button starts the time machine, if that is in the room and has been repaired.
class RemoteOverlay : public Overlay {
public:
    explicit RemoteOverlay(Game& shared);

    /// Asks ahead for the pictures with which it opens.
    static void prefetch(Game& game, Owner& asker);

private:
    void didHide() override;
    void handOver(Scene& parent) override;

    void touchButton(const Touch& touch);
    Script activate();

    Ref<Image> pressedButton_;
    Ref<Image> litButton_;
    bool isActivated_ = false;
};

}  // namespace pindrel
