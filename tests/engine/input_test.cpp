/*
 * Presses, moves, releases, keys and alerts are fed to the game here, and callbacks write their
 * names into the diary, so that the order of its entries shows who was reached and when. Shapes
 * are laid over one another in a small corner of the stage, and a later one lies on top. A
 * listener that returns false lets the touch go on to what is beneath, and one that returns true
 * stops it. Reading through news() also empties the diary, so later expectations see just what was
 * added since.
 */
#include "engine/engine_fixture.hpp"

namespace engine {
namespace {

constexpr Rect corner{0, 0, 100, 100};
constexpr Point inCorner{50, 50};
constexpr Point firstOfTwoButtons{400, 440};
constexpr Point secondOfTwoButtons{620, 440};

class Input : public EngineFixture {
protected:
    // Returns the node it was given, with its own type, so that the call can be wrapped round an
    // add. The name is copied into the callback, and `handles` becomes its answer to the touch.
    template <class T>
    T& listening(T& node, const std::string& name, bool handles = false) {
        node.onTouch = [this, name, handles](const Touch&) {
            diary.push_back(name);
            return handles;
        };
        return node;
    }

    // Models a draggable thing: it takes the pointer's focus as the touch begins, and notes the
    // phase of whatever touch reaches it. The callback holds a reference to the handle but is
    // stored in that handle, so it is not kept beyond it.
    Rectangle& addHandle() {
        Rectangle& handle = stage.addRect(corner, white);
        handle.onTouch = [this, &handle](const Touch& touch) {
            if (touch.began()) game.pointer.setFocus(handle);
            diary.emplace_back(touch.began() ? "began" : (touch.moved() ? "moved" : "ended"));
            return true;
        };
        return handle;
    }

    // Buttons are numbered from 1, so "Yes" on an alert titled "quit" adds "quit2".
    void ask(Owner& owner, const std::string& title) {
        game.alerts.show(owner, {title, "Really?", {"No", "Yes"}},
                         [this, title](int button) { diary.push_back(title + std::to_string(button)); });
    }
};

TEST_F(Input, ATouchGoesToTheTopmostThenItsGroupsThenBeneathUntilHandled) {
    // "top" is asked first, then its group, then "sibling". The group is not asked again after
    // "sibling". "floor" returns true, which is why the shape beneath it hears nothing.
    listening(stage.addRect(corner, white), "never reached");
    listening(stage.addRect(corner, white), "floor", true);
    Group& group = listening(stage.addGroup(), "group");
    listening(group.addRect(corner, white), "sibling");
    listening(group.addRect(corner, white), "top");
    listening(stage.addRect({200, 0, 10, 10}, white), "elsewhere");
    // This one lies above the rest but has no listener, so the press has to pass through it.
    stage.addRect(corner, white);
    press(inCorner);
    EXPECT_THAT(diary, ElementsAre("top", "group", "sibling", "floor"));
}

TEST_F(Input, AnInvisibleShapeCountsOnlyIfHitTestableAndItsAncestorsShow) {
    Group& outer = stage.addGroup();
    Group& inner = outer.addGroup();
    listening(inner.addHotspot(corner), "square");
    listening(inner.addHotspot(inCorner, 50), "circle");
    listening(hidden(inner.addRect(corner, white)), "merely hidden");
    // (5, 5) is about 64 from the circle's centre, outside its radius of 50, so only the square
    // answers. The move to the centre then meets the circle first and the square beneath it.
    press({5, 5});
    move(inCorner);
    EXPECT_THAT(news(), ElementsAre("square", "circle", "square"));
    // Hiding the outermost group is enough to silence the hotspots two levels down, though their
    // own group is unchanged.
    outer.isVisible = false;
    release(inCorner);
    EXPECT_THAT(news(), IsEmpty());
}

TEST_F(Input, AGroupIsBoundedByItsVisibleChildren) {
    Group& group = stage.addGroup({10, 20});
    group.setScale(2);
    group.addRect({0, 0, 5, 5}, white);
    group.addRect({10, 10, 5, 5}, white);
    group.addHotspot({-100, -100, 500, 500});
    // The two rectangles span 0 to 15 both ways, which the scale of 2 makes 30, starting at the
    // group's own position. The much larger hotspot adds nothing, being invisible.
    EXPECT_EQ(group.contentBounds(), (Rect{10, 20, 30, 30}));
}

TEST_F(Input, TheFocusGetsEveryMovementAndAReleaseOffTheStageAndEndsWithIt) {
    // The floor reaches from -1000 to 2000, so it lies under the release at (-300, 900) too. It
    // would show up in the diary if a movement or the release missed the focus. Its one entry
    // comes from the last press, after the focus has ended.
    listening(stage.addRect({-1000, -1000, 3000, 3000}, white), "floor", true);
    addHandle();
    press(inCorner);
    move({500, 500});
    move({500, 500});
    release({-300, 900});
    press({500, 500});
    EXPECT_THAT(diary, ElementsAre("began", "moved", "moved", "ended", "floor"));
}

TEST_F(Input, TheFocusEndsWithItsObject) {
    listening(stage.addRect(corner, white), "floor", true);
    Rectangle& handle = addHandle();
    press(inCorner);
    // The handle goes in the middle of its drag. The release must then find its target by position
    // again, which is the floor.
    handle.remove();
    step();
    release(inCorner);
    EXPECT_THAT(diary, ElementsAre("began", "floor"));
}

TEST_F(Input, HoverBeginsMovesAndEnds) {
    std::vector<HoverPhase> phases;
    stage.addHotspot(corner).onHover = [&](HoverPhase phase) { phases.push_back(phase); };
    // The five moves are outside, in, in again at the same point, out, and still outside. The
    // first and last give no phase, and the repeated point counts as a movement.
    for (const Point at : {Point{200, 0}, inCorner, inCorner, Point{200, 0}, Point{300, 0}}) move(at);
    EXPECT_THAT(phases, ElementsAre(HoverPhase::Began, HoverPhase::Moved, HoverPhase::Ended));
}

TEST_F(Input, AKeyReachesEveryListenerThatExistedWhenItCame) {
    game.keys.connect(stage, [this](KeyEvent) {
        diary.emplace_back("first");
        // Connecting from inside a listener must not disturb the round in progress: the newcomer
        // would hear only a later key.
        game.keys.connect(stage, [this](KeyEvent) { diary.emplace_back("newcomer"); });
    });
    game.keys.connect(stage, [this](KeyEvent) { diary.emplace_back("second"); });
    game.handle(KeyEvent{Key::Tab, false});
    EXPECT_THAT(diary, ElementsAre("first", "second"));
}

TEST_F(Input, AlertsComeOneAtATimeAndTakeTheInputWhileTheGameRunsOn) {
    listening(stage.addRect({0, 0, 1024, 768}, white), "floor", true);
    game.keys.connect(stage, [this](KeyEvent) { diary.emplace_back("key"); });
    // Due at once, this shows that time goes on under an alert that holds back touches and keys.
    stage.after(0ms, note("timer"));
    ask(stage, "quit");
    ask(stage, "restart");

    tap(inCorner);
    game.handle(KeyEvent{Key::Tab, false});
    // A press on one button and a release on the other chooses neither, so "quit" is still open
    // after the step.
    press(firstOfTwoButtons);
    release(secondOfTwoButtons);
    step();
    EXPECT_THAT(news(), ElementsAre("timer"));

    tap(secondOfTwoButtons);
    // The tap has answered "quit" and brought up "restart", which was waiting behind it. Escape
    // answers with the first button, hence "restart1", and the press after it reaches the floor
    // again.
    game.handle(KeyEvent{Key::Escape, false});
    press(inCorner);
    EXPECT_THAT(news(), ElementsAre("quit2", "restart1", "floor"));
    // The floor is the one thing left to draw, so no part of either alert remains.
    EXPECT_EQ(game.drawList().size(), 1);
}

TEST_F(Input, AnAlertStrandsNoDragAndGoesWithItsOwner) {
    addHandle();
    Group& asker = stage.addGroup();
    press(inCorner);
    ask(asker, "quit");
    ask(stage, "restart");
    // The drag began before the alert came up, so its release goes to the handle even though it
    // falls on a button.
    release(secondOfTwoButtons);
    // The alert goes unanswered with the group that asked, and the waiting one takes its place in
    // time for the tap.
    asker.remove();
    tap(firstOfTwoButtons);
    EXPECT_THAT(diary, ElementsAre("began", "ended", "restart1"));
}

TEST(Viewport, PutsThePointerOnTheStageAtEverySize) {
    struct Case {
        Scaling scaling;
        Size pixels;
        Point topLeftPixel;
    };
    // At 1224 by 768 the scale is 1 and 200 columns are left over, 100 on either side, so the
    // first pixel is at -100. At 512 by 484 the scale is a half: 100 rows are left over, 50 above,
    // which are 100 on the stage. ZoomEven at 984 wide cuts off 40 columns, 20 on either side.
    const Case cases[] = {
        {Scaling::Letterbox, {2048, 1536}, {0, 0}},  {Scaling::Letterbox, {1224, 768}, {-100, 0}},
        {Scaling::Letterbox, {512, 484}, {0, -100}}, {Scaling::ZoomEven, {984, 768}, {20, 0}},
        {Scaling::ZoomEven, {2024, 768}, {-500, 0}},
    };
    for (const auto& [scaling, pixels, topLeftPixel] : cases) {
        const Viewport viewport({{1024, 768}, scaling}, pixels);
        EXPECT_EQ(viewport.toStage({0, 0}), topLeftPixel) << pixels.width;
        // Whatever is cut off or left over is split evenly, so the middle pixel is the middle of
        // the stage in these cases.
        EXPECT_EQ(viewport.toStage({pixels.width / 2, pixels.height / 2}), (Point{512, 384})) << pixels.width;
    }
}

}  // namespace
}  // namespace engine
