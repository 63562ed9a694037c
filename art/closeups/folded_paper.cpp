/*
 * Folds a strip of paper and draws it as a pile of leaves. Folding works on a copy: it shortens
 * the leaf that has the chosen loose end and lays a new flap on top, so folds can be chained.
 * Outlines, print and ends are laid out in a leaf's own straight coordinates, and place() turns
 * these into picture points, adding the wave, the gathering or the swing of an unfinished fold.
 */
#include "closeups/folded_paper.hpp"

#include <span>

#include "kit/paint/paint.hpp"

namespace art {

using namespace palette;

namespace {

constexpr double halfWidth = PrintedPaper::halfWidth;
constexpr double sheetLength = PrintedPaper::sheetLength;
constexpr double dogEar = 46;

// Turns the crease into the leaf's own frame and gives x per unit of y, so the crease's sign and
// length do not matter. A strip folded straight back gives 0. A flap heading the way its end
// already points has no crease, and would divide zero by zero.
double slantOf(Point crease, double heading) {
    const Point own = crease.rotated(-heading);
    return own.x / own.y;
}

}  // namespace

FoldedPaper::FoldedPaper(Point redEnd, double length)
    : leaves_{{redEnd, 0, {0, 0, End::Red}, {length, 0, End::White}}} {}

// A fold moves the loose mark from the old edge to the new flap, so each end is on exactly one
// leaf and the search succeeds.
std::size_t FoldedPaper::leafWith(End end) const {
    return std::ranges::find_if(leaves_,
                                [&](const Leaf& leaf) { return leaf.start.loose == end || leaf.finish.loose == end; }) -
           leaves_.begin();
}

FoldedPaper FoldedPaper::folded(const Fold& fold, double done) const {
    FoldedPaper result = *this;
    Leaf& leaf = result.leaves_[leafWith(fold.end)];
    const bool atStart = leaf.start.loose == fold.end;
    Edge& edge = atStart ? leaf.start : leaf.finish;
    // Must be read before the edge moves to the crease. With 260 left over and a flap of 620, the
    // flap is about 357 long at .27 of the way.
    const double leftOver = std::abs(edge.along - fold.crease);

    // A fold mirrors the strip in its crease, which therefore lies square to the change of direction.
    const Point crease = (polar(atStart ? -1 : 1, leaf.heading) - polar(1, fold.heading)).normal();
    edge = {fold.crease, slantOf(crease, leaf.heading), {}};
    const Leaf flap{
        leaf.origin + polar(fold.crease, leaf.heading),  fold.heading, {0, slantOf(crease, fold.heading), {}},
        {mix(leftOver, fold.length, done), 0, fold.end}, !leaf.faceUp, done};
    // This may move the leaves in memory, so leaf and edge must not be used after it.
    result.leaves_.push_back(flap);
    return result;
}

FoldedPaper FoldedPaper::gathered(Point knot, double amount) const {
    FoldedPaper result = *this;
    for (Leaf& leaf : std::span(result.leaves_).first(leaves_.size() - 1)) {
        leaf.knot = knot;
        leaf.gather = amount;
    }
    return result;
}

Point FoldedPaper::grip(End end) const {
    const Leaf& leaf = leaves_[leafWith(end)];
    return leaf.place({leaf.start.loose == end ? sheetLength / 2 : leaf.finish.along - sheetLength / 2, 0});
}

void FoldedPaper::draw(Canvas& c, std::optional<End> lifted) const {
    if (lifted) c.glow(grip(*lifted), 140, 130, butter, 1.5);
    for (const Leaf& leaf : leaves_) leaf.draw(c, lifted);
}

Point FoldedPaper::Leaf::place(Point own) const {
    // Paper never lies quite straight, except where a crease holds it.
    const double slack = std::clamp((own.x - halfWidth) / 200, 0., 1.);
    own.y += 5 * slack * std::sin(own.x / 64 + heading);
    if (done == 1) {
        const Point lying = origin + own.rotated(heading);
        // This is 1 at the knot, 0 about 145 to either side and -.4 far off. With gather .5, a
        // point 40 above the knot comes in to 20, while far away it spreads to 48.
        const double nearness = 1.4 * std::exp(-std::pow((lying.x - knot.x) / 130, 2)) - .4;
        return {lying.x, mix(lying.y, knot.y, gather * nearness)};
    }

    // In mid-swing, only the part of the point square to the crease moves, from -reach on the old
    // side to +reach at 180 degrees. At done .5 the root is at about 73 degrees and the tip at 97.
    const Point hinge = Point{start.slant, 1}.unit().rotated(heading);
    const Point flat = own.rotated(heading);
    const Point reach = flat - hinge * flat.dot(hinge);
    // The finger leads, so the tip is farther over than the root.
    const double angle = radians(180 * done + 24 * (own.x / finish.along - .7));
    const double height = reach.length() * std::sin(angle);
    return origin + hinge * flat.dot(hinge) * (1 + height / 1100) - reach * std::cos(angle) + Point{0, -.14} * height;
}

Shape FoldedPaper::Leaf::outline(std::optional<End> lifted) const {
    std::vector<Point> points;
    const auto addEnd = [&](const Edge& edge, double way) {
        constexpr int teeth = 18;
        for (int k = 0; k <= teeth; ++k) {
            const double y = way * halfWidth * (2. * k / teeth - 1);
            // Cuts the corner off diagonally, from nothing at dogEar inside the strip's edge to 46
            // at the edge itself; drawLooseEnd lays the gold corner along the same slope.
            const double turnedUp = lifted && edge.loose == lifted ? std::max(0., y + dogEar - halfWidth) : 0;
            const double inset = turnedUp > 0 ? turnedUp : edge.loose ? k % 2 * 4 : 0;
            points.emplace_back(edge.along + edge.slant * y - way * inset, y);
        }
    };
    addEnd(finish, 1);
    addEnd(start, -1);
    std::vector<Point> smooth;
    for (std::size_t k = 0; k < points.size(); ++k) {
        const Point next = points[(k + 1) % points.size()];
        // Long runs are broken up because place() bends them: a run of 30 becomes three pieces of
        // 10.
        const int steps = 1 + static_cast<int>((next - points[k]).length() / 12);
        for (int step = 0; step < steps; ++step) smooth.push_back(place(mix(points[k], next, 1. * step / steps)));
    }
    return polygon(smooth);
}

void FoldedPaper::Leaf::drawLooseEnd(Canvas& c, const Edge& edge, bool lifted) const {
    // This compares addresses, so edge must be this leaf's own start or finish and not a copy.
    const double inwards = &edge == &start ? 1 : -1;
    const auto onEnd = [&](Point p) { return place({edge.along + inwards * p.x, p.y}); };
    if (edge.loose == End::Red) {
        c.flat(box(-10, -halfWidth - 10, sheetLength + 10, 2 * halfWidth + 20, 4).mapped(onEnd), red);
        c.flat(star({sheetLength / 2 + 6, -4}, 22, 10).mapped(onEnd).exact(), cream);
    }
    if (!lifted) return;
    const double fold = halfWidth - dogEar;
    const Shape corner = curve({{0, fold},
                                {dogEar * .5, fold + 2},
                                {dogEar + 4, fold - 8},
                                {dogEar + 4, fold - 8},
                                {dogEar - 3, halfWidth - 22},
                                {dogEar, halfWidth}});
    c.piece(polygon(corner.contours[0]).mapped(onEnd), gold, {.shade = orange, .strength = .5, .lift = 4});
}

void FoldedPaper::Leaf::draw(Canvas& c, std::optional<End> lifted) const {
    const auto onLeaf = [this](Point own) { return place(own); };
    const Shape shape = outline(lifted);
    // faceUp tells how the leaf lies once the fold is done; up to halfway the other side still
    // shows. With faceUp false, the face shows at .27 and the back at .74.
    const bool showsFace = faceUp == (done > .5);
    c.cut(shape, showsFace ? snow : PrintedPaper::underside, done == 1 ? 5 : 14);
    c.within(shape, [&] {
        PrintedPaper::drawPrint(c, {-sheetLength, -halfWidth, finish.along + 2 * sheetLength, halfWidth}, onLeaf,
                                showsFace ? 1 : PrintedPaper::backPrint);
        for (double x = sheetLength; x < finish.along; x += sheetLength)
            c.dashes(polyline({{x, -halfWidth}, {x, halfWidth}}).mapped(onLeaf), mauve, 1.5, 3, 5, .6);
        for (const Edge* edge : {&start, &finish}) {
            if (edge->loose) {
                drawLooseEnd(c, *edge, edge->loose == lifted);
                continue;
            }
            const Shape crease = polyline({{edge->along - edge->slant * halfWidth, -halfWidth},
                                           {edge->along + edge->slant * halfWidth, halfWidth}});
            c.haze(strip(crease.mapped(onLeaf), 30, 30), slate, 20, .55);
        }
    });
    c.stroke(shape, slate, 1.2, .55);
}

}  // namespace art
