/*
 * Makes child nodes, puts them in front of their siblings and returns them ready placed. The group
 * owns each child, so a returned reference is good only as long as that child exists.
 */
#include "engine/display/group.hpp"

namespace engine {

namespace {

// The anchor has to be the corner as well as the position; with the default middle anchor the
// figure would be centred on the frame's corner.
template <class T>
T& cornered(T& figure, const Rect& frame) {
    figure.anchor = topLeft;
    return placed(figure, {frame.x, frame.y});
}

// Hiding the shape stops it from being drawn, while isHitTestable still lets collectHits() test
// it.
template <class T>
T& touchOnly(T& shape) {
    shape.isHitTestable = true;
    return hidden(shape);
}

}  // namespace

Group& Group::addGroup(Point origin) {
    return placed(add<Group>(context()), origin);
}

Image& Group::addImage(std::string_view file, const Rect& frame) {
    return cornered(add<Image>(context(), file, Size{frame.width, frame.height}), frame);
}

Image& Group::addImage(std::string_view file, Point centre, Size size) {
    return placed(add<Image>(context(), file, size), centre);
}

Rectangle& Group::addRect(const Rect& frame, Colour colour) {
    auto& rectangle = add<Rectangle>(context(), Size{frame.width, frame.height});
    rectangle.colour = colour;
    return cornered(rectangle, frame);
}

Text& Group::addText(const Lettering& lettering, Point centre, Colour colour) {
    auto& text = add<Text>(context(), lettering);
    text.colour = colour;
    return placed(text, centre);
}

Rectangle& Group::addHotspot(const Rect& frame) {
    return touchOnly(addRect(frame, black));
}

Circle& Group::addHotspot(Point centre, double radius) {
    return touchOnly(placed(add<Circle>(context(), radius), centre));
}

}  // namespace engine
