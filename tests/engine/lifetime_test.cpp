/*
 * Checks that timers, tweens, listeners, sounds, scripts and pictures end with the object that
 * owns them, and that handles kept beyond that do no harm. Work is hung on a group or on the
 * stage, the owner is removed or the wait cancelled, and frames are stepped past the moment when
 * the work was due. An empty diary then shows that nothing ran. For scripts, the use count of a
 * shared token tells whether a coroutine's frame still exists.
 */
#include "engine/engine_fixture.hpp"

namespace engine {
namespace {

using Lifetime = EngineFixture;

/// Holds `token` for as long as it exists.
Script waitThen(Owner& /*owner*/, Wait wait, Callback action, [[maybe_unused]] std::shared_ptr<int> token = {}) {
    // The owner is not used in the body, yet the script ends with it even if the wait belongs to
    // something else. The token is a parameter taken by value, so a copy lives in the coroutine's
    // frame and is released with it.
    co_await wait;
    action();
}

// Both waits belong to the owner, so an owner removed by `first` is already gone when the second
// wait is asked for.
Script runBetweenWaits(Owner& owner, Callback first, Callback second, [[maybe_unused]] std::shared_ptr<int> token) {
    co_await owner.after(frameTime);
    first();
    co_await owner.after(frameTime);
    second();
}

TEST_F(Lifetime, EverythingEndsWithAnAncestorOfItsOwner) {
    // Gives the sound an end that falls within the steps below, so that its completion would be
    // noted if it outlived the owner.
    media.lengths["bark.wav"] = 50ms;
    Group& parent = stage.addGroup();
    Group& owner = parent.addGroup();
    double number = 0;
    owner.after(50ms, note("timer"));
    owner.every(10ms, note("repeat"));
    owner.eachFrame(note("listener"));
    owner.tween(number, 1, 50ms);
    owner.when(game.audio.play(Channel{1}, "bark.wav"), note("completion"));
    game.keys.connect(owner, [this](KeyEvent) { diary.emplace_back("key"); });
    // The wait hangs on the stage, which stays, so only the script's own owner can stop it.
    waitThen(owner, stage.after(50ms), note("script"));

    parent.remove();
    // Asked of an owner that has been removed already, a timer must not start, even one due at
    // once.
    owner.after(0ms, note("given too late"));
    game.handle(KeyEvent{Key::Tab, true});
    // Three steps are enough for a wait of 100 ms, so five go well past the 50 ms used above.
    step(5);

    EXPECT_THAT(diary, IsEmpty());
    EXPECT_EQ(number, 0);
}

TEST_F(Lifetime, StaleHandlesAreHarmless) {
    Group& owner = stage.addGroup();
    const Ref<Group> ref = owner;
    const Wait timer = owner.after(1s, note("timer"));
    owner.remove();
    // A second removal must change nothing.
    owner.remove();
    step();

    timer.pause();
    timer.resume();
    // Finishing a timer whose owner has gone must neither run its callback nor make it count as
    // done.
    timer.finish();
    timer.cancel();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(timer.isDone());
    EXPECT_THAT(diary, IsEmpty());
}

TEST_F(Lifetime, AnObjectMayRemoveItselfFromItsOwnCallback) {
    Rectangle& box = stage.addRect({7, 0, 1, 1}, white);
    box.after(0ms, [&] {
        box.remove();
        // Reads the box after its removal, so the object has to outlast the callback that removed
        // it. The 7 is its x.
        diary.push_back(std::to_string(static_cast<int>(box.x)));
    });
    // This is due in the same frame, but the callback before it has removed the owner, so it must
    // not run.
    box.after(0ms, note("due in the same frame"));
    step(2);
    EXPECT_THAT(diary, ElementsAre("7"));
    EXPECT_THAT(game.drawList(), IsEmpty());
}

TEST_F(Lifetime, ADroppedWaitDestroysItsScriptAndThoseWaitingOnIt) {
    const auto token = std::make_shared<int>();
    const Wait timer = stage.after(1s);
    const Script inner = waitThen(stage, timer, note("inner"), token);
    waitThen(stage, inner, note("outer"), token);
    // One use is the local one, and the others are the copies in the two scripts' frames.
    ASSERT_EQ(token.use_count(), 3);

    // The cancelled timer takes `inner` with it, and that takes `outer`, which was waiting on it.
    // Both frames are gone at once, before a step, even though a handle to `inner` is still held.
    timer.cancel();
    EXPECT_EQ(token.use_count(), 1);
    step(60);
    EXPECT_THAT(diary, IsEmpty());
}

TEST_F(Lifetime, AScriptThatEndsItsOwnOwnerStopsAtItsNextWait) {
    const auto token = std::make_shared<int>();
    Group& owner = stage.addGroup();
    // Removing the owner does not cut short the code that is running, so the second line is still
    // reached. The script goes no further than its next co_await.
    const Callback removeOwner = [&] {
        owner.remove();
        diary.emplace_back("still running");
    };
    runBetweenWaits(owner, removeOwner, note("too far"), token);
    step();
    // The frame is already destroyed after the step in which the owner went, not merely left
    // waiting.
    EXPECT_EQ(token.use_count(), 1);
    step(2);
    EXPECT_THAT(diary, ElementsAre("still running"));
}

TEST_F(Lifetime, ScriptsResumeOneAnotherWithinTheFrame) {
    const Script inner = waitThen(stage, stage.after(100ms), note("inner"));
    const Script outer = waitThen(stage, inner, note("outer"));
    step(2);
    EXPECT_THAT(news(), IsEmpty());
    step();
    // Waiting on a script that has ended goes straight on, so this entry is there without another
    // step.
    waitThen(stage, outer, note("already done"));
    EXPECT_THAT(news(), ElementsAre("inner", "outer", "already done"));
}

TEST_F(Lifetime, APictureIsSharedAndGoesWithItsLastUser) {
    Group& asker = stage.addGroup();
    game.context.prefetch(asker, "moon.png", Drawn::Whole);
    asker.remove();
    Image& first = stage.addImage("moon.png", {0, 0, 1, 1});
    Image& second = stage.addImage("moon.png", {0, 0, 1, 1});
    // Two images and the earlier request share one picture, so the file was loaded once.
    ASSERT_EQ(media.pictures.size(), 1);

    first.remove();
    step();
    // The list holds weak pointers, so looking at it keeps no picture alive. The second image
    // still does.
    EXPECT_FALSE(media.pictures[0].expired());
    second.remove();
    step();
    EXPECT_TRUE(media.pictures[0].expired());
}

// A whole sheet made ready ahead would cost far more than the frames that are cut from it.
TEST_F(Lifetime, APictureAskedForAheadIsMadeReadyAheadOnlyIfItIsDrawnWhole) {
    Group& asker = stage.addGroup();
    game.context.prefetch(asker, "moon.png", Drawn::Whole);
    game.context.prefetch(asker, "sheet.png", Drawn::AsFrames);
    ASSERT_EQ(media.pictures.size(), 2);
    // Only the picture asked for whole is among the hidden ones. It is the first in the list
    // because it was asked for first.
    EXPECT_THAT(game.hiddenPictures(), ElementsAre(media.pictures[0].lock()));
    asker.remove();
    step(2);
    EXPECT_THAT(game.hiddenPictures(), IsEmpty());
}

TEST_F(Lifetime, NothingRunsAfterTheExitEvent) {
    game.lifeCycle.connect(stage, [this](AppEvent) { diary.emplace_back("exit"); });
    stage.after(0ms, [this] {
        game.requestExit();
        // Put off from the very callback that asks for the exit, this would be next in line, and
        // must be dropped like the listener's frames.
        game.context.scheduler.defer(note("deferred"));
    });
    stage.eachFrame(note("listener"));
    step(2);
    // The exit is both requested from the timer and handed in as an event, yet the listener may
    // hear of it just once.
    game.handle(AppEvent::Exit);
    EXPECT_THAT(diary, ElementsAre("exit"));
}

}  // namespace
}  // namespace engine
