#pragma once

#include "kit/paint/canvas.hpp"
#include "kit/paint/printed_paper.hpp"

namespace art {

/// A strip of the astronaut's toilet paper, lying in folds. One of its ends is red and the other white.
class FoldedPaper {
public:
    enum class End { Red, White };

    /// Turns over the part of the strip that ends in `end`.
    struct Fold {
        End end;
        double crease;   ///< How far along the stretch of paper that has that end.
        double heading;  ///< Which way the flap points once it lies flat.
        double length;   ///< Of the flap. Paper slides through a fold, so this need not be what was left over.
    };

    /// A straight strip that runs from `redEnd` to the right.
    FoldedPaper(Point redEnd, double length);

    /// With one more fold, `done` of the way over.
    [[nodiscard]] FoldedPaper folded(const Fold& fold, double done = 1) const;
    /// With all but the topmost flap drawn in towards `knot`, by `amount` of their width.
    [[nodiscard]] FoldedPaper gathered(Point knot, double amount) const;
    /// Where a finger would take hold of that end.
    [[nodiscard]] Point grip(End end) const;

    /// The `lifted` end has a gold corner turned up, and catches the light.
    void draw(Canvas& c, std::optional<End> lifted = {}) const;

private:
    struct Edge {
        double along;
        double slant = 0;  ///< How much farther along it is for each unit across.
        std::optional<End> loose;
    };

    /// A stretch between two creases. Its own x runs along the strip, and its y across.
    struct Leaf {
        Point origin;
        double heading;
        Edge start;
        Edge finish;
        bool faceUp = true;
        double done = 1;  ///< How far it has swung over about its starting edge.
        Point knot{};
        double gather = 0;

        [[nodiscard]] Point place(Point own) const;
        [[nodiscard]] Shape outline(std::optional<End> lifted) const;
        void draw(Canvas& c, std::optional<End> lifted) const;
        void drawLooseEnd(Canvas& c, const Edge& edge, bool lifted) const;
    };

    [[nodiscard]] std::size_t leafWith(End end) const;

    std::vector<Leaf> leaves_;  ///< From the bottom of the pile up.
};

}  // namespace art
