#pragma once

#include "engine/display/node.hpp"

namespace engine {

/// Turns pointer events into touches and hovers, and finds the nodes that they are for.
///
/// A touch goes to the topmost listening node under it, then to that node's parent groups, then to what lies beneath,
/// until one handles it. While a node holds the focus it goes to that node alone. The focus ends with the touch.
class Pointer {
public:
    explicit Pointer(Node& root) : root_(root) {}

    [[nodiscard]] bool isDown() const { return start_.has_value(); }

    void setFocus(Node& node) { focus_ = node; }
    void releaseFocus(const Node& node);
    /// For something that has come up over the node that holds the focus: the rest of the touch under way is offered
    /// to whatever lies under it, as if it had begun elsewhere.
    void dropFocus() { focus_ = {}; }
    [[nodiscard]] bool hasFocus(const Node& node) const { return focus_.get() == &node; }

    void touch(const PointerEvent& event);
    /// Tells the nodes that the pointer has left, then those under it, back to front so that the topmost has the last
    /// word.
    void hover(Point at);

private:
    void deliver(const Touch& touch);

    Node& root_;
    std::optional<Point> start_;
    Ref<Node> focus_;
    std::vector<Ref<Node>> hovered_;
};

}  // namespace engine
