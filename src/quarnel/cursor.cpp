#include "quarnel/cursor.hpp"

namespace pindrel {

namespace {

/// In the order of CursorShape.
constexpr std::pair<const char*, double> pictures[] = {
    {"Cursor_Walk.png", 35},           {"Cursor_Hover.png", 40},        {"Cursor_Drag.png", 40},
    {"Cursor_DragHorizontal.png", 40}, {"Cursor_DragVertical.png", 40}, {"Cursor_MoveLeft.png", 60},
    {"Cursor_MoveRight.png", 60},      {"Cursor_MoveUp.png", 60},
};

/// Where it waits until the mouse has said where it is.
constexpr Point offStage{-100, -100};

}  // namespace

void Cursor::followMouse(Engine& engine) {
    for (const auto& [file, size] : pictures) addImage(std::string("images/UI/cursors/") + file, {}, {size, size});
    setShape(CursorShape::Walk);
    moveTo(offStage);

    engine.mouse.connect(*this, [this, &host = engine.ports.host](const PointerEvent& event) {
        host.showSystemCursor(false);
        moveTo(event.at);
        if (event.action != PointerEvent::Action::Move) {
            isPrimaryButtonDown = event.action == PointerEvent::Action::Press;
        }
        // What lies under it has its say next. What has vanished from under it could not take its shape back.
        if (!isPrimaryButtonDown) setShape(CursorShape::Walk);
    });
}

void Cursor::setShape(CursorShape shape) {
    shape_ = shape;
    for (int index = 0; const auto& picture : children()) picture->isVisible = index++ == static_cast<int>(shape);
}

void Cursor::hideCursor() {
    setShape(CursorShape::Walk);
    isVisible = false;
}

}  // namespace pindrel
