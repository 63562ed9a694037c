#include "sounds/ambiences.hpp"

#include "kit/synth/voice.hpp"
#include "sounds/foley.hpp"
#include "sounds/studio.hpp"

namespace art::sfx {

using namespace synth;

namespace {

constexpr double loopSeconds = 24;

/// A layer that lasts the whole loop: it runs on over the join, fading out as its own beginning fades in.
Curve throughout() {
    return {{0, 0},
            {0.5, 0.42},
            {1, 0.71},
            {2, 1},
            {loopSeconds, 1},
            {loopSeconds + 1, 0.71},
            {loopSeconds + 1.5, 0.42},
            {loopSeconds + 2, 0}};
}

/// Air that gusts and drifts about a pitch, differently in each ear.
Clip draught(double hertz, double q, double lull) {
    Dice dice(static_cast<std::uint32_t>(hertz));
    const Curve level = throughout();
    const Curve gusts = Curve::wandering(level.end(), 2.6, lull, 1, dice);
    Clip both;
    for (const double side : {-0.8, 0.8}) {
        both.mix(air(level, Curve::wandering(level.end(), 3, hertz * 0.75, hertz * 1.3, dice), q).panned(side));
    }
    return shaped(both, gusts).normalize();
}

/// Something that happens about every `gap` seconds, now here, now there.
Clip nowAndThen(double gap, const std::function<Clip(Dice&)>& event) {
    return series({plateau(0, loopSeconds - gap / 2, 0), 1 / gap, 0.55}, [&](double, Dice& dice) {
        const Clip sound = event(dice);
        return sound.panned(dice.between(-0.8, 0.8));
    });
}

/// Something that happens a whole number of times in the loop, so that it keeps time over the join.
Clip regularly(int times, const std::function<Clip(double, Dice&)>& event) {
    const double gap = loopSeconds / times;
    return series({plateau(0, loopSeconds - gap / 2, 0), 1 / gap, 0}, event);
}

Clip pendulumClock(double hertz) {
    return regularly(12, [&](double, Dice& dice) {
        const auto beat = [&](double pitch) {
            return click(dice.around(pitch, 0.01)).mix(knock(pitch / 2.6, 0.1), 0.004, 0.6);
        };
        const Clip tick = beat(hertz);
        return layered({{0, 1, tick}, {1, 0.85, beat(hertz * 0.82)}});
    });
}

Clip cricket(double hertz, int chirps, double side) {
    Dice moods(chirps);
    const Clip song = regularly(chirps, [&](double, Dice& dice) {
        const double pitch = dice.around(hertz, 0.008);
        return fluttered(tone(plateau(0.02, 0.07, 0.04), glide(pitch, pitch * 0.98, 0.13)), 31, 1);
    });
    return shaped(song, Curve::wandering(loopSeconds, 2.5, 0.05, 1, moods)).panned(side);
}

Clip settlingTimber(Dice& dice) {
    const Body timber{Material::Box, dice.between(150, 300), 0.08};
    const double seconds = dice.between(0.4, 0.9);
    return creak(timber, swell(seconds / 2, seconds / 2), glide(dice.between(14, 30), 48, seconds));
}

Clip tricklingEarth(Dice& dice) {
    return crinkle(swell(0.15, dice.between(0.6, 1.4)), 2300, 45);
}

Clip drip(Dice& dice) {
    return pop(dice.between(650, 1500), 0.045);
}

/// The wind blows across the rim of a crater. Its note slides, so that it belongs to no key that music could be in.
Clip craterSong(double hertz, double side) {
    const Curve arc{{0, hertz * 0.8}, {1.2, hertz * 0.95}, {2.2, hertz}, {3.2, hertz * 0.96}, {5.5, hertz * 0.75}};
    return air(swell(2, 3.5), arc, 70).panned(side);
}

Clip owl() {
    const auto hoot = [](double seconds) {
        return whistle(swell(seconds * 0.3, seconds * 0.7), {{0, 370}, {seconds * 0.3, 410}, {seconds, 350}});
    };
    return layered({{0, 1, hoot(0.5)}, {0.85, 0.6, hoot(0.16)}, {1.1, 0.9, fluttered(hoot(0.9), 13, 0.4)}});
}

/// A small dog snores in, and whiffles out.
Clip sleepingBreath(Dice& dice) {
    const Throat snore{.smallness = 1.1, .breath = 0.55, .growl = 0.9, .growlRate = dice.around(26, 0.12)};
    return layered({
        {0, 1, cry(snore, "muo", swell(0.85, 0.4), glide(dice.around(92, 0.06), 118, 1.2))},
        {1.55, 0.5, air(swell(0.25, 1.3), glide(dice.around(1150, 0.1), 650, 1.4), 2.5)},
        {1.65, 0.07, whistle(swell(0.25, 0.7), glide(dice.around(1400, 0.08), 1000, 0.9))},
    });
}

}  // namespace

Clip moonAmbience() {
    const Layers layers = {
        {0, 0.3, draught(150, 2, 0.5)},
        {0, 0.4, draught(430, 9, 0.15)},
        {0, 0.04, draught(1900, 2, 0.05)},
        {1, 0.17, craterSong(660, -0.6)},
        {7.5, 0.11, craterSong(990, 0.5)},
        {13, 0.17, craterSong(540, 0.1)},
        {19, 0.11, craterSong(830, -0.3)},
        {3, 0.14, nowAndThen(7, tricklingEarth)},
        {5, 0.05, nowAndThen(8, [](Dice& dice) { return sparkle(swell(0, dice.between(0.5, 1)), 5); })},
    };
    return recordLoop(layers, {.level = level::atmosphere - 1.5, .room = room::dream, .seconds = loopSeconds});
}

Clip houseAmbience() {
    const Layers layers = {
        {0, 0.15, draught(170, 1, 0.7)},
        {0, 0.1, draught(560, 8, 0.05)},
        {0, 0.035, motor(throughout(), 60).panned(0.6)},
        {0.25, 0.7, pendulumClock(1150).panned(-0.35)},
        {3.6, 0.4, nowAndThen(7.5, settlingTimber)},
    };
    return recordLoop(layers, {.level = level::backdrop, .room = room::parlour, .seconds = loopSeconds});
}

/// The dog cave in the dark: a low, cold draught through the earth, water dripping in a hollow, earth trickling and
/// the old timbers settling.
Clip darkCaveAmbience() {
    const Layers layers = {
        {0, 0.25, draught(115, 3, 0.55)},         {0, 0.16, draught(290, 6, 0.2)},
        {1, 0.35, nowAndThen(3.4, drip)},         {2.5, 0.2, nowAndThen(6, tricklingEarth)},
        {6, 0.25, nowAndThen(9, settlingTimber)},
    };
    return recordLoop(layers, {.level = level::backdrop + 1, .room = room::hall, .seconds = loopSeconds});
}

/// The dog cave with its bulb on. The light changes the air, not only the level: the cold draught and drips give way
/// to the bulb's steady mains hum and the faint sizzle of its filament, warm air stirring higher up, moths batting
/// at the glass and the pipes ticking as they warm.
Clip litCaveAmbience() {
    const auto moth = [](Dice& dice) {
        const double seconds = dice.between(0.7, 1.4);
        return fluttered(air(swell(seconds, 0.2), 620, 2), dice.around(34, 0.15), 1)
            .mix(tine(3100, 0.12), seconds, 0.5);
    };
    const auto pipe = [](Dice& dice) {
        return rattle({Material::Tin, dice.around(520, 0.2), 0.15}, {swell(0, 1.4), 3.5, 0.3});
    };
    constexpr double mainsHum = 100;
    const Clip hum = tone(throughout(), mainsHum, {{1, 0.8, 0.65, 0.5, 0.4, 0.3, 0.25, 0.2, 0.15, 0.1}});
    const Layers layers = {
        {0, 0.06, draught(700, 3, 0.8)},
        {0, 0.14, fluttered(hum, 0.25, 0.2).panned(0.3)},
        {0, 0.05, fluttered(air(throughout(), 5200, 1.2), 7, 0.5).panned(0.3)},
        {1.5, 0.3, nowAndThen(4.6, moth)},
        {4, 0.25, nowAndThen(8.5, pipe)},
    };
    return recordLoop(layers, {.level = level::backdrop, .room = room::parlour, .seconds = loopSeconds});
}

Clip bedroomAmbience() {
    const Layers layers = {
        {0, 0.16, draught(210, 1, 0.5)},
        {0.3, 0.7, regularly(6, [](double, Dice& dice) { return sleepingBreath(dice); })},
        {0.6, 0.16, pendulumClock(960).panned(0.55)},
        {0, 0.022, cricket(3900, 34, -0.7)},
        {13.5, 0.04, owl().panned(-0.5)},
    };
    return recordLoop(layers, {.level = level::atmosphere + 1, .room = room::parlour, .seconds = loopSeconds});
}

Clip streetAmbience() {
    const Clip woof = cry({1.05, 0.25, 0.4, 60}, "uaou", swell(0.03, 0.15), {{0, 280}, {0.05, 420}, {0.18, 240}});
    const Layers layers = {
        {0, 0.16, draught(260, 1, 0.4)},
        {0, 0.08, draught(2500, 0.8, 0.1)},
        {0, 0.16, cricket(4150, 53, -0.6)},
        {0.2, 0.12, cricket(3650, 41, 0.7)},
        {0.1, 0.06, cricket(4700, 67, 0.1)},
        {2, 0.22, owl().panned(0.4)},
        {15, 0.15, owl().atSpeed(1.07).panned(-0.5)},
        {9.5, 0.15, layered({{0, 1, woof}, {0.36, 0.8, woof.atSpeed(0.95)}}).panned(-0.7)},
    };
    return recordLoop(layers, {.level = level::atmosphere + 1,
                               .room = {.seconds = 1.3, .wet = 0.4, .size = 2.5, .brightness = 3000},
                               .seconds = loopSeconds});
}

/// A projector clattering in the next room, over the cave's draught and drips. Its gate knocks sixteen times a
/// second, evenly; the join falls between two knocks, and no dust tick lands on it, so the loop comes round unheard.
Clip cavernAmbience() {
    constexpr int framesPerSecond = 16;
    constexpr double betweenFrames = 0.5 / framesPerSecond;
    constexpr double clearOfTheJoin = 0.013;
    const Clip projector = regularly(framesPerSecond * static_cast<int>(loopSeconds), [](double, Dice& dice) {
        const double wear = dice.around(1, 0.3);
        return knock(dice.around(520, 0.03), 0.03).gain(wear);
    });
    const Layers layers = {
        {0, 0.22, draught(230, 4, 0.35)},
        {betweenFrames, 0.11, projector.panned(0.2)},
        {clearOfTheJoin, 0.18,
         series({plateau(0, loopSeconds - 2 * clearOfTheJoin, 0), 7, 1},
                [](double, Dice& dice) { return air(swell(0, 0.004), dice.around(2800, 0.5)); })},
        {0.7, 0.5, nowAndThen(1.9, drip)},
        {4, 0.2,
         nowAndThen(9,
                    [](Dice& dice) {
                        return bounce({Material::Block, dice.around(900, 0.3), 0.04}, 0.2);
                    })},
    };
    return recordLoop(layers, {.level = level::backdrop + 1, .room = room::cavern, .seconds = loopSeconds});
}

}  // namespace art::sfx
