/*
 * Holds what several films need: ways to move things, shared scenery such as the convoy and the
 * valley, and sounds made up from simpler ones. The drawing functions keep no state and work a
 * picture out from the time they are given, so frames can be drawn in any order. Where they
 * scatter things they seed their dice alike for each frame, which keeps the pieces from jumping
 * about. Valley is the exception in that it paints its scenery once and then shoots it from any
 * camera.
 */
#include "films/stagecraft.hpp"

#include "cast/capsule.hpp"
#include "rooms/moon/homestead.hpp"
#include "rooms/moon/house.hpp"

namespace art::films {

using namespace palette;

namespace {

constexpr synth::Throat squirrelThroat{.smallness = 1.8, .breath = .12};

// The two blades are half a turn apart, and each is squeezed sideways by the swing of its phase,
// which makes a flat shape seem to go round.
void drawRotor(Canvas& c, double phase) {
    c.flat(oval({0, -6}, 112, 13), cream, .2);
    for (const double blade : {0., .5}) {
        c.at({.stretch = {swing(phase + blade), 1}}, [&] {
            c.piece(path("M 0 0 C 30 -12 90 -30 112 -14 C 118 4 60 8 0 4 Z"), lime, {.shade = olive, .lift = 1});
            c.line("M 6 0 Q 56 -14 102 -16", moss, 2.4);
        });
    }
    c.piece(circle({}, 9), brass);
}

}  // namespace

void place(Canvas& c, const Canvas& piece, const Placement& placement) {
    c.at(placement, [&] { c.stamp(piece); });
}

// Since y grows downwards, an upward throw has a negative y velocity. Thrown at -100 under a
// gravity of 400, a thing is level again after .5 seconds: -50 + 50.
Point thrown(Point from, Point velocity, double gravity, double seconds) {
    return from + velocity * seconds + Point{0, gravity * seconds * seconds / 2};
}

// Phase counts whole strides, and the far foot is half a stride behind the near one. The pose is a
// copy, so the caller's stays as it was.
SquirrelPose stepping(SquirrelPose pose, double phase, double reach) {
    const auto step = [reach](Paw& foot, double own) {
        const double t = own - std::floor(own);
        const double lift = pulse(t, .5, 1);
        // Over the first half of the stride the foot slides from +reach to -reach on the ground,
        // and over the second it is lifted and brought forward again.
        foot.at += {reach * (4 * std::abs(t - .5) - 1), -.6 * reach * lift};
        foot.tilt += 30 * lift;
    };
    step(pose.nearFoot, phase);
    step(pose.farFoot, phase + .5);
    pose.hips.y -= .2 * reach * std::abs(swing(phase));
    pose.tail += 4 * swing(2 * phase - .2);
    return pose;
}

// Rope and hook come first, so that the tug covers the upper end. Slack pushes the middle of the
// rope sideways.
void drawTug(Canvas& c, Point at, Point hook, double time, double slack) {
    const Shape rope = curve({at - Point{0, 8}, mix(at, hook, .5) + Point{slack, 0}, hook - Point{0, 30}});
    c.cut(strip(rope, 8, 8), biscuit, 1);
    c.dashes(rope, walnut, 5.5, 1.5, 9, .55);
    c.at({hook}, [&] { c.piece(strip(path("M 0 -36 L 0 -18 C 22 -14 20 12 2 12 Q -12 12 -14 -2"), 10, 5), silver); });
    // The tug leans by its sideways distance from the hook: 100 gives 7 degrees, and the clamp
    // holds it to 16 from about 229 on.
    c.at(at, std::clamp((at.x - hook.x) * .07, -16., 16.), 1.25, [&] {
        c.at({{0, 16}}, [&] {
            drawCapsule(c, {.legs = 0, .crewed = true});
            c.at({{6, -186}}, [&] { drawRotor(c, time * 5.3 + at.x * .001); });
        });
    });
}

// Which must be 0, 1 or 2, as it indexes the tethers unchecked. The offsets in the swings keep the
// three from bobbing in step.
Point tugStation(int which, double time) {
    constexpr Point tethers[] = {{-130, -250}, {0, -170}, {170, -260}};
    return house::towEyes[which] + tethers[which] +
           Point{6 * swing(time * .6 + which * .3), 8 * swing(time + which * .4)};
}

void drawConvoy(Canvas& c, const Canvas& aloft, double time) {
    c.stamp(aloft);
    for (int which = 0; which < 3; ++which) drawTug(c, tugStation(which, time), house::towEyes[which], time);
}

void drawBillows(Canvas& c, Point centre, double age, const Billows& billows) {
    if (age <= 0 || age >= 1) return;
    // Seeded by the count, so the draws must stay in the same order and number for a puff to keep
    // its size and colour as it ages.
    Dice dice(billows.count);
    for (int k = 0; k < billows.count; ++k) {
        // Puffs alternate between the sides, working inwards. With a count of 4 the sides are 1,
        // -.75, .5 and -.25.
        const double side = (k % 2 == 0 ? 1 : -1) * (1 - 1. * k / billows.count);
        const Point end{side * billows.reach.x, -dice.between(-.3, 1.6) * billows.reach.y * (.3 + .7 * std::abs(side))};
        // The square root of the age brings the middle of the pulse forward to age .25, so a puff
        // swells quickly and shrinks slowly.
        const double size =
            dice.between(.45, .9) * (1.1 + .3 * std::abs(side)) * std::sqrt(pulse(std::sqrt(age), 0, 1));
        const Colour colour = billows.colour.lighter(dice.between(0, .25));
        c.at(centre + end * mix(.45, 1, ease::out(age)), side * 30 * age, size,
             [&] { drawPuff(c, {}, billows.size, colour); });
    }
}

void drawCounter(Canvas& c, double year) {
    metal(c, box(-150, -54, 300, 108, 22), brass, {.lift = 5});
    c.bothSides(0, [&] { rivet(c, {138, 0}, 5, bronze); });
    for (int place = 0; place < 4; ++place) {
        const int unit = static_cast<int>(std::lround(std::pow(10, 3 - place)));
        const int digit = static_cast<int>(year) / unit;
        // A drum turns only during the last year before its digit changes. At 1999.5 the thousands
        // give 999.5 - 999, so they are halfway from 1 to 2, and the other three are halfway from
        // 9 to 0.
        const double roll = std::max(0., year - digit * unit - (unit - 1));
        const Rect drum{-126 + 64 * place, -41, 60, 82};
        c.flat(box(drum, 6), snow);
        // The next digit waits 74 below the present one, so both must be clipped to the drum.
        c.within(box(drum, 6), [&] {
            for (const int next : {0, 1})
                c.flat(lettering(std::to_string((digit + next) % 10), drum.centre() + Point{0, 74 * (next - roll)},
                                 {.size = 70, .face = Face::Black}),
                       ink);
        });
        c.rim(box(drum, 6), cocoa, 10, .5, {});
    }
}

void drawApron(Canvas& c, double left, double width) {
    const Shape bank = ridge({left - 20, 772, width + 40, 330}, {14, 260, 5});
    c.piece(bank, mix(dust, lavender, .35),
            {.shade = slate, .strength = .8, .lift = 0, .from = Point{0, 760}, .to = Point{0, 1040}});
    drawPebbles(c, {left, 780, width, 260}, static_cast<int>(width / 24), {}, 8);
    Dice dice(2);
    for (double x = left + 130; x < left + width; x += 430) {
        drawCrater(c, {x, dice.between(815, 850)}, 62);
        drawRocks(c, {x + 210, dice.between(880, 990)}, 96, {slate, violet, night});
    }
}

// Sky and ground are kept on separate canvases because shoot() gives the sky a factor of .4, so
// that the two move differently as the camera does.
Valley::Valley()
    : sky(painted(homestead::skyArea, homestead::drawSky, 1)),
      ground(painted(
          {0, 300, 1500, 780},
          [](Canvas& c) {
              homestead::drawValley(c);
              c.at({1250, 640}, 3, .7, [&] { homestead::drawSignpost(c); });
              drawApron(c, 0, 1500);
          },
          1.3)) {}

void Valley::shoot(const Camera& camera) const {
    camera.shoot(sky, .4);
    camera.shoot(ground);
}

Clip snore() {
    using namespace synth;
    return layered(
        {{0, 1,
          cry({.smallness = .9, .breath = .6, .growl = 1, .growlRate = 24}, "ou", swell(.45, .2), glide(70, 96, .6))},
         {.75, .3, sfx::whistle(swell(.1, .5), glide(1300, 820, .6))}});
}

Clip rotors(const synth::Curve& level, const synth::Curve& hertz) {
    using namespace synth;
    // The air is brought to a standard loudness after the fluttering, so that its balance with the
    // motor at .45 holds.
    return layered({{0, 1, fluttered(air(level, 520, 1.2), 17, .9).normalize()}, {0, .45, sfx::motor(level, hertz)}});
}

Clip yelp(std::string_view vowels, double seconds, double fromHertz, double toHertz) {
    // The three parts of the envelope add up to the length asked for, and the pitch glides over
    // the same time.
    return cry(squirrelThroat, vowels, synth::plateau(.15 * seconds, .45 * seconds, .4 * seconds),
               synth::glide(fromHertz, toHertz, seconds));
}

Clip snigger() {
    Clip laugh;
    // Five yelps of .09 seconds start .125 apart, which leaves a short gap between them. Each is
    // lower and quieter, the last falling from 576 to 456 at a level of .6.
    for (int k = 0; k < 5; ++k) laugh.mix(yelp("ie", .09, 720 - 36 * k, 600 - 36 * k), .125 * k, 1 - .1 * k);
    return laugh;
}

Clip stretchOf(const Clip& ambience, double seconds) {
    // Sliced before fading, so that the fades fall inside the stretch and its ends are silent.
    return ambience.slice(0, seconds).fadeIn(.3).fadeOut(.5);
}

}  // namespace art::films
