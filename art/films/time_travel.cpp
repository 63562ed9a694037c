/*
 * Draws the fall through time as three shots that run on from one another, and bakes them into one
 * film with its soundtrack. Each shot function returns a length, a function that draws the frame
 * at a time counted from the shot's own start, and sounds with their starting times. No state is
 * kept between frames: positions are worked out afresh from the time. What has to match across a
 * cut, such as the year on the counter, is carried over in the numbers of both shots.
 */
#include "films/time_travel.hpp"

#include "cast/emotes.hpp"
#include "cast/pindrel.hpp"
#include "cast/squirrel.hpp"
#include "cast/squirrel_props.hpp"
#include "cast/vedazozero.hpp"
#include "films/scores.hpp"
#include "films/stagecraft.hpp"
#include "rooms/moon/sky.hpp"
#include "sounds/party_tree.hpp"

namespace art::films {

using namespace palette;
using namespace sfx::level;
using synth::glide;
using synth::plateau;
using synth::swell;

namespace {

constexpr Colour tunnelColours[] = {teal, wine, periwinkle, navy, mauve, dusk};

/// A plainer clock than the machine's, at the same size.
void drawAlarmClock(Canvas& c) {
    c.bothSides(0, [&] {
        c.piece(oval({0, -140}, 46, 28).rotated(34), gold);
        c.piece(strip(polyline({{60, 100}, {86, 140}}), 18, 12), gold);
    });
    c.piece(circle({}, 122), coral);
    c.piece(circle({}, 100), snow, {.shade = biscuit, .lift = 0});
    // Each hour takes 30 degrees, and the 90 taken off puts 3 at angle 0 and 12 at 270.
    for (int hour = 1; hour <= 12; ++hour)
        c.flat(lettering(std::to_string(hour), polar(78, 30 * hour - 90), {.size = 28, .face = Face::Black}), dusk);
}

/// The things that fill the way to the past, each painted once.
struct Clockwork {
    static constexpr Rect clockArea{-170, -170, 340, 340};
    Canvas clocks[2] = {painted(clockArea, vedazozero::drawDial, 1), painted(clockArea, drawAlarmClock, 1)};
    Canvas machine = painted(
        {-160, -230, 400, 390}, [](Canvas& c) { vedazozero::drawWhole(c); }, 1.2);

    /// Its hands run backwards.
    void drawClock(Canvas& c, int which, double time) const {
        // `which` picks the face by its parity and also sets the hands apart, so that neighbouring
        // clocks show different times. It must not be negative, or the remainder would be no
        // index.
        c.stamp(clocks[which % 2]);
        c.stroke(polyline({polar(54, -170 * time + 70 * which), {}, polar(84, -900 * time + 40 * which)}).exact(), ink,
                 9);
    }

    /// Ring behind ring of cogs, set with clocks. The camera is `depth` rings in.
    void drawTunnel(Canvas& c, double depth, double time) const {
        constexpr int rings = 8;
        c.fill(butter);
        const int nearest = static_cast<int>(depth);
        // Far rings come first, so that nearer ones cover them. At depth 2.3 the loop runs from
        // ring 10 down to ring 2, which is already .3 behind the camera and drawn at about 1.7
        // times its size.
        for (int index = nearest + rings; index >= nearest; --index) {
            const double distance = index - depth;
            // A ring joins the loop at distance 8, where the haze is 1 and its wall has the colour
            // of the backdrop, so it does not pop into view.
            const double haze = progress(distance, 2.5, rings);
            // The bend grows with the distance, so the far end snakes about while a ring
            // straightens up as it nears the camera.
            const Point bend = Point{swing(index * .11), .6 * swing(index * .08 + .3)} * (7 * distance);
            const Colour colour = mix(tunnelColours[index % std::size(tunnelColours)].darker(.15), butter, haze * haze);
            c.at(bend, (index % 2 == 0 ? 14 : -14) * time + 17 * index, 1.5 * std::pow(.64, distance), [&] {
                const Shape mouth = scalloped(circle({}, 400), -26, 84).exact();
                // One step of distance shrinks the wall's radius of 1050 to 672, still well over
                // the 400 of the next ring's mouth. That keeps the outer edge out of sight.
                const Shape wall = circle({}, 1050).without(mouth).exact();
                c.flat(wall, colour);
                c.within(wall, [&] { c.glow({}, 720, 720, colour.lighter(.55), 1); });
                c.stroke(mouth, mix(gold, butter, haze), 9);
                c.dashes(circle({}, 432).exact(), colour.lighter(.4), 12, 2, 34);
                // This leaves only the current ring's drawing, not the loop. Clocks shrink to
                // nothing between distances 4.5 and 5.5, so none vanishes at a visible size.
                if (distance > 5.5) return;
                for (int k = 0; k < 7; ++k)
                    c.at(polar(520, k * 360. / 7), k * 360. / 7 + 90, .5 * (1 - progress(distance, 4.5, 5.5)),
                         [&] { drawClock(c, index + k, time); });
            });
        }
        c.glow({}, 220, 220, snow, .9);
    }
};

PindrelPose flying(double time) {
    PindrelPose pose = mix(pindrel::leaping(), pindrel::diving(), .4 + .25 * swing(time * 1.6));
    pose.ear = 100 + 16 * swing(time * 4);
    pose.earCurl = 40 * swing(time * 4 - .25);
    pose.tail = 16 * swing(time * 3);
    return pose;
}

// Three phases a second make six steps, and the hands beat at the same rate in opposite
// directions.
SquirrelPose flailing(double time) {
    SquirrelPose pose = stepping(squirrel::startled(), time * 3, 12);
    pose.nearHand.y += 12 * swing(time * 3);
    pose.farHand.y -= 12 * swing(time * 3);
    return pose;
}

/// All four travellers, tumbling round the tunnel's middle; they are gone when `away` is 1.
void drawTumblers(Canvas& c, const Clockwork& set, double time, double away) {
    // `middle` is the point of the drawing about which it spins. `away` scales both orbit and
    // size: at 1 both are nothing, and below 0 the traveller is outside the usual orbit and
    // larger, so -1.6 gives 2.6 times both.
    const auto tumble = [&](double angle, double spin, double size, Point middle, const Canvas::Steps& draw) {
        const Point orbit = polar(1 - away, angle + 55 * time);
        c.at({orbit.x * 330, orbit.y * 170}, spin * (time - 1), size * (1 - away), [&] { c.at({-middle}, draw); });
    };
    tumble(215, -70, 1, {30, -20}, [&] { c.stamp(set.machine); });
    tumble(30, 300, 1.6, {}, [&] { drawRemote(c, swing(time * 2) > 0); });
    tumble(-45, -110, 1.9, {-10, -70}, [&] { drawVizeruvorid(c, flailing(time)); });
    tumble(110, 60, 1.5, {0, -90}, [&] { drawPindrel(c, wearing(flying(time), squirrel::aghast)); });
}

Shot downTheTunnel(const Clockwork& set) {
    const auto draw = [&set](Canvas& c, double t) {
        set.drawTunnel(c, 1.3 * t + .15 * t * t, t);
        drawTumblers(c, set, t, keyed(t, {{0, -1.6}, {.9, .05, ease::out}, {2.6, .4, ease::linear}}));
        // The year falls ever faster, from 2004 to about 1975 at 2.4 s, where the next shot's
        // counter takes over.
        c.at({330, keyed(t, {{.5, 470}, {.9, 205, ease::overshoot}})}, -4, .85,
             [&] { drawCounter(c, presentYear - 5 * t * t); });
    };
    // The curves of the ratchet and the air have keys up to 7 and 8 s, far past this shot's end,
    // because the later shots start no such sounds of their own.
    return {2.4,
            draw,
            {{0, faint, sfx::ratchet(plateau(.3, 6, .6), {{0, 5}, {2.4, 16}, {5.5, 20}, {7, 4}}, 1500)},
             {0, faint, synth::air(plateau(.4, 6.4, 1.2), {{0, 300}, {2.4, 900}, {6, 700}, {8, 200}}, 3)},
             {.3, clear, yelp("aaio", 1.3, 1000, 620).panned(.3)}},
            .4};
}

/// The tunnel from the side: streamers, clocks and stars, all going by.
void drawSlipstream(Canvas& c, const Clockwork& set, double time) {
    c.fill(plum);
    for (int band = 0; band < 9; ++band) {
        const double top = -420 + 96 * band;
        Shape::Contour edge;
        // The wave runs left at 806 units a second, which is 1.3 times 620.
        for (double x = -540; x <= 540; x += 20)
            edge.push_back({x, top + 20 * swing(x / 620 + time * 1.3 + band * .17)});
        // The line is taken before the lower corners are added, so that the gold stroke follows
        // the top edge alone.
        const Shape line = polyline(edge).exact();
        edge.insert(edge.end(), {{540, edge.back().y + 150}, {-540, edge.back().y + 150}});
        const Colour colour = tunnelColours[band % std::size(tunnelColours)];
        c.piece(polygon(edge).exact(), colour,
                {.shade = colour.darker(.5), .lift = 4, .from = Point{0, top}, .to = Point{0, top + 120}});
        c.stroke(line, gold, 3, .8);
    }
    // The same seed in each frame gives every clock the same starting place again.
    Dice dice(6);
    for (int k = 0; k < 16; ++k) {
        const double size = .2 + .018 * k;
        // Clocks wrap from -680 back to 680, beyond the ends of the bands. As 7 and 16 share no
        // factor, the 16 clocks get 16 different rows. Bigger ones go faster and are drawn later,
        // so they pass in front.
        const Point at{680 - std::fmod(dice.between(0, 1360) + time * 1300 * size, 1360), -360 + 47 * (k * 7 % 16)};
        c.tinted(dusk, .45, [&] { c.at(at, 60 * time + 40 * k, size, [&] { set.drawClock(c, k, time); }); });
        drawTwinkle(c, {-at.y * 1.4 + at.x * .3, -at.x * .5}, 7, butter);
    }
}

/// Pindrel finds that it is like a car with the window down, until the colour runs out like bath water.
Shot losingColour(const Clockwork& set) {
    // Static, so that the drawing function can still use them once this one has returned.
    static constexpr double drains = 1.3, notices = 2.5, grabs = 2.9;
    const auto draw = [&set](Canvas& c, double t) {
        const Expression bliss{.lids = 1, .joy = 1, .brows = .8, .smile = 1, .mouth = .5, .tongue = 1};
        const Expression puzzled{.lids = 0, .alarm = .6, .gaze = {-.1, 1}, .brows = 1.2, .worry = .8, .smile = -.6};
        PindrelPose dog = wearing(flying(t), mix(bliss, puzzled, progress(t, notices, notices + .15)));
        dog.nod += keyed(t, {{notices, -10}, {notices + .25, 26, ease::overshoot}});
        SquirrelPose swimmer = stepping(wearing(squirrel::springing(), squirrel::furious), t * 3, 10);
        swimmer.nearHand = Point{24, -70} + polar(20, 900 * t);
        swimmer.farHand = Point{30, -74} + polar(20, 900 * t + 180);
        swimmer.nod = -34;
        swimmer.spin = 36;
        // He lunges in the last .2 s before `grabs`, the moment at which the remote starts to
        // shoot upwards out of his reach.
        const double lunge = keyed(t, {{0, 0}, {grabs - .2, 60}, {grabs, 130}, {3.6, 90}});

        drawSlipstream(c, set, t);
        place(c, set.machine, {{330 - 190 * t, -185}, -50 * t, .5});
        c.at({-250 + 14 * t, 190 + 14 * swing(t * .7)}, 3 * swing(t * .5), 1.85, [&] { drawPindrel(c, dog); });
        c.at({150 + lunge, 130 + 12 * swing(t * .9)}, 0, 2,
             [&] { drawVizeruvorid(c, mix(swimmer, flailing(t), progress(t, grabs, grabs + .15))); });
        c.at({400 + lunge * .3, -40 + 22 * swing(t * 1.2) - 1100 * ease::in(progress(t, grabs, 3.8))}, 160 * t, 1.5,
             [&] { drawRemote(c, swing(t * 2) > 0); });
        c.at({330, 205}, -4, .85, [&] { drawCounter(c, 1975 - 17 * t); });

        Shape::Contour surface;
        const double level = keyed(t, {{drains - .3, -420}, {3.5, 420, ease::linear}});
        for (double x = -540; x <= 540; x += 20) surface.push_back({x, level + 16 * swing(x / 260 - t * 2)});
        const Shape waterline = polyline(surface).exact();
        surface.insert(surface.end(), {{540, -500}, {-540, -500}});
        // Only what is already painted above the waterline loses its colour, so this follows the
        // scene and the counter, while the line itself is stroked afterwards.
        drainColour(c, polygon(surface).exact());
        c.stroke(waterline, snow, 5, .9);
    };
    const Clip glugs = synth::series({plateau(.2, 1.8, .3), 7, .3}, [](double time, synth::Dice& dice) {
        return sfx::pop(dice.around(520 - 150 * time, .12), .1);
    });
    return {3.6,
            draw,
            {{.1, faint, sfx::remoteBeep().panned(.6)},
             {drains, clear, glugs},
             {notices, soft, cry({.smallness = 1.2}, "ou", swell(.08, .25), glide(260, 470, .33)).panned(-.4)},
             {grabs, soft, yelp("ia", .3, 800, 1200).panned(.5)}}};
}

/// The game cuts to black at 8 s on some machines and 8.7 s on the rest, so the iris closes in between.
Shot lastStop(const Clockwork& set) {
    static constexpr double stops = 1;
    const auto draw = [&set](Canvas& c, double t) {
        // The 6 is the length of the first two shots together, so clocks and travellers turn on
        // from the film's own time. The camera eases to a halt at ring 23.
        set.drawTunnel(c, 20 + 3 * ease::out(progress(t, 0, 3)), t + 6);
        drawTumblers(c, set, t + 6, keyed(t, {{0, .25}, {1.3, 1, ease::in}}));
        const double size = keyed(t, {{.5, .85}, {stops + .1, 1.7, ease::overshoot}});
        c.at(keyed<Point>(t, {{.5, {330, 205}}, {stops, {}}}), -4 + 8 * wobble(t - stops, 3), size, [&] {
            // The drums start at 1914, where the last shot left them, and slow down into 1902
            // because the easing runs backwards.
            drawCounter(c, pastYear + 12 * ease::in(1 - progress(t, 0, stops)));
            if (t > stops && t < stops + .5)
                c.bothSides(0, [&] { drawJolt(c, {100, 0}, 70 + 30 * (t - stops), -50, 50); });
        });
        drainColour(c, box(c.area().grown(8)));
        // In film time the hole is still nearly 280 at 8 s and shut at 8.45 s. The shot then stays
        // closed until 3.2, which outlasts the later cut.
        iris(c, {}, keyed(t, {{1.2, 680}, {1.7, 290, ease::out}, {1.95, 280}, {2.45, 0, ease::in}}));
    };
    return {3.2,
            draw,
            {{stops, clear, synth::layered({{0, .7, sfx::clank(300, .2)}, {0, 1, sfx::chime(sfx::note::d6, 1.4)}})}}};
}

void bake(Tray& tray) {
    // The shots' drawing functions hold references to this, so it has to live until the film is
    // saved.
    const Clockwork set;
    const Film film{
        .wideTop = 96, .shots = {downTheTunnel(set), losingColour(set), lastStop(set)}, .framesPerSecond = 30};
    saveFilm(tray, film, {{"04_time_travel", film.soundtrack(timeTravelMusic(), sfx::room::cavern)}});
}

}  // namespace

void addTimeTravel(Cookbook& cookbook) {
    cookbook.add("films/time_travel", bake, 40);
}

}  // namespace art::films
