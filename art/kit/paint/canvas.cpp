/*
 * Draws cut paper, sprays and stamped layers on an image of premultiplied ARGB pixels. A shape
 * goes through `toPixels`, which roughens and maps its outline, into a `Stencil` of coverage;
 * `apply` then visits the pixels that both it and the current clip cover, and a small function
 * decides each new value. `at`, `clipped` and `group` run their callback with `mapping_`, `clip_`
 * or `image_` swapped and put the old one back afterwards, so they can be nested. `apply` also
 * notes the area it worked on in `touched_`, on which `group` relies.
 */
#include "kit/paint/canvas.hpp"

#include <cairo.h>

#include <utility>

#include "kit/paint/dice.hpp"
#include "kit/paint/grain.hpp"
#include "kit/paint/palette.hpp"
#include "kit/paint/stencil.hpp"

namespace art {

namespace {

constexpr double wanderDepth = 1.3;
constexpr double wanderPitch = 13;
constexpr double shadowAlpha = .36;
constexpr Point shadowFall{.4, .8};
constexpr unsigned litEdgeAlpha = 70;

int whole(double value) {
    return static_cast<int>(std::lround(value));
}

unsigned level(double share) {
    return whole(std::clamp(share, 0., 1.) * 255);
}

// Multiplies two shares of 255 without a division. The added 255 makes full strength exact:
// times(a, 255) is a for every a up to 255, and times(a, 0) is 0.
unsigned times(unsigned a, unsigned b) {
    return (a * b + 255) >> 8;
}

Pixel blend(Pixel below, Pixel top, unsigned amount) {
    return amount == 255 ? top : scalePixel(top, amount) + scalePixel(below, 255 - amount);
}

/// The line that scissors take when they try to follow `contour`.
Shape::Contour wandering(const Shape::Contour& contour, bool closed, double paperScale) {
    Shape::Contour result;
    for (std::size_t k = 0; k < contour.size(); ++k) {
        // The last point of an open contour is its own successor, which gives a length of 0, one
        // step, and so just the point itself.
        const Point next = k + 1 < contour.size() ? contour[k + 1] : contour[closed ? 0 : k];
        // One step for each 4 units of paper: a side of 20 at scale 1 is cut into 6. The cap keeps
        // a huge side from producing endless points, and is applied before the cast to int.
        const int steps = 1 + static_cast<int>(std::min((next - contour[k]).length() * paperScale / 4, 4000.));
        for (int step = 0; step < steps; ++step) {
            const Point p = mix(contour[k], next, 1. * step / steps);
            const Point n = p * (paperScale / wanderPitch);
            // Noise is looked up by position, so the drift belongs to the place on the paper and
            // not to the order of drawing. The offset of 40 reads another part of the noise;
            // otherwise x and y would drift equally and the edge would only move diagonally.
            const Point drift{smoothNoise(n.x, n.y) - .5, smoothNoise(n.x + 40, n.y) - .5};
            result.push_back(p + drift * (wanderDepth / paperScale));
        }
    }
    return result;
}

// The surface borrows the image's pixels, so the image must outlive it, and the caller must
// destroy it. The cast is there because cairo takes no const data; a surface used as a source is
// only read.
cairo_surface_t* surfaceOver(const Image& image) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<Pixel*>(image.pixels.data()));
    return cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * 4);
}

}  // namespace

Canvas::Mapping Canvas::Mapping::inverse() const {
    const double determinant = across.dot(down.normal());
    // The origin is still zero at this point, so `result(origin)` on the next line applies only
    // the turning and scaling part. The axes must not be parallel or of no length, or the
    // determinant is 0.
    Mapping result{{}, Point{down.y, -across.y} / determinant, Point{-down.x, across.x} / determinant};
    result.origin = -result(origin);
    return result;
}

Canvas::Canvas(Rect area, double density)
    : area_(area),
      density_(density),
      image_(whole(area.width * density), whole(area.height * density)),
      mapping_{-area.topLeft() * density, {density, 0}, {0, density}} {}

Canvas Canvas::cropped(Rect part) const {
    Canvas result(part, density_);
    // Where the old top left corner falls in the new image. Cropping 10 units off the left at
    // density 2 gives -20, so the paste starts outside the image.
    const Point corner = (area_.topLeft() - part.topLeft()) * density_;
    result.image_.paste(image_, whole(corner.x), whole(corner.y));
    return result;
}

Canvas Canvas::blackAndWhite() const {
    Canvas result(area_, density_);
    result.image_ = image_.blackAndWhite();
    return result;
}

PixelBox Canvas::reach() const {
    return clip_ != nullptr ? clip_->box() : image_.box();
}

/// An enlarged drawing is cut from the same paper, so its grain stays fine. The scale goes in octaves, so that a part
/// that swells or shrinks a little keeps its grain.
double Canvas::paperScale() const {
    // Enlarged 1.3 times, log2 is .38 and rounds to 0, so the scale stays 1; at 1.5 times it is
    // .58 and the scale becomes 2. The change comes at about 1.41.
    return std::exp2(std::round(std::log2(mapping_.scale() / density_)));
}

Grain Canvas::grainFor(Colour colour) const {
    const Mapping toLocal = mapping_.inverse();
    const double scale = paperScale();
    // Start and steps for walking the grain pixel by pixel in the drawing's own coordinates, from
    // the centre of the first pixel. The grain therefore moves and turns with the piece.
    return {toLocal({.5, .5}) * scale, toLocal.across * scale, toLocal.down * scale, colour.rgb};
}

Shape Canvas::toPixels(const Shape& shape) const {
    Shape result = shape;
    const double scale = paperScale();
    for (Shape::Contour& contour : result.contours) {
        // The outline wanders before it is mapped, so a moving piece keeps the same cut edge
        // instead of shimmering.
        if (!shape.crisp) contour = wandering(contour, shape.closed, scale);
        for (Point& p : contour) p = mapping_(p);
    }
    return result;
}

Stencil Canvas::stencilOf(const Shape& shape, int margin) const {
    // The margin keeps cover from just outside the reach, which a later `softened` needs to blur
    // correctly at the border.
    return Stencil::filling(toPixels(shape), reach().grown(margin));
}

/// Replaces each pixel under the stencil by `change(pixel, cover, x, y)`.
void Canvas::apply(const Stencil& stencil, auto change) {
    const PixelBox box = stencil.box().overlap(reach());
    if (box.empty()) return;
    // `group` merges only this area, so anything that changes pixels without passing through here
    // would be missed by it and left behind in a spare image.
    touched_ = touched_.joined(box);
    for (int y = box.top; y < box.bottom; ++y) {
        const std::uint8_t* covers = stencil.at(box.left, y);
        const std::uint8_t* clips = clip_ != nullptr ? clip_->at(box.left, y) : nullptr;
        Pixel* pixels = image_.row(y) + box.left;
        for (int i = 0; i < box.right - box.left; ++i) {
            const unsigned cover = clips != nullptr ? times(covers[i], clips[i]) : covers[i];
            if (cover != 0) pixels[i] = change(pixels[i], cover, box.left + i, y);
        }
    }
}

void Canvas::coat(const Stencil& stencil, Colour colour, double alpha) {
    apply(stencil, [paint = opaque(colour), amount = level(alpha)](Pixel pixel, unsigned cover, int, int) {
        return blend(pixel, paint, times(cover, amount));
    });
}

/// Sprays through the stencil, as densely as `densityAt(x, y)` says, from 0 to 255.
void Canvas::speckle(const Stencil& stencil, Colour colour, auto densityAt) {
    apply(stencil, [=, grain = grainFor(colour)](Pixel pixel, unsigned cover, int x, int y) {
        // Values of 0 or less leave the pixel alone, so callers may pass a ramp that runs below
        // zero before its start.
        const int density = std::min(static_cast<int>(densityAt(x, y)), 255);
        return density <= 0 ? pixel : blend(pixel, opaque(colour), times(cover, grain.speckle(x, y, density)));
    });
}

/// A spray that grows by `slope` for each pixel beyond `start`, until it is at full strength.
void Canvas::ramp(const Stencil& stencil, Colour colour, Point start, Point slope, double strength) {
    const double most = 255 * strength;
    speckle(stencil, colour, [most, rise = slope * most, base = start.dot(slope) * most](int x, int y) {
        // This is `most` times the slope's share of the way from `start`. With a slope of .01
        // across and strength .5, a pixel 50 to the right gets .5 * 127.5, about 64.
        return std::min(rise.x * x + rise.y * y - base, most);
    });
}

void Canvas::ramp(const Stencil& stencil, Colour colour, const Finish& finish) {
    const Point run = *finish.to - *finish.from;
    // Its dot product with an offset from `from` is 0 there and 1 at `to`. The small addend avoids
    // dividing by zero when the two points coincide.
    const Point gradient = run / (run.dot(run) + 1e-9);
    const Mapping toLocal = mapping_.inverse();
    // Turns the gradient from local units into pixels. For a run of 50 units at scale 2 it is .02
    // a unit, and so .01 a pixel, which reaches 1 after 100 pixels.
    ramp(stencil, colour, mapping_(*finish.from), {toLocal.across.dot(gradient), toLocal.down.dot(gradient)},
         finish.strength);
}

Stencil Canvas::layPaper(const Shape& shape, Colour colour, double lift) {
    // The height grows with the square root of the enlargement: a piece drawn four times as large
    // throws a shadow twice as long. Returns the stencil so that `piece` can shade exactly the
    // paper it laid.
    const double height = lift * density_ * std::sqrt(mapping_.scale() / density_);
    const int blur = whole(height * 1.1);
    const int edge = std::max(1, whole(density_ * .9));
    Stencil paper = stencilOf(shape, 2 * blur + edge + 1);
    if (paper.box().empty()) return paper;

    if (blur > 0) {
        const int x = whole(height * shadowFall.x);
        const int y = whole(height * shadowFall.y);
        coat(paper.softened(paper.box().moved(x, y).grown(blur), x, y, blur), palette::ink, shadowAlpha);
    }
    // A copy of the paper moved right and down. Paper that the copy leaves bare lies along the
    // upper and left edges, and is lightened below as if lit from there.
    const Stencil unlit = paper.softened(paper.box(), edge / 2, edge, 0);
    const unsigned edgeAlpha = lift > 0 ? litEdgeAlpha : 0;
    apply(paper, [&, grain = grainFor(colour)](Pixel pixel, unsigned cover, int x, int y) {
        // Darkening scales the alpha as well, so it is set back to full here. `unlit` was made
        // over `paper.box()`, and `apply` never leaves that box, so reading it at (x, y) stays in
        // range.
        Pixel face = scalePixel(colour.rgb, 255 - grain.mottle(x, y)) | opaque(palette::black);
        if (const unsigned lit = 255 - *unlit.at(x, y); lit != 0)
            face = blend(face, opaque(palette::cream), times(lit, edgeAlpha));
        return blend(pixel, face, cover);
    });
    return paper;
}

void Canvas::fill(Colour colour, double alpha) {
    coat(Stencil(reach(), 255), colour, alpha);
}

void Canvas::flat(const Shape& shape, Colour colour, double alpha) {
    coat(stencilOf(shape), colour, alpha);
}

void Canvas::cut(const Shape& shape, Colour colour, double lift) {
    layPaper(shape, colour, lift);
}

void Canvas::piece(const Shape& shape, Colour colour, const Finish& finish) {
    const Stencil paper = layPaper(shape, colour, finish.lift);
    const Colour shade = finish.shade.value_or(colour.shaded());
    if (finish.from && finish.to) return ramp(paper, shade, finish);

    // Measured against the piece's own width and height, so that a pole is shaded across and a shelf downwards.
    const Rect bounds = shape.mapped(mapping_).bounds().grown(.5);
    // The share of the shading that runs across. A pole of 10 by 90 gets .9 * 1.2 - .2 = .88; a
    // shelf of 90 by 10 gets -.08, raised to .04, and is shaded almost wholly downwards.
    const double upright = std::clamp(bounds.height / (bounds.width + bounds.height) * 1.2 - .2, .04, .9);
    // Starting at .3 of both sides, the shade is at full strength .66 further on, at .96.
    const Point slope = Point{upright / bounds.width, (1 - upright) / bounds.height} / .66;
    ramp(paper, shade, bounds.at(.3, .3), slope, finish.strength);
}

void Canvas::erase(const Shape& shape, double alpha) {
    apply(stencilOf(shape), [amount = level(alpha)](Pixel pixel, unsigned cover, int, int) {
        // Scales alpha along with the colour, so the place becomes transparent. Inside a group it
        // takes away only what that group has drawn.
        return scalePixel(pixel, 255 - times(cover, amount));
    });
}

void Canvas::spray(const Shape& shape, Colour colour, Point from, Point to, double strength) {
    ramp(stencilOf(shape), colour, {.strength = strength, .from = from, .to = to});
}

void Canvas::rim(const Shape& shape, Colour colour, double depth, double strength, Point towards) {
    const int blur = std::max(1, whole(depth * mapping_.scale()));
    // The blurred core moves away from `towards`, which leaves the rim strongest on the side that
    // faces it.
    const Point shift = towards * (-.6 * blur);
    const Stencil inside = stencilOf(shape, 2 * blur);
    const Stencil core = inside.softened(inside.box().grown(blur), whole(shift.x), whole(shift.y), blur);
    // Without a direction, the blurred core covers about half at a straight edge, and doubling the
    // remaining half brings the rim to full strength there.
    const double gain = strength * (towards == Point{} ? 2 : 1.2);
    speckle(inside, colour, [&](int x, int y) { return (255 - *core.at(x, y)) * gain; });
}

void Canvas::haze(const Shape& shape, Colour colour, double softness, double strength) {
    const int blur = whole(softness * mapping_.scale());
    const Stencil inside = stencilOf(shape, blur);
    if (inside.box().empty()) return;
    const Stencil cloud = inside.softened(inside.box().grown(blur), 0, 0, blur);
    // The stencil is full and the blurred cloud sets the density instead, so the haze thins out
    // into fewer specks rather than a smooth fade.
    speckle(Stencil(cloud.box(), 255), colour, [&](int x, int y) { return *cloud.at(x, y) * strength; });
}

void Canvas::glow(Point centre, double rx, double ry, Colour colour, double strength) {
    // Maps pixels to a disc of radius 1, so that distance from the centre runs from 0 to 1 at the
    // rim however the oval is turned. Neither radius may be 0, since the mapping is inverted.
    const Mapping toDisc = Mapping{mapping_(centre), mapping_.across * rx, mapping_.down * ry}.inverse();
    speckle(stencilOf(oval(centre, rx, ry).exact()), colour, [=](int x, int y) {
        const double nearness = std::max(0., 1 - toDisc({x, y}).length());
        // Halfway out at strength 1 this is 255 * .5 * .65, about 83: steeper near the centre than
        // a straight fall.
        return 255 * strength * nearness * (.3 + .7 * nearness);
    });
}

void Canvas::shadow(Point centre, double rx, double ry, double strength) {
    haze(oval(centre, rx * .9, ry * .8), palette::ink, ry * .7, strength);
}

void Canvas::line(const Shape& along, Colour colour, double width, double alpha) {
    flat(strip(along, width * .35, width * .35, width * .65), colour, alpha);
}

void Canvas::line(std::string_view pathData, Colour colour, double width, double alpha) {
    line(path(pathData), colour, width, alpha);
}

void Canvas::stroke(const Shape& along, Colour colour, double width, double alpha) {
    dashes(along, colour, width, 0, 0, alpha);
}

void Canvas::dashes(const Shape& along, Colour colour, double width, double dash, double gap, double alpha) {
    const double scale = mapping_.scale();
    // The contour is already in pixels when it is stroked, so the widths and lengths must be
    // scaled by hand.
    coat(Stencil::stroking(toPixels(along), reach(), width * scale, dash * scale, gap * scale), colour, alpha);
}

void Canvas::stamp(const Canvas& other, double alpha) {
    const PixelBox target = pixelsAround(box(other.area_).mapped(mapping_).bounds()).overlap(reach());
    // A collapsed mapping would give cairo a matrix that it cannot invert.
    if (target.empty() || mapping_.scale() < 1e-6) return;
    const Point corner = mapping_(other.area_.topLeft()) - Point{target.left, target.top};
    const Point across = mapping_.across / other.density_;
    const Point down = mapping_.down / other.density_;
    // Takes a pixel of the other canvas to a pixel of `placed`, whose corner is that of `target`.
    // A layer painted at twice the density has steps of .5 at the same size, and so still gets the
    // quick filter below.
    const cairo_matrix_t matrix{across.x, across.y, down.x, down.y, corner.x, corner.y};

    Image placed(target.width(), target.height());
    cairo_surface_t* source = surfaceOver(other.image_);
    cairo_surface_t* surface = surfaceOver(placed);
    cairo_t* cairo = cairo_create(surface);
    cairo_set_matrix(cairo, &matrix);
    cairo_set_source_surface(cairo, source, 0, 0);
    // Cairo's better filter is slow, and is only needed to shrink by more than half.
    cairo_pattern_set_filter(cairo_get_source(cairo),
                             across.length() < .49 ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR);
    cairo_paint(cairo);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    cairo_surface_destroy(source);

    // Cairo knows nothing of the clip; it takes effect here, through `cover`, together with
    // `alpha`.
    apply(Stencil(target, level(alpha)), [&](Pixel pixel, unsigned cover, int x, int y) {
        return over(scalePixel(placed.row(y - target.top)[x - target.left], cover), pixel);
    });
}

void Canvas::at(const Placement& placement, const Steps& draw) {
    const Mapping outer = mapping_;
    // The axes are directions, so the origin that `outer` adds to every point is taken off again.
    mapping_ = {outer(placement.at), outer(placement.direction({1, 0})) - outer.origin,
                outer(placement.direction({0, 1})) - outer.origin};
    // A part that has shrunk to nothing is skipped, as its mapping could hardly be inverted.
    if (mapping_.scale() > 1e-4) draw();
    mapping_ = outer;
}

void Canvas::at(Point origin, double turn, double scale, const Steps& draw) {
    at({origin, turn, scale}, draw);
}

void Canvas::bothSides(double x, const Steps& draw) {
    draw();
    // Placed at 2x and mirrored, a point at 30 lands on 70 when x is 50. The callback runs twice,
    // so it should draw the same each time.
    at({.at = {2 * x, 0}, .mirror = true}, draw);
}

void Canvas::clipped(Stencil stencil, const Steps& draw) {
    // Nested clips can only narrow. `clip_` points at this call's own parameter, so it is valid
    // just until `draw` returns.
    if (clip_ != nullptr) stencil.intersect(*clip_);
    const Stencil* outer = std::exchange(clip_, &stencil);
    draw();
    clip_ = outer;
}

void Canvas::within(const Shape& shape, const Steps& draw) {
    clipped(stencilOf(shape), draw);
}

void Canvas::outside(const Shape& shape, const Steps& draw) {
    // Softening by nothing lays the stencil out over the whole reach. Inverted as it was, it would
    // cover only the rest of the shape's own box and leave out everything beyond.
    Stencil rest = stencilOf(shape).softened(reach(), 0, 0, 0);
    rest.invert();
    clipped(std::move(rest), draw);
}

/// Draws on a blank image, then replaces each pixel here by `combine(drawn, pixel)`.
void Canvas::group(const Steps& draw, auto combine) {
    if (spareImages_.empty()) spareImages_.emplace_back(image_.width, image_.height);
    // Taken out of the list while in use, so a group within this one gets an image of its own.
    Image layer = std::move(spareImages_.back());
    spareImages_.pop_back();

    // Starts the record afresh, so that only what this group draws is merged. It is joined with
    // the earlier area at the end, for the sake of a group around this one.
    const PixelBox touchedBefore = std::exchange(touched_, {});
    std::swap(image_, layer);
    draw();
    std::swap(image_, layer);
    for (int y = touched_.top; y < touched_.bottom; ++y) {
        for (int x = touched_.left; x < touched_.right; ++x) {
            // Zeroing each pixel as it is read leaves the spare image blank for its next use. The
            // clip took effect during drawing and is not applied again, which would thin its soft
            // edges twice.
            const Pixel drawn = std::exchange(layer.row(y)[x], 0);
            if (drawn != 0) image_.row(y)[x] = combine(drawn, image_.row(y)[x]);
        }
    }
    touched_ = touched_.joined(touchedBefore);
    spareImages_.push_back(std::move(layer));
}

void Canvas::faded(double alpha, const Steps& draw) {
    // The drawing fades as a whole, so overlapping pieces do not show through one another.
    group(draw, [amount = level(alpha)](Pixel drawn, Pixel below) { return over(scalePixel(drawn, amount), below); });
}

void Canvas::tinted(Colour colour, double amount, const Steps& draw) {
    group(draw, [colour, share = level(amount)](Pixel drawn, Pixel below) {
        // The tint is scaled to the drawn pixel's own alpha, so it does not spill past soft edges.
        return over(blend(drawn, scalePixel(opaque(colour), drawn >> 24), share), below);
    });
}

void Canvas::greyed(const Steps& draw) {
    group(draw, [](Pixel drawn, Pixel below) { return over(greyPixel(drawn), below); });
}

void Canvas::multiplied(const Steps& draw) {
    group(draw, [](Pixel drawn, Pixel below) {
        // Over white, what is transparent becomes a filter that changes nothing. A grey of 128
        // over a channel of 200 gives 100, and the alpha of the picture below is kept.
        const Pixel filter = over(drawn, opaque(palette::white));
        Pixel result = below & opaque(palette::black);
        for (const int shift : {0, 8, 16}) result |= times(below >> shift & 255, filter >> shift & 255) << shift;
        return result;
    });
}

Canvas painted(Rect area, const Drawing& draw, double density) {
    Canvas canvas(area, density);
    draw(canvas);
    return canvas;
}

}  // namespace art
