/*
 * Queues questions and shows the front one in a box over the whole stage. Each question holds a
 * wait opened by its owner, and it leaves the queue when that wait is settled, by a press or
 * otherwise: the watcher set in show() erases it and calls showNext(). press() therefore does not
 * change the queue itself.
 */
#include "engine/input/alerts.hpp"

#include <algorithm>

namespace engine {

namespace {

constexpr Size boxSize{480, 204};
constexpr double margin = 24;
constexpr double buttonHeight = 48;
constexpr double titleY = 48;
constexpr double messageY = 94;

constexpr Colour veil{0.09, 0.10, 0.23, 0.6};
constexpr Colour paper{0.98, 0.94, 0.85};
constexpr Colour ink{0.21, 0.19, 0.37};
constexpr Colour plainButton{0.89, 0.82, 0.72};
constexpr Colour mainButton{0.96, 0.74, 0.29};
constexpr double hoveredAlpha = 0.75;

}  // namespace

Alerts::Alerts(Context& context, Size stage, std::string font)
    : stage_(stage), font_(std::move(font)), layer_(context) {}

void Alerts::show(Owner& owner, Alert alert, std::function<void(int)> answer) {
    const Wait open = owner.openWait();
    queue_.push_back({std::move(alert), open, std::move(answer)});
    if (queue_.size() == 1) showNext();
    open.watch([this, alive = layer_.lifeSign()](bool) {
        // The wait belongs to the owner and may outlast these alerts, so `this` is used only while
        // the layer lives.
        if (!*alive) return;
        // Read before the erasing. If a question further back was settled, the box on display is
        // still right and is not rebuilt.
        const bool wasShown = !queue_.front().open.isPending();
        std::erase_if(queue_, [](const Question& question) { return !question.open.isPending(); });
        if (wasShown) showNext();
    });
}

void Alerts::press(int button) {
    if (queue_.empty()) return;
    // A copy, because finishing the wait can erase the queue's entry before its answer is called.
    const Question question = queue_.front();
    question.open.finish();
    question.answer(button);
}

void Alerts::handle(const PointerEvent& event) {
    pointer_.hover(event.at);
    pointer_.touch(event);
}

void Alerts::showNext() {
    if (box_) box_->remove();
    const Alert* alert = current();
    if (alert == nullptr) return;

    const Point corner{(stage_.width - boxSize.width) / 2, (stage_.height - boxSize.height) / 2};
    box_ = layer_.addGroup(corner);
    // The group's origin is the box's corner, so the veil starts at minus that corner: on a stage
    // 1000 wide the corner is at 260, and the veil runs from -260 to 740.
    box_->addRect({-corner.x, -corner.y, stage_.width, stage_.height}, veil);
    // Added before the paper and so behind it, showing only past its right and lower edges.
    box_->addRect({3, 6, boxSize.width, boxSize.height}, veil).cornerRadius = 18;
    box_->addRect({0, 0, boxSize.width, boxSize.height}, paper).cornerRadius = 18;
    box_->addText({alert->title, font_, 28}, {boxSize.width / 2, titleY}, ink);
    box_->addText({alert->message, font_, 18}, {boxSize.width / 2, messageY}, ink);

    const int count = static_cast<int>(alert->buttons.size());
    // Each button takes its width and one margin. Two buttons give a pitch of 228: they are 204
    // wide, start at 24 and 252, and leave 24 free on the right.
    const double pitch = (boxSize.width - margin) / count;
    for (int index = 0; index < count; ++index) {
        const Rect frame{margin + index * pitch, boxSize.height - margin - buttonHeight, pitch - margin, buttonHeight};
        addButton(alert->buttons[index], frame, index + 1, index + 1 == count);
    }
}

void Alerts::addButton(const std::string& label, const Rect& frame, int number, bool isLast) {
    Rectangle& button = box_->addRect(frame, isLast ? mainButton : plainButton);
    button.cornerRadius = 12;
    box_->addText({label, font_, 20}, frame.centre(), ink);
    // The button holds this callback itself, so the reference lasts as long as the callback does.
    button.onHover = [&button](HoverPhase phase) { button.alpha = phase == HoverPhase::Ended ? 1 : hoveredAlpha; };
    button.onTouch = [this, &button, number](const Touch& touch) {
        if (touch.ended() && button.contentBounds().contains(touch.start)) press(number);
        // Every touch on the button counts as handled, including one that presses nothing.
        return true;
    };
}

}  // namespace engine
