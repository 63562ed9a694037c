#pragma once

#include "quarnel/engine_names.hpp"

namespace pindrel {

enum class CursorShape { Walk, Hover, Drag, HorizontalDrag, VerticalDrag, LeftArrow, RightArrow, UpArrow };

/// The drawn mouse cursor. It stays empty, and so shows nothing, on platforms that are played by touch.
class Cursor : public Group {
public:
    using Group::Group;

    bool isPrimaryButtonDown = false;

    /// Loads its pictures, and takes the place of the system's cursor from the next mouse event on.
    void followMouse(Engine& engine);

    [[nodiscard]] CursorShape shape() const { return shape_; }
    void setShape(CursorShape shape);
    void showCursor() { isVisible = true; }
    void hideCursor();

private:
    CursorShape shape_ = CursorShape::Walk;
};

}  // namespace pindrel
