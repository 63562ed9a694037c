/*
 * Paints materials and patterns inside a shape. A material first cuts the whole piece and then
 * adds its detail, while a pattern adds detail only; both lay it through one helper that clips to
 * the shape, turns the canvas and supplies dice. Within that turned frame, rows, cells and
 * scattered strokes are drawn as if they ran straight across. Later paint lies over earlier paint,
 * so the order of calls within a material matters.
 */
#include "kit/paint/materials.hpp"

#include "kit/paint/dice.hpp"
#include "kit/paint/palette.hpp"

namespace art {

namespace {

/// Lets `draw` cover a rectangle as if the material ran across, and shows what of that falls in the shape.
void cover(Canvas& canvas, const Shape& shape, const Lay& lay, const std::function<void(Rect, Dice&)>& draw) {
    // Turning the shape back first gives an upright rectangle that covers the shape once the
    // canvas is turned. A piece 200 wide and 40 high, at a turn of 90, yields an area 40 wide and
    // 200 high.
    const Rect area = shape.rotated(-lay.turn).bounds();
    // The place is part of the seed, so equal pieces in different spots differ even with the same
    // `lay.seed`. Moving a piece can therefore change its detail.
    Dice dice(lay.seed * 7919 + std::lround(area.x * 31 + area.y * 17));
    // The clip is set outside the turn, because `shape` is in unturned coordinates and `area` in
    // turned ones.
    canvas.within(shape, [&] { canvas.at({}, lay.turn, 1, [&] { draw(area, dice); }); });
}

/// Calls `draw` with each cell of a grid over `area`; every other row is set off by `stagger` cells.
void eachCell(Rect area, Point size, double stagger, const std::function<void(Rect)>& draw) {
    // Rows and columns run up to half a cell past the far edges, since a motif drawn about a
    // cell's corner can still reach back inside. With a height of 100 and cells 32 high, rows
    // start at 0, 32, 64 and 96. Odd rows begin further left, so the stagger leaves no gap there.
    for (int row = 0; row * size.y < area.height + size.y / 2; ++row) {
        for (double x = area.x - row % 2 * stagger * size.x; x < area.right() + size.x / 2; x += size.x)
            draw({x, area.y + row * size.y, size.x, size.y});
    }
}

int countFor(Rect area, double roomEach) {
    // Keeps the density even whatever the size, and gives at least one for an empty area: 100 by
    // 52 at 520 each makes 11.
    return 1 + static_cast<int>(area.width * area.height / roomEach);
}

/// Slightly lighter or darker, as no two boards or bricks are alike.
Colour varied(Colour colour, Dice& dice) {
    const double change = dice.spread(.11);
    return change > 0 ? colour.lighter(change) : mix(colour, colour.shaded(), -2 * change);
}

void drawGrain(Canvas& canvas, Rect area, Colour colour, double alpha, Dice& dice) {
    for (int k = countFor(area, 520); k > 0; --k) {
        const Point middle = dice.in(area);
        const double half = dice.between(14, 60);
        const Shape vein = curve({middle + Point{-half, dice.spread(1.5)}, middle + Point{-half / 3, dice.spread(2)},
                                  middle + Point{half / 3, dice.spread(2)}, middle + Point{half, dice.spread(1.5)}});
        // One weight sets both width and opacity, so broad veins are also the strong ones.
        const double weight = dice.between(.3, 1);
        canvas.line(vein, colour, .7 + weight, alpha * weight * .45);
        // The few veins that pass this get a knot: a filled oval with a ring around it.
        if (!dice.chance(.035)) continue;
        canvas.flat(oval(middle, 3.5, 1.8), colour, alpha * .55);
        canvas.stroke(oval(middle, 9, 4, .2), colour, .9, alpha * .35);
    }
}

void drawPlank(Canvas& canvas, Rect plank, Colour colour, Dice& dice) {
    const Shape face = box(plank);
    canvas.piece(face, varied(colour, dice), {.strength = .3, .lift = 1});
    // Clipped to the plank, so that no vein runs on across a joint. The edge is stroked afterwards
    // to stay on top of the grain.
    canvas.within(face, [&] { drawGrain(canvas, plank, colour.shaded(), 1, dice); });
    canvas.stroke(face, colour.shaded().darker(), 1.1, .55);
    // The nails sit a fixed 7 units from each end, whatever the pitch, but their height follows
    // the plank's width.
    for (const double x : {plank.x + 7, plank.right() - 7}) {
        for (const double down : {.28, .72})
            canvas.flat(circle({x, plank.at(0, down).y}, 1.2), colour.shaded().darker(), .6);
    }
}

void drawFibres(Canvas& canvas, Rect area, Colour colour, double length, double lean, Dice& dice) {
    for (int k = countFor(area, 700); k > 0; --k) {
        const Point start = dice.in(area);
        // `lean` scales how far a fibre strays from level. The 3 that metal passes keeps fibres
        // nearly parallel, and the 500 of paper scatters them every way.
        const Point run = Point{dice.between(.3, 1) * length, 0}.rotated(lean * (smoothNoise(k * 1.7) - .5));
        canvas.stroke(polyline({start, start + run}), k % 2 == 0 ? colour.shaded() : colour.lighter(.6), .7, .16);
    }
}

// Uses the shape's own bounds rather than the turned area, so the shading does not turn with the
// boards or bricks. It goes on last and draws the separate pieces together.
void shadeAway(Canvas& canvas, const Shape& shape, Colour colour) {
    const Rect bounds = shape.bounds();
    canvas.spray(shape, colour.shaded(), bounds.at(.35, .35), bounds.at(1, 1), .35);
}

}  // namespace

void wood(Canvas& canvas, const Shape& shape, Colour colour, const Lay& lay) {
    canvas.piece(shape, colour, {.strength = .5, .lift = lay.lift});
    woodGrain(canvas, shape, colour.shaded(), lay);
}

void boards(Canvas& canvas, const Shape& shape, Colour colour, const Lay& lay) {
    canvas.cut(shape, colour, lay.lift);
    cover(canvas, shape, lay, [&](Rect area, Dice& dice) {
        for (double y = area.y; y < area.bottom();) {
            const double width = lay.pitch * dice.between(.9, 1.1);
            // Each row starts a random way left of the area, so joints do not line up from row to
            // row. The start is at most 8 pitches out and a plank at least 9 long, so the first
            // one always reaches inside.
            for (double x = area.x - dice.between(1, 8) * lay.pitch; x < area.right();) {
                const double length = lay.pitch * dice.between(9, 15);
                drawPlank(canvas, {x, y, length, width}, colour, dice);
                x += length;
            }
            y += width;
        }
    });
    shadeAway(canvas, shape, colour);
}

void bricks(Canvas& canvas, const Shape& shape, Colour colour, Colour mortar, const Lay& lay) {
    canvas.cut(shape, mortar, lay.lift);
    cover(canvas, shape, lay, [&](Rect area, Dice& dice) {
        eachCell(area, {lay.pitch * 2.2, lay.pitch}, .5, [&](Rect cell) {
            // Smaller than its cell, so the mortar cut beforehand shows between the bricks.
            const Shape brick =
                box(cell.grown(-lay.pitch * .06), lay.pitch * .14).rotated(dice.spread(1.3), cell.centre());
            canvas.piece(brick, varied(colour, dice), {.strength = .4, .lift = 1});
        });
    });
    shadeAway(canvas, shape, colour);
}

void strata(Canvas& canvas, const Shape& shape, const std::vector<Colour>& colours, const Lay& lay) {
    // `at` throws on an empty list, before the remainder below could divide by zero. This first
    // colour is the ground, so the beds start from the second: with three colours they go 1, 2, 0,
    // 1.
    canvas.cut(shape, colours.at(0), lay.lift);
    cover(canvas, shape, lay, [&](Rect area, Dice& dice) {
        std::size_t bed = 1;
        for (double y = area.y + lay.pitch; y < area.bottom() + lay.pitch; y += lay.pitch * dice.between(.5, 1.5)) {
            const Colour colour = varied(colours[bed++ % colours.size()], dice);
            // A bed is 1.7 pitches deep and the next starts at most 1.5 further down, so beds
            // overlap and the later one covers the foot of the earlier. The extra 4 units push the
            // ends out of sight.
            const Rect band{area.x - 4, y, area.width + 8, lay.pitch * 1.7};
            canvas.piece(ridge(band, {lay.pitch * .8, lay.pitch * 4.5, dice.between(0, 99)}), colour,
                         {.strength = .5, .lift = 1.2, .from = band.at(0, -.2), .to = band.at(0, .7)});
            for (int k = countFor(band, 6000); k > 0; --k) {
                const double size = dice.between(1.5, 5);
                // Pebbles keep to the top half pitch of the band, and the next bed may still cover
                // some.
                const Point place = dice.in({band.x, y, band.width, lay.pitch / 2});
                canvas.cut(oval(place, size * 1.5, size, .5), colour.lighter(.14), .8);
            }
        }
    });
}

void metal(Canvas& canvas, const Shape& shape, Colour colour, const Lay& lay) {
    canvas.piece(shape, colour, {.strength = .7, .lift = lay.lift});
    cover(canvas, shape, lay, [&](Rect area, Dice& dice) {
        // In an area 100 high the gleam spans 16 to 30. It is placed in the turned frame, so it
        // follows `lay.turn`.
        const Rect gleam{area.x, area.at(0, .16).y, area.width, area.height * .14};
        canvas.haze(box(gleam), colour.lighter(.75), gleam.height * .7, .55);
        drawFibres(canvas, area, colour, 46, 3, dice);
    });
}

void cloth(Canvas& canvas, const Shape& shape, Colour colour, const Lay& lay) {
    canvas.piece(shape, colour, {.lift = lay.lift});
    // The weave keeps its own pitch of 4 and ignores the caller's. `plaid` halves the alpha, so
    // each direction is painted at .1.
    plaid(canvas, shape, colour.shaded(), {.pitch = 4, .turn = lay.turn, .alpha = .2});
}

void paper(Canvas& canvas, const Shape& shape, Colour colour, const Lay& lay) {
    const Colour browned = mix(colour, palette::oak, .45);
    const Rect bounds = shape.bounds();
    canvas.piece(shape, colour, {.shade = browned, .strength = .25, .lift = lay.lift});
    // The browned edge is 7% of the shorter side: 7 units on a sheet of 200 by 100.
    canvas.rim(shape, browned, std::min(bounds.width, bounds.height) * .07, .4, {0, 0});
    cover(canvas, shape, lay, [&](Rect area, Dice& dice) { drawFibres(canvas, area, colour, 8, 500, dice); });
}

void woodGrain(Canvas& canvas, const Shape& shape, Colour colour, const Lay& lay) {
    // The grain has sizes of its own, so `lay.pitch` has no effect here.
    cover(canvas, shape, lay, [&](Rect area, Dice& dice) { drawGrain(canvas, area, colour, lay.alpha, dice); });
}

void stripes(Canvas& canvas, const Shape& shape, Colour colour, const Lay& lay) {
    cover(canvas, shape, lay, [&](Rect area, Dice& dice) {
        // At a pitch of 32 the first stripe starts 8 down and is 13.4 to 17.3 wide, about half of
        // each repeat.
        for (double y = area.y + lay.pitch / 4; y < area.bottom(); y += lay.pitch)
            canvas.flat(box(area.x - 2, y, area.width + 4, lay.pitch * dice.between(.42, .54)), colour, lay.alpha);
    });
}

void plaid(Canvas& canvas, const Shape& shape, Colour colour, const Lay& lay) {
    for (const double turn : {0, 90})
        stripes(canvas, shape, colour, {lay.pitch, lay.turn + turn, lay.seed, 0, lay.alpha / 2});
}

void checks(Canvas& canvas, const Shape& shape, Colour colour, const Lay& lay) {
    cover(canvas, shape, lay, [&](Rect area, Dice&) {
        // A cell is two checks wide and only its left half is painted. The stagger of half a cell
        // is one check, which makes the rows alternate.
        eachCell(area, {2 * lay.pitch, lay.pitch}, .5,
                 [&](Rect cell) { canvas.flat(box(cell.x, cell.y, lay.pitch, lay.pitch), colour, lay.alpha); });
    });
}

void polkaDots(Canvas& canvas, const Shape& shape, Colour colour, const Lay& lay) {
    const Shape dot = circle({}, lay.pitch * .16);
    pattern(canvas, shape, lay, [&] { canvas.flat(dot, colour, lay.alpha); });
}

void pattern(Canvas& canvas, const Shape& shape, const Lay& lay, const Canvas::Steps& motif) {
    cover(canvas, shape, lay, [&](Rect area, Dice& dice) {
        // Rows .87 of a pitch apart and staggered by half put neighbours in the next row about one
        // pitch away too, as .5² + .87² is close to 1.
        eachCell(area, {lay.pitch, lay.pitch * .87}, .5, [&](Rect cell) {
            const Point slip = Point{dice.spread(1), dice.spread(1)} * (lay.pitch * .025);
            canvas.at({cell.topLeft() + slip, dice.spread(6), dice.between(.93, 1.07)}, motif);
        });
    });
}

void rivet(Canvas& canvas, Point centre, double radius, Colour colour) {
    canvas.piece(circle(centre, radius), colour, {.strength = .8, .lift = 1});
    // The glint sits up and to the left: for a radius of 10, 3 left and 3.5 up, with a radius of
    // 3.
    canvas.flat(circle(centre - Point{.3, .35} * radius, radius * .3), colour.lighter(.8), .8);
}

void rivets(Canvas& canvas, const Shape& along, double spacing, double radius, Colour colour) {
    for (const Point centre : along.points(spacing)) rivet(canvas, centre, radius, colour);
}

}  // namespace art
