#pragma once

#include "engine/display/group.hpp"

namespace engine {

/// One screen of the game, or an overlay on one. It is made for one showing and discarded afterwards, with everything
/// that it shows and owns. Its constructor builds it; the Director then calls the four phases.
class Scene : public Group {
public:
    using Group::Group;

    virtual void willShow() {}
    virtual void didShow() {}
    virtual void willHide() {}
    /// Always called, however the scene ends.
    virtual void didHide() {}
    /// An overlay's last word to the scene beneath it, after `didHide`. Not called when that scene goes too.
    virtual void handOver(Scene& /*parent*/) {}
};

}  // namespace engine
