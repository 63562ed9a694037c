#pragma once

#include "engine/display/figure.hpp"

namespace engine {

/// A node that holds others, and makes them. Each new child goes in front of those already there. What is placed by a
/// Rect is anchored at its top-left corner; what is placed by a Point is centred on it.
class Group : public Node {
public:
    using Node::Node;

    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        auto child = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& added = *child;
        adopt(std::move(child));
        return added;
    }

    /// Moves a node here from another group, keeping its coordinates.
    void insert(Node& node) { takeOver(node); }

    Group& addGroup(Point origin = {});
    Image& addImage(std::string_view file, const Rect& frame);
    Image& addImage(std::string_view file, Point centre, Size size);
    Rectangle& addRect(const Rect& frame, Colour colour);
    Text& addText(const Lettering& lettering, Point centre, Colour colour);
    /// An invisible shape that takes touches.
    Rectangle& addHotspot(const Rect& frame);
    Circle& addHotspot(Point centre, double radius);
};

/// Hides a node and hands it back, for use where it is made.
template <class T>
T& hidden(T& node) {
    node.isVisible = false;
    return node;
}

/// Likewise, for a node that will fade in.
template <class T>
T& transparent(T& node) {
    node.alpha = 0;
    return node;
}

/// Likewise, moving it.
template <class T>
T& placed(T& node, Point position) {
    node.moveTo(position);
    return node;
}

}  // namespace engine
