/*
 * Keeps the tree of display objects. Painting, measuring and hit testing walk from a node down
 * through its children, with transforms built afresh from the plain fields. Nodes change parents
 * through detach() and adopt(), which keep parent_ and children_ in step. freeze() ends what a
 * subtree owns, and remove() also takes it out of the tree.
 */
#include "engine/display/node.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

void Node::moveTo(Point point) {
    x = point.x;
    y = point.y;
}

void Node::setMask(std::string_view file, Point centre) {
    mask_ = context_.picture(file);
    maskPosition = centre;
}

Wait Node::to(const Pose& target, Ms time, Ease ease, Ms delay) {
    struct Track {
        double* field;
        double to;
        std::optional<double> from;
    };
    // A pose with both xScale and scale makes two tracks on one field. They are applied in this
    // order, so scale has the last word.
    const std::pair<double*, std::optional<double>> fields[] = {
        {&x, target.x},           {&y, target.y},           {&rotation, target.rotation},
        {&xScale, target.xScale}, {&yScale, target.yScale}, {&alpha, target.alpha},
        {&xScale, target.scale},  {&yScale, target.scale},  {&maskPosition.y, target.maskY},
    };
    std::vector<Track> tracks;
    for (const auto& [field, value] : fields) {
        // With a delay the start value stays open until apply is first called, because the field
        // may change in the meantime.
        if (value) tracks.push_back({field, *value, delay > Ms{} ? std::nullopt : std::optional(*field)});
    }
    const auto apply = [tracks](double t) mutable {
        for (Track& track : tracks) {
            if (!track.from) track.from = *track.field;
            *track.field = std::lerp(*track.from, track.to, t);
        }
    };
    return animate(time, ease, apply, delay);
}

void Node::remove() {
    freeze();
    // The pointer goes to the scheduler because dropping it here would destroy the node inside its
    // own member function. A node without a parent is only frozen.
    if (parent_ != nullptr) scheduler().keep(detach());
}

void Node::freeze() {
    retire();
    for (const auto& child : children_) child->freeze();
}

void Node::toFront() {
    if (parent_ != nullptr) parent_->takeOver(*this);
}

void Node::toBack() {
    if (parent_ == nullptr) return;
    auto& siblings = parent_->children_;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // With this node as C, the siblings A B C become C A B; the others keep their order.
    std::rotate(siblings.begin(), self, self + 1);
}

Rect Node::contentBounds() const {
    const Point origin = localToStage({});
    return boundsUnder(toStage()).value_or(Rect{origin.x, origin.y, 0, 0});
}

Rect Node::boundsInParent() const {
    return boundsUnder(toParent()).value_or(Rect{x, y, 0, 0});
}

void Node::paint(DrawList& list, const Transform& parentToStage, double parentAlpha) const {
    if (!shows()) return;
    const Transform transform = parentToStage * toParent();
    // Alpha above 1 counts as 1, so a parent at 0.5 and a node at 1.5 give 0.5.
    const double opacity = parentAlpha * std::min(alpha, 1.0);
    // The two mask entries enclose the node's own drawing and that of its children, so each must
    // be added under the same condition.
    if (mask_) list.emplace_back(BeginMask{mask_, transform * Transform::placing(maskPosition)});
    draw(list, transform, opacity);
    for (const auto& child : children_) child->paint(list, transform, opacity);
    if (mask_) list.emplace_back(EndMask{});
}

void Node::listHiddenPictures(std::vector<std::shared_ptr<Picture>>& pictures, bool isHidden) const {
    isHidden = isHidden || !shows();
    if (auto picture = pictureDrawnWhole(); picture && isHidden) pictures.push_back(std::move(picture));
    for (const auto& child : children_) child->listHiddenPictures(pictures, isHidden);
}

bool Node::collectHits(Point point, std::vector<Ref<Node>>& hits) {
    if (!shows() && !isHitTestable) return false;
    // Undoing the node's own transform gives the coordinates that its extent and its children's
    // positions use: with x = 100 and no turning or scaling, 130 becomes 30.
    const Point local = toParent().inverse()(point);
    bool isHit = covers(local);
    if (shows()) {
        for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
            if ((*child)->collectHits(local, hits)) isHit = true;
        }
    }
    if (isHit) hits.emplace_back(*this);
    return isHit;
}

bool Node::covers(Point local) const {
    const auto rect = extent();
    return rect && rect->contains(local);
}

void Node::adopt(std::unique_ptr<Node> child) {
    child->parent_ = this;
    // A frozen parent stays frozen, so a late child is frozen too and runs nothing under it.
    if (isRetired()) child->freeze();
    children_.push_back(std::move(child));
}

void Node::takeOver(Node& node) {
    // When the node is already a child of this one, taking it out and adding it again at the end
    // is what brings it to the front.
    if (node.parent_ != nullptr) adopt(node.detach());
}

Transform Node::toStage() const {
    return parent_ != nullptr ? parent_->toStage() * toParent() : toParent();
}

std::optional<Rect> Node::boundsUnder(const Transform& transform) const {
    std::optional<Rect> bounds = extent();
    if (bounds) bounds = transform.around(*bounds);
    for (const auto& child : children_) {
        // A hidden child is left out with all below it, but the node first asked is measured even
        // while hidden.
        if (!child->shows()) continue;
        if (const auto part = child->boundsUnder(transform * child->toParent())) {
            bounds = bounds ? bounds->united(*part) : part;
        }
    }
    return bounds;
}

// Needs a parent, which the callers check. Ownership is moved out before the slot is erased, or
// erasing would destroy the node.
std::unique_ptr<Node> Node::detach() {
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    parent_ = nullptr;
    return self;
}

}  // namespace engine
