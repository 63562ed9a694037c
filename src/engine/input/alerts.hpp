#pragma once

#include <deque>

#include "engine/display/group.hpp"
#include "engine/input/pointer.hpp"

namespace engine {

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
};

/// Shows questions in a box above everything else, one at a time. The box takes the input while the game runs on
/// beneath it.
class Alerts {
public:
    Alerts(Context& context, Size stage, std::string font);

    /// Calls `answer` with the pressed button, counted from 1. The alert goes unanswered if `owner` ends first.
    void show(Owner& owner, Alert alert, std::function<void(int button)> answer);

    /// The alert on screen, if any.
    [[nodiscard]] const Alert* current() const { return queue_.empty() ? nullptr : &queue_.front().alert; }
    void press(int button);
    /// Counts as the first button.
    void dismiss() { press(1); }

    void handle(const PointerEvent& event);
    [[nodiscard]] bool isTouched() const { return pointer_.isDown(); }
    void paint(DrawList& list) const { layer_.paint(list); }

private:
    struct Question {
        Alert alert;
        Wait open;
        std::function<void(int)> answer;
    };

    void showNext();
    void addButton(const std::string& label, const Rect& frame, int number, bool isLast);

    Size stage_;
    std::string font_;
    Group layer_;
    Pointer pointer_{layer_};
    Ref<Group> box_;
    std::deque<Question> queue_;
};

}  // namespace engine
