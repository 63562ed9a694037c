#pragma once

#include "props/overlay.hpp"

namespace pindrel {

/// A room in which a cut-scene may still be running when the Un-Invite is put away.
class UninviteHost {
public:
    virtual ~UninviteHost() = default;
    virtual void checkForCutScene() = 0;
};

/// Vizeruvorid's card, which asks Pindrel not to come.
class Uninvite : public Overlay {
public:
    explicit Uninvite(Game& shared);

private:
    void handOver(Scene& parent) override;
};

}  // namespace pindrel
