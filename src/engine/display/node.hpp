#pragma once

#include "engine/core/events.hpp"
#include "engine/display/context.hpp"
#include "engine/ports/draw_list.hpp"

namespace engine {

/// Where a tween takes a node. What is left out stays as it is.
struct Pose {
    std::optional<double> x, y, rotation, xScale, yScale, alpha;
    std::optional<double> scale;  ///< Both axes.
    std::optional<double> maskY;
};

inline constexpr Point topLeft{0, 0};
inline constexpr Point middle{0.5, 0.5};

/// An object of the display list. Its parent owns it. Its place and look are plain fields, read afresh for every
/// painting. Keep a plain reference to a node that lasts as long as you do, and a Ref to one that may be removed.
class Node : public Owner {
public:
    explicit Node(Context& context) : Owner(context.scheduler), context_(context) {}

    double x = 0;
    double y = 0;
    double rotation = 0;  ///< Clockwise, in degrees.
    double xScale = 1;
    double yScale = 1;
    double alpha = 1;
    bool isVisible = true;
    bool isHitTestable = false;  ///< Takes touches even while invisible, provided that its ancestors show.

    /// Says whether it has handled the touch. May be replaced or cleared at any time.
    std::function<bool(const Touch&)> onTouch;
    std::function<void(HoverPhase)> onHover;

    [[nodiscard]] Point position() const { return {x, y}; }
    void moveTo(Point point);
    void setScale(double scale) { xScale = yScale = scale; }
    /// Shows it only where a picture, centred at `maskPosition` in its own coordinates, is white.
    void setMask(std::string_view file, Point centre = {});
    Point maskPosition;

    /// Tweens it from wherever it is when the tween starts.
    Wait to(const Pose& target, Ms time, Ease ease = Ease::Linear, Ms delay = {});

    /// Takes it and its children off the display for good, and ends all that they own.
    void remove();
    /// Ends all that it and its children own, for good, but leaves them on the display.
    void freeze();
    void toFront();
    void toBack();

    [[nodiscard]] Node* parent() const { return parent_; }
    [[nodiscard]] const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    [[nodiscard]] Context& context() const { return context_; }

    [[nodiscard]] Point localToStage(Point point) const { return toStage()(point); }
    /// Around what it and its visible children draw, in stage coordinates.
    [[nodiscard]] Rect contentBounds() const;
    /// The same in its parent's coordinates.
    [[nodiscard]] Rect boundsInParent() const;

    /// Appends what it and its children draw.
    void paint(DrawList& list, const Transform& parentToStage = {}, double parentAlpha = 1) const;
    /// Appends the pictures that it and its children would draw whole if those that are hidden were shown.
    void listHiddenPictures(std::vector<std::shared_ptr<Picture>>& pictures, bool isHidden = false) const;
    /// Appends those of it and its descendants that lie under a point given in its parent's coordinates: front to
    /// back, and each group after its children. A group lies under the point when one of its children does.
    bool collectHits(Point point, std::vector<Ref<Node>>& hits);

protected:
    /// The rectangle that it draws on itself, in its own coordinates.
    [[nodiscard]] virtual std::optional<Rect> extent() const { return std::nullopt; }
    [[nodiscard]] virtual bool covers(Point local) const;
    virtual void draw(DrawList& /*list*/, const Transform& /*toStage*/, double /*opacity*/) const {}
    /// Null unless it draws one picture file whole.
    [[nodiscard]] virtual std::shared_ptr<Picture> pictureDrawnWhole() const { return nullptr; }

    void adopt(std::unique_ptr<Node> child);
    /// Moves a node from its parent to the front of this one.
    void takeOver(Node& node);

private:
    [[nodiscard]] bool shows() const { return isVisible && alpha > 0; }
    [[nodiscard]] Transform toParent() const { return Transform::placing({x, y}, rotation, xScale, yScale); }
    [[nodiscard]] Transform toStage() const;
    [[nodiscard]] std::optional<Rect> boundsUnder(const Transform& transform) const;
    std::unique_ptr<Node> detach();

    Context& context_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::shared_ptr<Picture> mask_;
};

}  // namespace engine
