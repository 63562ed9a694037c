/*
 * Stages the lecture as a list of shots and saves it with two soundtracks for each shape of
 * screen. The scenery that stands still is painted once into a Hall, and a shot is a length in
 * seconds, a drawing function of its own time t, and sounds timed from its start. Those functions
 * hold the Hall by reference and run later, so it has to outlive the film. Pictures are built from
 * back to front with the lighting last. Slides are drawing functions too, and are handed from shot
 * to shot so that one can push the last one away.
 */
#include "films/presentation.hpp"

#include "cast/emotes.hpp"
#include "cast/squirrel.hpp"
#include "films/audience.hpp"
#include "films/lecture_slides.hpp"
#include "films/scores.hpp"
#include "films/stagecraft.hpp"
#include "rooms/int_party_tree/hall.hpp"
#include "rooms/int_party_tree/slides.hpp"
#include "sounds/squirrels.hpp"

namespace art::films {

using namespace palette;
using namespace sfx::level;
using synth::glide;
using synth::swell;

namespace {

namespace hall = lecture_hall;

using Slide = void (*)(Canvas&, double);
/// A slide's time by which it has finished what it does.
constexpr double longAfter = 4;

constexpr View wholeHall{hall::area.centre()};
constexpr Rect speakersCorner{660, 490, 364, 278};

void drawFurniture(Canvas& c) {
    hall::drawRoom(c);
    hall::drawScreen(c);
}

// White comes first because this layer is multiplied over the picture: white leaves what lies
// beneath as it is, and the dimming laid on it darkens.
void drawLighting(Canvas& c) {
    c.fill(white);
    hall::dim(c);
}

/// What differs with the shape of the player's screen.
struct Framing {
    // Goes at the very end of the saved names, after "_restored" where that is present. The 4x3
    // film has an empty one.
    const char* suffix;
    double slideZoom;   ///< How close the camera can come to a slide.
    double stageDepth;  ///< How far it must look down to see the lecturer's feet.
};

// Made from a Framing alone, whereupon the default initialisers paint the four canvases.
struct Hall {
    Framing framing;
    Canvas room = painted(hall::area, drawFurniture, 2);
    // The galleries at rest, for the close views of slides. drawAll() draws them afresh instead,
    // because there they move with the fidget.
    Canvas galleries = painted(
        hall::area, [](Canvas& c) { hall::drawGalleries(c); }, 2);
    // Painted at 2.9, the zoom at which lecturer() shoots it. The room is painted at 2, which is
    // the closest a slide is seen.
    Canvas corner = painted(speakersCorner, drawFurniture, 2.9);
    Canvas lighting = painted(hall::area, drawLighting, 1);

    // Has to come last in a shot, since it darkens what has been drawn by then and whatever came
    // after would stand out at full brightness.
    void light(Canvas& c) const {
        c.multiplied([&] { c.stamp(lighting); });
    }

    /// Everything. At a `fidget` of 0 the audience sits as the game draws it.
    void drawAll(Canvas& c, const Drawing& slide, double fidget, const Drawing& speaker) const {
        // The speaker goes in after the galleries and before the stalls, so that the front of the
        // audience can overlap him.
        c.stamp(room);
        hall::drawGalleries(c, hall::Occasion::Lecture, fidget);
        speaker(c);
        hall::drawStalls(c, fidget);
        hall::projectSlide(c, slide);
        light(c);
    }
};

/// Vizeruvorid in his place, with his pointer at so many degrees above the level.
void drawLecturer(Canvas& c, const SquirrelPose& pose, double pointer) {
    c.at({.at = hall::speakerPlace, .mirror = true}, [&] {
        drawSquirrelShadow(c, pose);
        // The pose's shift moves the whole body, so it is added here to keep the pointer in his
        // hand when he hops, as in panic().
        const Point hand = pose.farHand + pose.shift;
        // The pointer runs from 10 behind the hand to 156 beyond it. The angle is negated because
        // y grows downwards. It is drawn before him, so that his paw covers the grip.
        c.cut(strip(polyline({hand - polar(10, -pointer), hand + polar(156, -pointer)}), 5, 2.5), sand);
        drawVizeruvorid(c, pose);
    });
}

// The knock at .2 falls just as showing() brings the new slide to rest, so the two times must
// change together.
Clip slideChange() {
    return synth::layered({{0, .5, synth::scrape({synth::Material::Box, 420, .04}, swell(.12, .06))},
                           {.2, 1, sfx::knock(340)},
                           {.21, .5, sfx::click(1400)}});
}

// The throat shrinks as the pitch goes up, so a high bark also sounds like a smaller dog. At 270
// the smallness is 1.125, and the pitch leaps to about 365 and drops to 216 within .2 seconds.
Clip woof(double hertz) {
    return cry({.smallness = hertz / 240, .growl = .4}, "uau", swell(.04, .17),
               {{0, hertz}, {.05, hertz * 1.35}, {.2, hertz * .8}});
}

Shot fullHouse(const Hall& set) {
    const auto draw = [&set](Canvas& c, double t) {
        SquirrelPose bowing = squirrel::presenting();
        bowing.lean = 40;
        bowing.nod = 20;
        bowing.farHand = {42, -20};
        // The bow drives both the body and the pointer, which sinks from 22 degrees towards -4, a
        // little below the level, as he bends.
        const double bow = pulse(t, .8, 2.4);
        const SquirrelPose pose = mix(squirrel::pompous(), bowing, bow);
        Camera(c, wholeHall.moved({0, set.framing.stageDepth})).shoot([&] {
            set.drawAll(
                c, [t](Canvas& screen) { slides::drawTitle(screen, t); }, 3 * t,
                [&](Canvas& stage) { drawLecturer(stage, pose, 22 - 26 * bow); });
        });
    };
    return {3, draw, {{0, soft, murmur(4)}}, .6};
}

/// A close view of the lecturer beside a slide. He is drawn by `act`.
Shot lecturer(const Hall& set, Slide slide, double seconds, void (*act)(Canvas&, double), std::vector<Cue> cues) {
    const auto draw = [&set, slide, act](Canvas& c, double t) {
        Camera(c, {{847, 635}, 2.9}).shoot([&] {
            c.stamp(set.corner);
            // The slide is drawn at a fixed late time, so its animation is over and does not play
            // again behind him.
            hall::projectSlide(c, [&](Canvas& screen) { slide(screen, longAfter); });
            act(c, t);
            hall::drawStalls(c, t);
            set.light(c);
        });
    };
    return {seconds, draw, std::move(cues)};
}

void callForOrder(Canvas& c, double t) {
    SquirrelPose rapping = wearing(squirrel::pompous(), squirrel::furious);
    rapping.farHand = {36, -52};
    rapping.lean = 6;
    // The clamp ends the rapping at .75, so the arm is still when the keys start to move him to
    // his presenting pose at .8. While he raps, the pointer goes between 8 and 32 degrees.
    const double rap = std::abs(swing(2 * std::clamp(t, 0., .75)));
    drawLecturer(c, keyed<SquirrelPose>(t, {{.8, rapping}, {1.15, squirrel::presenting(), ease::overshoot}}),
                 keyed(t, {{.8, 8 + 24 * rap}, {1.15, 36}}));
}

void weep(Canvas& c, double t) {
    SquirrelPose sobbing = squirrel::sulking();
    sobbing.face = {.lids = 1, .brows = .6, .worry = 1.3, .smile = -1, .mouth = .6};
    sobbing.nod = -16 + 5 * swing(t * 4);
    sobbing.lean = -4;
    sobbing.nearHand = {24, -66};
    // He checks how it is going down.
    SquirrelPose peeking = wearing(sobbing, {.lids = .4, .gaze = {-.6, .2}, .brows = 1, .worry = -.4, .smile = .4});
    peeking.side = .5;
    peeking.nod = 0;
    // Rises to 1 between 1 and 1.1, holds, and is back at 0 by 1.65. At 1.3 it is 1 - 0, and at 2
    // it is 1 - 1.
    const double peek = progress(t, 1, 1.1) - progress(t, 1.55, 1.65);
    drawLecturer(c, mix(sobbing, peeking, peek), 4);
    // The handkerchief and tears use the same mirrored placement as drawLecturer(), so the pose's
    // hand position can be used as it is. Peeking is copied from sobbing and keeps that hand, so
    // the handkerchief needs no mixing.
    c.at({.at = hall::speakerPlace, .mirror = true}, [&] {
        c.at(sobbing.nearHand, 8 * swing(t * 4), 1,
             [&] { c.piece(scalloped(path("M 0 -4 L 16 16 L 2 28 L -11 16 Z"), 1.5, 5), snow, {.shade = lavender}); });
        // Eight tears set .07 apart fill the .56 seconds of one flight, which makes an even
        // stream. They stop while he peeks.
        for (int k = 0; k < 8 && peek < .5; ++k) {
            // Even tears go one way and odd ones the other. An even one starts at (6, -92), rises
            // about 8, and ends near (73, -61), where fmod sends it back to the start.
            const Point tear = thrown({6, -92}, {k % 2 == 0 ? 120 : -110, -90}, 520, std::fmod(t + k * .07, .56));
            c.cut(oval(tear, 2.4, 3.2).exact(), ice, .5);
        }
    });
}

void panic(Canvas& c, double t) {
    SquirrelPose glancing = wearing(squirrel::presenting(), {.lids = 0, .gaze = {.8, -.6}, .brows = 1, .smile = .3});
    SquirrelPose raging = stepping(wearing(squirrel::startled(), squirrel::furious), t * 4, 8);
    raging.face.mouth = .9;
    raging.farHand.y += 12 * swing(t * 4);
    // A pose keyed twice is held between its two times: the glance from .3 to .6, the fright from
    // .7 to 1.1. The last key is itself in motion, because raging is worked out anew from t.
    SquirrelPose pose = keyed<SquirrelPose>(t, {{.2, squirrel::presenting()},
                                                {.3, glancing},
                                                {.6, glancing},
                                                {.7, squirrel::startled()},
                                                {1.1, squirrel::startled()},
                                                {1.2, raging}});
    // Set after the keys are mixed, so that the hop is added to whatever pose he is in. It starts
    // at .6, along with the jolt and the yelp.
    pose.shift.y = -14 * pulse(t, .6, 1.1);
    drawLecturer(c, pose, 36 + (t > 1.1 ? 30 * swing(t * 4) : 0));
    if (t > .6) drawJolt(c, hall::speakerPlace - Point{0, 96}, 58, -190, -120);
}

// One rap of the pointer, in seconds from the start of the shot. Taps must be given in order of
// time, because showing() measures each from the key before it.
struct Tap {
    double time;
    Point at;  ///< On the slide.
};

/// A slide pushes the one before it off the screen, and the pointer raps on the places that matter.
Shot showing(const Hall& set, Slide before, Slide slide, double seconds, const std::vector<Tap>& taps,
             std::vector<Cue> cues) {
    constexpr Point resting{560, 330};
    // Starting with a key at 0 means that back() has something to return even when there are no
    // taps.
    std::vector<Key<Point>> tip{{0, resting}};
    cues.push_back({0, faint, slideChange()});
    for (const Tap& tap : taps) {
        // Draws the pointer back .3 seconds before a tap, so that two taps on one spot still show
        // as two. Taps at 2.5 and 3 on (196, 250) give a key at 2.7 on (226, 266) between them.
        // Asking for a gap above .4 keeps the added key later than the one before it.
        if (tap.time - tip.back().time > .4) tip.push_back({tap.time - .3, tip.back().value + Point{30, 16}});
        tip.push_back({tap.time, tap.at, ease::anticipate});
        cues.push_back({tap.time, faint, sfx::knock(760, .07).panned(.2)});
    }
    tip.push_back({tip.back().time + 1, resting, ease::in});

    // The slides and the keys are copied into the function, as they are gone from here by the time
    // it runs. The set is held by reference.
    const auto draw = [&set, before, slide, tip](Canvas& c, double t) {
        const Point corner = hall::slideArea.topLeft();
        const Point push{keyed(t, {{0, hall::slideArea.width}, {.2, 0, ease::out}}), 0};
        Camera(c, {hall::slideArea.centre(), set.framing.slideZoom}).shoot([&] {
            c.stamp(set.room);
            c.stamp(set.galleries);
            // During the push both slides reach beyond the screen, so they are clipped to it.
            c.within(box(hall::slideArea), [&] {
                c.faded(.92, [&] {
                    if (push.x > 0)
                        c.at({corner + push - Point{hall::slideArea.width, 0}}, [&] { before(c, longAfter); });
                    // The slide runs on the shot's own clock from the moment the push begins. This
                    // is why lecture() can use barkTime directly as the time of a sound.
                    c.at({corner + push}, [&] { slide(c, t); });
                });
            });
            const Point point = corner + keyed<Point>(t, tip);
            // The near end lies nine tenths of the way from the tip to (980, 720), so the pointer
            // swings about that corner. With the tip at (480, 320) it is at (930, 680).
            c.cut(strip(polyline({mix(point, {980, 720}, .9), point}), 13, 4), sand, 7);
            c.piece(circle(point, 5), red);
            set.light(c);
        });
    };
    return {seconds, draw, std::move(cues)};
}

// Raps on days 1 to 6, the first at twice dayLength and the last at seven times.
Shot theWeek(const Hall& set) {
    std::vector<Tap> taps;
    for (int day = 1; day < 7; ++day)
        taps.push_back({slides::dayLength * (day + 1), slides::dayPlace(day) + Point{34, 44}});
    return showing(set, slides::drawGrievance, slides::drawWeek, 4, taps,
                   {{2.5, soft, sfx::pop(480)}, {2.9, soft, sfx::chatter(.7, 640)}});
}

/// The cheering dies down to the very picture with which the game takes over.
Shot ovation(const Hall& set) {
    static constexpr double settled = 1.85;
    const auto draw = [&set](Canvas& c, double t) {
        const double done = progress(t, 0, settled);
        Camera(c, wholeHall).shoot([&] {
            // The fidget climbs from -14 to exactly 0 at the settled time, so the audience comes
            // to rest in the game's own pose. The remaining 1.65 seconds are a still picture.
            set.drawAll(c, slides::drawEighth, -14 * ease::in(1 - done), hall::drawSpeaker);
            // Seeded alike for each frame, so that a scrap of confetti keeps its starting place
            // and colour. Its scale falls to 0 as the hall settles.
            Dice dice(8);
            for (const Point start : dice.scatter({0, 0, 1024, 600}, 110)) {
                const Colour colour = dice.pick({gold, gum, mint, azure, coral});
                c.at({.at = start + Point{20 * swing(t + start.x), 220 * t},
                      .turn = 300 * t + start.x,
                      .scale = std::sqrt(1 - done),
                      .stretch = {1, swing(2 * t + start.y)}},
                     [&] { c.flat(box(-8, -5, 16, 10).exact(), colour); });
            }
        });
    };
    return {3.5, draw, {{0, soft, yelp("uii", .6, 700, 1100).panned(-.6)}}};
}

// The shots run in this order for 37.5 seconds, and presentationMusic() is cut to the same length
// section by section, so a change of length here needs one there. The first slide given to
// showing() must be the one last on the screen, even if a shot of the audience came between.
Film lecture(const Hall& set, const Audience& audience) {
    using slides::barkTime;
    const Clip raps = synth::rattle({synth::Material::Block, 640, .07}, {synth::plateau(0, .55, .05), 4, 0});
    return {.wideTop = 96,
            .shots = {
                fullHouse(set),
                lecturer(set, slides::drawTitle, 1.5, callForOrder,
                         {{.25, clear, raps}, {.95, soft, yelp("em", .25, 480, 400)}}),
                showing(set, slides::drawTitle, slides::drawGrievance, 4, {{2.5, {196, 250}}, {3, {196, 250}}},
                        {{.4, soft, sfx::chatter(.9, 560)}, {2.15, clear, woof(270)}, {2.7, soft, woof(290)}}),
                audience.react(Mood::Outraged, 1.5),
                theWeek(set),
                lecturer(set, slides::drawWeek, 2, weep,
                         {{0, soft, synth::fluttered(yelp("ua", .95, 760, 520), 4, .8)},
                          {1.62, soft, yelp("ua", .4, 800, 620)}}),
                showing(set, slides::drawWeek, slides::drawOrigin, 4, {{.8, {370, 58}}},
                        {{.9, soft, sfx::chatter(.6, 480)},
                         {barkTime, clear, woof(210)},
                         {barkTime + .15, soft, yelp("ii", .25, 1000, 1400)}}),
                showing(set, slides::drawOrigin, slides::drawBathNight, 1.5, {},
                        {{.6, soft, sfx::squeak(swell(.05, .15), glide(1100, 1600, .2))}}),
                audience.react(Mood::Tickled, 1),
                lecturer(set, slides::drawBathNight, 1.5, panic,
                         {{.6, clear, yelp("ai", .3, 700, 1200)}, {1.1, soft, sfx::chatter(.5, 760)}}),
                showing(set, slides::drawBathNight, slides::drawInvention, 3.5, {{.6, {140, 170}}, {1.1, {136, 290}}},
                        {{.5, soft, sfx::chime(sfx::note::a6, .5)},
                         {1, soft, sfx::ratchet(swell(.05, .5), 8, 1500)},
                         {2, soft, sfx::sparkle(swell(.1, .9), 16)}}),
                audience.react(Mood::Awed, 1),
                showing(set, slides::drawInvention, slides::drawPlan, 3.5, {{.5, {420, 318}}, {1.5, {112, 318}}},
                        {{.4, faint, sfx::ratchet(swell(.6, .7), 18, 1100)}, {barkTime, clear, woof(520)}}),
                showing(set, slides::drawPlan, [](Canvas& c, double) { slides::drawEighth(c); }, 2, {{.8, {330, 196}}},
                        {{1, clear, applause(3.6)}}),
                ovation(set),
            }};
}

void bake(Tray& tray, const Framing& framing) {
    const std::string name = "03_vedazozero_presentation";
    const Hall set{framing};
    const Audience audience;
    // Declared after the set it draws from, so that it is destroyed first.
    const Film film = lecture(set, audience);
    const Recording music = presentationMusic();
    // One film with two soundtracks. The wide one is saved under names ending in "_16x9" and
    // "_restored_16x9".
    saveFilm(tray, film,
             {{name + framing.suffix, film.soundtrack(music.original, sfx::room::hall)},
              {name + "_restored" + framing.suffix, film.soundtrack(music.restored, sfx::room::hall)}});
}

}  // namespace

void addPresentation(Cookbook& cookbook) {
    cookbook.add(
        "films/presentation_4x3",
        [](Tray& tray) {
            bake(tray, {"", 2, 0});
        },
        50);
    cookbook.add(
        "films/presentation_16x9",
        [](Tray& tray) {
            bake(tray, {"_16x9", 1.6, 60});
        },
        50);
}

}  // namespace art::films
