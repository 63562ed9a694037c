/*
 * Draws the head in layers from back to front, and a reduced version for the dark with just the
 * nose and eyes. The mouth, tongue and outline take their opening from `face.mouth` about one
 * hinge, so they move together. The order of calls in `drawHead` matters: the mouth's inside goes
 * under the outline, the markings are clipped to it, and the long ear comes last, over the eyes.
 */
#include "cast/pindrel_head.hpp"

#include "cast/eye.hpp"
#include "kit/paint/palette.hpp"
#include "kit/sheets/puppetry.hpp"

namespace art::pindrel {

using namespace palette;

namespace {

// The jaw turns about this point, by `widestGape` degrees when `mouth` is 1. A mouth of 1.1, as in
// his bedtime yawn, opens it to 39.6.
constexpr Point jawHinge{15, -15};
constexpr double widestGape = 36;

// Each eye's fur matches what lies beneath it: the near eye sits inside the rust patch of
// `drawMarkings`, the far one on the cream outside it.
constexpr Eye farEye{{31.5, -48}, 8.2, 11.6, cream, -1};
constexpr Eye nearEye{{10, -45}, 11.2, 13.2, rust, 1};

Shape skull() {
    return path(
        "M -35 -24 C -40 -55 -21 -75 5 -74 C 26 -73 38 -60 41 -43 C 49 -39 59 -42 67 -38 C 78 -32 77 -14 65 -8 "
        "C 51 -1 30 -3 17 -16 L 15 5 C 4 9 -10 8 -19 3 Q -25 4 -30 1 L -27 -2 Q -34 -2 -38 -7 L -33 -9 Q -35 -16 -35 "
        "-24 Z");
}

Shape onJaw(const Shape& shape, const Expression& face) {
    return shape.rotated(face.mouth * widestGape, jawHinge);
}

// The chin is turned by the same angle as the jaw, so the dark shape keeps filling the gap as it
// opens. The tooth isn't passed through `onJaw`: it stays with the upper head, and shows only past
// half open.
void drawMouthInside(Canvas& canvas, const Expression& face) {
    const Point chin = jawHinge + Point{41, 8}.rotated(face.mouth * widestGape);
    const Shape inside =
        polygon({jawHinge, {60, -14}, mix(Point{58, -8}, chin, .5) - Point{7 * face.mouth, 2}, chin, {14, 2}});
    canvas.flat(inside, wine);
    canvas.flat(onJaw(oval({38, -8}, 17, 7), face), coral);
    if (face.mouth > .5) canvas.cut(rounded({{50, -8}, {58, -8}, {54, 3}}, 2).exact(), snow, 0);
}

// The root follows the jaw at .8 of its turn. Keeping outside the skull makes the tongue come out
// from under the upper lip, yet hang over the lower jaw. At `tongue` .5 its tip is 8 units below
// the root.
void drawTongue(Canvas& canvas, const Expression& face) {
    if (face.tongue < .05) return;
    const Point root = jawHinge + Point{19, 9}.rotated(face.mouth * widestGape * .8);
    const Shape middle = curve({root, root + Point{1, 7} * face.tongue, root + Point{-3, 16} * face.tongue}).exact();
    canvas.outside(skull(), [&] {
        canvas.piece(strip(middle, 12, 13.5), 0xf0808a, {.shade = velvet, .strength = .3, .lift = 1});
        canvas.line(middle, velvet, 1.2, .55);
    });
}

// The patch runs past the edge of the head, up to -80, so this must be called within the outline.
void drawMarkings(Canvas& canvas) {
    const Shape patch =
        path("M 15 -80 C 17 -66 23 -56 23 -44 C 23 -30 10 -24 -2 -23 C -14 -22 -22 -14 -44 -17 L -50 -80 Z");
    canvas.piece(patch, rust,
                 {.shade = ginger, .strength = .75, .lift = 0, .from = Point{0, -40}, .to = Point{-2, -78}});
    canvas.glow({1, -17}, 15, 10, coral, .62);
    for (const Point freckle : {Point{45, -23}, {52, -19}, {44, -16}})
        canvas.flat(circle(freckle, 1.15).exact(), clay, .75);
}

// Smiling lifts the corner of the mouth and draws it back: from (15, -9) at 0 to (13, -20.5) at 1.
// Below 0 the corner drops instead. The line is fixed to the skull and doesn't turn with the jaw.
void drawSmile(Canvas& canvas, const Expression& face) {
    const Point corner{15 - 2 * face.smile, -9 - 11.5 * face.smile};
    const Point dip{27, -7.5 + .5 * std::min(face.smile, 0.)};
    canvas.line(curve({corner, dip, {46, -4}, {64, -8}}).exact(), cocoa, 2.3);
    canvas.at(corner, -8 - 34 * face.smile, 1,
              [&] { canvas.line(path("M 1.5 -5 Q -2 0 1.5 5").exact().rotated(80 * face.smile), cocoa, 1.9); });
}

void drawNose(Canvas& canvas, Colour colour) {
    canvas.piece(path("M 57 -39 C 60 -47 77 -46 79 -37 C 80 -29 74 -23 69 -23 C 62 -24 55 -32 57 -39 Z").exact(),
                 colour, {.shade = ink, .lift = 1.2});
    canvas.flat(oval({66, -40}, 5, 2.1).rotated(-6, {66, -40}).exact(), lilac, .8);
}

// The folded tip is drawn inside the ear's own turn and adds .9 of it again, so a `perk` of 20
// tips the base by 20 and the tip by 38.
void drawShortEar(Canvas& canvas, double perk) {
    canvas.at({12, -66}, perk, 1, [&] {
        canvas.piece(path("M -11 2 C -11 -10 -4 -21 6 -23 C 13 -18 16 -4 14 10 Z"), cocoa, {.lift = 1});
        canvas.flat(oval({5, -5}, 4.5, 10), rose, .75);
        canvas.at({5, -21}, perk * .9, 1, [&] {
            canvas.piece(path("M -5 0 C 2 -6 17 -1 22 12 C 23 18 16 17 11 12 C 6 7 0 5 -5 0 Z"), walnut, {.lift = 1});
        });
    });
}

// Taking away `nod` undoes the turn of the head, and half of a downward nod is then given back. An
// ear of 4 with a nod of 44 is drawn at -18; an ear of 6 with a nod of -40, at 46.
void drawLongEar(Canvas& canvas, const PindrelPose& pose) {
    // It hangs by its own weight, except that it slides off his eye when he looks down.
    canvas.at({-16, -62}, pose.ear - pose.nod + .5 * std::max(pose.nod, 0.), 1, [&] {
        const Shape middle = bentLine(54, 116 - pose.earCurl * .3, pose.earCurl * 1.3 - 42);
        const Shape ear = strip(middle, [](double t) { return keyed(t, {{0, 14}, {.72, 34}, {1, 28, ease::in}}); });
        canvas.cut(ear, 0x6e3d2b, 2.4);
        canvas.rim(ear, peat, 11, .7);
        canvas.rim(ear, clay, 6, .55, {-.6, -.8});
        canvas.line(middle.part(.3, 1).moved({3, 2}), peat, 1.4, .4);
        canvas.line(middle.part(.6, 1).moved({-5, 5}), peat, 1.2, .3);
    });
}

}  // namespace

// The jaw is joined to the skull as one shape, so the cut, the rim and the clipping in `drawHead`
// treat them as a single piece at whatever gape.
Shape headOutline(const Expression& face) {
    return skull().with(onJaw(path("M 0 -14 L 17 -16 C 28 -8 44 -7 58 -8 C 59 1 48 7 32 8 C 18 9 6 8 -6 5 Z"), face));
}

void drawHead(Canvas& canvas, const PindrelPose& pose) {
    const Expression& face = pose.face;
    const Shape outline = headOutline(face);
    drawShortEar(canvas, pose.perk);
    canvas.cut(path("M -9 -70 Q -12 -79 -17 -82 Q -8 -82 -4 -77 Q -4 -82 -6 -86 Q 3 -81 4 -70 Z").exact(), ginger, .8);
    if (face.mouth > .02) drawMouthInside(canvas, face);
    canvas.cut(outline, cream, 2.2);
    canvas.rim(outline, biscuit, 10, .62);
    canvas.within(outline, [&] { drawMarkings(canvas); });
    drawTongue(canvas, face);
    drawSmile(canvas, face);
    drawNose(canvas, soot);
    // The origin moves to the eye's centre, so eye and brow are both drawn around (0, 0).
    for (const Eye& eye : {farEye, nearEye}) {
        canvas.at({eye.centre}, [&] {
            drawEye(canvas, eye, face);
            drawBrow(canvas, eye, face);
        });
    }
    drawLongEar(canvas, pose);
}

void drawEyesInTheDark(Canvas& canvas, const Expression& face) {
    canvas.faded(.3, [&] { drawNose(canvas, night); });
    // The eyes are copied here, since their fur has to change to the colour of the night.
    for (Eye eye : {farEye, nearEye}) {
        eye.fur = night;
        canvas.at({eye.centre}, [&] {
            // The glow fades as the lids close and is gone at 1. Past .88 the eye itself is tinted
            // slate.
            canvas.glow({}, eye.rx * 2, eye.ry * 1.8, periwinkle, .4 * (1 - face.lids));
            canvas.tinted(slate, face.lids > .88 ? 1 : 0, [&] { drawEye(canvas, eye, face); });
        });
    }
}

}  // namespace art::pindrel
