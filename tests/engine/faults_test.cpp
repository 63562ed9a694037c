/*
 * Throws from scripts, timers, listeners and touch handlers, and checks that the engine catches
 * each error, reports it to the host and carries on. The diary shows what still ran, and the
 * host's problems show what was reported.
 */
#include <stdexcept>

#include "engine/engine_fixture.hpp"

namespace engine {
namespace {

using Faults = EngineFixture;

constexpr Rect corner{0, 0, 100, 100};
constexpr Point inCorner{50, 50};

Script failAfter(Owner& owner, Ms delay) {
    co_await owner.after(delay);
    throw std::runtime_error("the script broke");
}

// The wait and the action are taken by value because they must live in the coroutine until it
// resumes, long after the caller's temporaries have gone.
Script waitThen(Owner& /*owner*/, Wait wait, Callback action) {
    co_await wait;
    action();
}

TEST_F(Faults, AreReportedOnceByWhatRanAndTheGameGoesOn) {
    Group& room = stage.addGroup();
    const Script failing = failAfter(room, frameTime);
    // A script that fails still counts as done, so whoever waits for it is resumed.
    waitThen(stage, failing, note("after the script"));
    room.after(frameTime, [] { throw std::runtime_error("the timer broke"); });
    room.after(frameTime, note("the next timer"));
    // Five steps are run in all, yet this listener's error may be reported only once.
    room.eachFrame([] { throw std::logic_error("the listener broke"); });
    stage.addRect(corner, white).onTouch = [](const Touch&) -> bool { throw std::runtime_error("the touch broke"); };

    step(3);
    press(inCorner);
    // Set after all four failures, to show that timers still run.
    stage.after(0ms, note("later"));
    step(2);

    EXPECT_THAT(diary, ElementsAre("after the script", "the next timer", "later"));
    EXPECT_THAT(host.problems, ElementsAre("unhandled error in a script of engine::Group: the script broke",
                                           "unhandled error in a timer: the timer broke",
                                           "unhandled error in a per-frame listener: the listener broke",
                                           "unhandled error in a pointer event: the touch broke"));
}

Script failAtOnce(Owner& /*owner*/) {
    throw std::runtime_error("the script broke");
    // Never reached, but it makes this function a coroutine. Without it the exception would go
    // straight to the caller and not to the engine.
    co_return;
}

TEST_F(Faults, EndAScriptThatFailsBeforeItsFirstWaitAsDone) {
    // A script runs up to its first wait within the call itself, so the failure is reported and
    // the script done before any step.
    const Script failing = failAtOnce(stage);
    EXPECT_TRUE(failing.isDone());
    EXPECT_THAT(host.problems, ElementsAre("unhandled error in a script of engine::Group: the script broke"));
}

}  // namespace
}  // namespace engine
