/*
 * Turns raw pointer events into one touch at a time and offers it to the display tree. The stored
 * press point marks a touch as under way. Each phase looks for its taker afresh, so a node that
 * wants the whole touch must take the focus. Hovering keeps its own list of nodes and ignores the
 * focus.
 */
#include "engine/input/pointer.hpp"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// A handler may replace itself, so it is a copy that is called.

bool offer(const Node& node, const Touch& touch) {
    const auto handler = node.onTouch;
    return handler && !node.isRetired() && handler(touch);
}

void tell(const Ref<Node>& node, HoverPhase phase) {
    if (const auto handler = node ? node->onHover : nullptr) handler(phase);
}

bool holds(const std::vector<Ref<Node>>& nodes, const Node* node) {
    return std::ranges::find(nodes, node, &Ref<Node>::get) != nodes.end();
}

}  // namespace

void Pointer::releaseFocus(const Node& node) {
    if (hasFocus(node)) focus_ = {};
}

void Pointer::touch(const PointerEvent& event) {
    if (event.action == PointerEvent::Action::Press && !isDown()) {
        start_ = event.at;
        deliver({Touch::Phase::Began, event.at, event.at});
    } else if (event.action == PointerEvent::Action::Move && isDown()) {
        deliver({Touch::Phase::Moved, event.at, *start_});
    } else if (event.action == PointerEvent::Action::Release && isDown()) {
        // Clearing the start first makes isDown() false while the handlers run. The focus goes
        // only after delivery, so that its holder still hears of the end.
        deliver({Touch::Phase::Ended, event.at, *std::exchange(start_, std::nullopt)});
        focus_ = {};
    }
}

void Pointer::deliver(const Touch& touch) {
    if (focus_) {
        offer(*focus_, touch);
        return;
    }
    std::vector<Ref<Node>> hits;
    root_.collectHits(touch.at, hits);
    std::vector<Ref<Node>> asked;
    for (const Ref<Node>& hit : hits) {
        if (!hit || !hit->onTouch) continue;
        // Stops at a node already asked, since its parents were asked with it. With siblings A and
        // B in group G, the order is A, G and its parents, then B alone.
        for (Node* node = hit.get(); node != nullptr && !holds(asked, node); node = node->parent()) {
            asked.emplace_back(*node);
            if (offer(*node, touch)) return;
        }
    }
}

void Pointer::hover(Point at) {
    std::vector<Ref<Node>> under;
    root_.collectHits(at, under);
    std::erase_if(under, [](const Ref<Node>& node) { return !node || !node->onHover; });
    // Two lists are compared: with A and B before, and B and C now, A ends, B moves and C begins.
    const auto before = std::exchange(hovered_, under);
    for (const Ref<Node>& node : before) {
        if (!holds(under, node.get())) tell(node, HoverPhase::Ended);
    }
    for (auto node = under.rbegin(); node != under.rend(); ++node) {
        tell(*node, holds(before, node->get()) ? HoverPhase::Moved : HoverPhase::Began);
    }
}

}  // namespace engine
