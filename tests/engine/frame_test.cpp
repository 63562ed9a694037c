/*
 * Pins down what happens within one frame and across frames for timers, tweens, sprites and films.
 * Callbacks write to the diary, so most tests compare the order of its entries after a known
 * number of steps. A step is a thirtieth of a second, so 100ms is 3 steps and anything shorter
 * than about 33ms ends in the first.
 */
#include "engine/display/film.hpp"
#include "engine/display/sprite.hpp"
#include "engine/engine_fixture.hpp"

namespace engine {
namespace {

class Frame : public EngineFixture {
protected:
    /// Its frames are 100 square, with a drawing of 20 x 30 at (40, 50).
    Sprite& addSprite(std::vector<Sequence> sequences) {
        const std::string frame = R"({"name": "a", "x": 10, "y": 0, "width": 20, "height": 30,
            "sourceX": 40, "sourceY": 50, "sourceWidth": 100, "sourceHeight": 100})";
        // Both frames are the same rectangle. A table that a test has put there beforehand is
        // kept, which is how the damaged one gets in.
        media.texts.try_emplace("dog.json", R"({"sheetContentWidth": 40, "sheetContentHeight": 60, "frames": [)" +
                                                frame + "," + frame + "]}");
        Sprite& sprite = stage.add<Sprite>(game.context, Sheet{"dog.png", "dog.json"}, std::move(sequences));
        sprite.events.connect(sprite, [this, &sprite](SpritePhase phase) {
            // Notes the position in the sequence, counted from 1, and not the number of the
            // sheet's frame: the sequence 1, 2, 1, 2 is noted as 1, 2, 3, 4.
            diary.push_back(phase == SpritePhase::Ended ? "ended" : std::to_string(sprite.frame()));
        });
        return sprite;
    }
};

TEST_F(Frame, RunsItsPartsInOrderAndTimersInTheOrderOfTheirMaking) {
    media.lengths["tick.wav"] = 10ms;
    // Set up in nearly the reverse of the expected order, so the result shows the engine's order
    // and not that of the calls. Both timers fall due in this frame, and the 30ms one fires first
    // because it was made first.
    stage.eachFrame(note("listener"));
    stage.after(30ms, note("first timer"));
    stage.after(1ms, note("second timer"));
    stage.when(game.audio.play(Channel{1}, "tick.wav"), note("sound"));
    stage.when(stage.to({.x = 1}, 10ms), note("tween"));
    addSprite({{"walk", {1, 2}}}).play();
    step();
    EXPECT_THAT(diary, ElementsAre("1", "2", "tween", "sound", "first timer", "second timer", "listener"));
}

TEST_F(Frame, WhatStartsInOneFirstAdvancesInTheNext) {
    // The tween ends in the first step, ahead of that frame's timers. The new timer must still
    // wait for the next frame, although it is due at once.
    stage.when(stage.to({.x = 1}, 0ms), [this] { stage.after(0ms, note("timer")); });
    step();
    EXPECT_THAT(news(), IsEmpty());
    step();
    EXPECT_THAT(news(), ElementsAre("timer"));
}

TEST_F(Frame, RepeatingTimersKeepTheirRateButFireAtMostOnceInOne) {
    int quick = 0;
    int slow = 0;
    int counted = 0;
    stage.every(1ms, [&] { ++quick; });
    // The time left over is carried along: 50ms gives 20 firings in a second. Starting afresh at
    // each firing would take two frames every time and give only 15.
    stage.every(50ms, [&] { ++slow; });
    const Wait thrice = stage.every(
        100ms, [&] { ++counted; }, 3);
    step(framesPerSecond);
    EXPECT_EQ(quick, 30);
    EXPECT_EQ(slow, 20);
    EXPECT_EQ(counted, 3);
    EXPECT_TRUE(thrice.isDone());
}

TEST_F(Frame, APausedTimerLosesNoTime) {
    const Wait timer = stage.after(100ms);
    // Two of the timer's three frames pass before the pause, so exactly one is left after it.
    step(2);
    timer.pause();
    step(10);
    timer.resume();
    EXPECT_TRUE(timer.isPending());
    step();
    EXPECT_TRUE(timer.isDone());
}

TEST_F(Frame, ATweenEndsExactlyOnItsTarget) {
    for (const Ease ease : {Ease::Linear, Ease::InOutQuad, Ease::OutSine, Ease::InOutSine, Ease::OutExpo}) {
        // A start this large makes rounding visible, so the tween has to set its target outright
        // at the end and not merely calculate its way there. Three steps make 100ms, and the
        // fourth passes 110ms.
        stage.x = 1e6 / 3;
        const Wait tween = stage.to({.x = 0.1}, 110ms, ease);
        step(3);
        EXPECT_TRUE(tween.isPending());
        step();
        EXPECT_EQ(stage.x, 0.1);
    }
}

TEST_F(Frame, ADelayedTweenStartsFromWhereItThenIs) {
    stage.to({.x = 200}, 200ms, Ease::Linear, 100ms);
    step(2);
    // Moved during the delay, which ends after the third step. Three more steps cover half of the
    // way from 100 to 200, giving 150; a start remembered from the call would give 100.
    stage.x = 100;
    step(4);
    EXPECT_NEAR(stage.x, 150, 1e-6);
}

TEST_F(Frame, ASpriteReportsEveryEntryHoweverFastItPlays) {
    // The 20ms cover the whole sequence, so all four entries and the end fall into one step. None
    // may be skipped, and a cue runs right at its entry, before the next one.
    Sprite& sprite = addSprite({{"blur", {1, 2, 1, 2}, 1, 20ms}});
    stage.when(sprite.reaches(3), note("cue"));
    stage.when(sprite.play(), note("done"));
    step();
    EXPECT_THAT(diary, ElementsAre("1", "2", "3", "cue", "4", "ended", "done"));
    EXPECT_FALSE(sprite.isPlaying());
}

TEST_F(Frame, AListenerMayChangeTheSequenceUnderWay) {
    Sprite& sprite = addSprite({{"blur", {1, 2, 1, 2}, 1, 20ms}, {"idle", {2, 1}}});
    const Wait blur = sprite.play();
    stage.when(sprite.reaches(2), [&] { sprite.play("idle"); });
    step();
    EXPECT_THAT(news(), ElementsAre("1", "2", "1"));
    // A sequence that was replaced never finishes, so its wait is called off and neither pending
    // nor done.
    EXPECT_FALSE(blur.isPending() || blur.isDone());
    step(2);
    EXPECT_EQ(sprite.frame(), 1) << "it loops";
}

TEST_F(Frame, ASpriteIsDrawnAndHitByItsTrimmedRectangle) {
    Sprite& sprite = placed(addSprite({{"stand", {1}}}), {50, 50});
    sprite.xScale = -1;
    sprite.onTouch = [this](const Touch& touch) {
        if (touch.began()) diary.emplace_back("hit");
        return true;
    };
    // The frame is centred on (50, 50), so mirroring maps the drawing's 40 to 60 onto itself.
    EXPECT_EQ(sprite.contentBounds(), (Rect{40, 50, 20, 30}));
    // The part is a share of the sheet's size: 10 / 40, 0 / 60, 20 / 40 and 30 / 60.
    EXPECT_EQ(std::get<fill::Image>(std::get<Quad>(game.drawList().at(0)).fill).part, (Rect{0.25, 0, 0.5, 0.5}));
    // Inside the frame of 100 but above the drawing, which starts at 50, so it must miss.
    tap({50, 45});
    EXPECT_THAT(news(), IsEmpty());
    tap({50, 55});
    EXPECT_THAT(news(), ElementsAre("hit"));
}

TEST_F(Frame, ASpriteWithADamagedTableDrawsNothingButStillEnds) {
    media.texts["dog.json"] = R"({"frames": 7})";
    const Wait listed = addSprite({{"bow", {1, 2}, 1}}).play();
    // An empty list stands for all the frames in the table, and here there are none. Two sprites
    // use the same bad table, but it is reported once.
    const Wait empty = addSprite({{"all that the table has", {}, 1}}).play();
    step(2);
    EXPECT_TRUE(listed.isDone());
    EXPECT_TRUE(empty.isDone());
    EXPECT_THAT(game.drawList(), IsEmpty());
    EXPECT_THAT(host.problems, ElementsAre(testing::HasSubstr("dog.json")));
}

TEST_F(Frame, AFilmDrawsNothingBeforeItPlaysAndThenKeepsItsSoundInStep) {
    media.lengths["film.mp4"] = 200ms;
    Film& film = stage.add<Film>(game.context, "film.mp4", Size{1024, 768});
    const auto shownAt = [this] {
        return std::get<fill::FilmFrame>(std::get<Quad>(game.drawList().at(0)).fill).position;
    };
    step(3);
    EXPECT_THAT(game.drawList(), IsEmpty());

    film.isMuted = true;
    // The cue lies beyond the 100ms played before the pause, so nothing may be noted until the
    // film goes on.
    stage.when(film.passes(120ms), note("cue"));
    stage.when(film.play(), note("end"));
    step(3);
    EXPECT_EQ(media.lastReel->soundAt, shownAt());
    // Muting turns the volume down but keeps the sound running, so it stays in step with the
    // picture.
    EXPECT_EQ(media.lastReel->volume, 0);

    film.pause();
    step(10);
    EXPECT_FALSE(media.lastReel->soundAt);
    EXPECT_THAT(news(), IsEmpty());

    film.play();
    step(3);
    // The end was awaited on the first play and still arrives after the pause and the second one.
    EXPECT_THAT(news(), ElementsAre("cue", "end"));
    EXPECT_EQ(shownAt(), 200ms);
}

TEST_F(Frame, AFilmFallsSilentWhenRemovedAndAMissingOneEndsAtOnce) {
    media.lengths["film.mp4"] = 1s;
    Film& film = stage.add<Film>(game.context, "film.mp4", Size{});
    film.play();
    step();
    film.remove();
    // No step comes between, so removing the film must silence it at once.
    EXPECT_FALSE(media.lastReel->soundAt);

    Film& missing = stage.add<Film>(game.context, "missing.mp4", Size{});
    // A missing film has no length, so even a cue at 5s is passed in the first step, and still
    // before the end.
    stage.when(missing.passes(5s), note("cue"));
    stage.when(missing.play(), note("end"));
    step();
    EXPECT_THAT(diary, ElementsAre("cue", "end"));
}

}  // namespace
}  // namespace engine
