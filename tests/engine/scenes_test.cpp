/*
 * Follows scenes and overlays through their changes by having them write each phase of their life
 * into the fixture's diary. A request carries a name and a function that makes the scene, and the
 * director calls that function when the change takes place, not when it is asked for. The order of
 * entries therefore shows when the old scene left, when the new one was made, and whether an
 * overlay handed over to the room beneath it.
 */
#include "engine/engine_fixture.hpp"

namespace engine {
namespace {

class NotingScene : public Scene {
public:
    // Creation is noted from the constructor itself, so it takes its place in the same order as
    // the later phases. The diary is held by reference and must outlive the scene.
    NotingScene(Context& context, std::string name, std::vector<std::string>& diary)
        : Scene(context), name_(std::move(name)), diary_(diary) {
        note("create");
    }

    void willShow() override { note("will show"); }
    void didShow() override { note("did show"); }
    void willHide() override { note("will hide"); }
    void didHide() override { note("did hide"); }
    void handOver(Scene& /*parent*/) override { note("hands over"); }

private:
    void note(const std::string& phase) { diary_.push_back(name_ + " " + phase); }

    std::string name_;
    std::vector<std::string>& diary_;
};

class Scenes : public EngineFixture {
protected:
    Director& director = game.director;

    // The function runs after this call has returned, so it keeps its own copies of the name and
    // of `whileCreating`, whose default is a temporary. `whileCreating` runs before the scene is
    // added, which lets a case make requests while one is half made.
    SceneRequest request(
        const std::string& name, const Callback& whileCreating = [] {}) {
        return {name, [this, name, whileCreating](Group& layer) -> Scene& {
                    whileCreating();
                    return layer.add<NotingScene>(game.context, name, diary);
                }};
    }

    // The step between the two requests is needed: an overlay asked for before the room has
    // arrived would count for the scene that is leaving. The diary is emptied last, so a case sees
    // only what follows.
    void enterRoomWith(SceneRequest overlay) {
        director.gotoScene(request("room"));
        step();
        director.showOverlay(std::move(overlay));
        step();
        diary.clear();
    }
};

TEST_F(Scenes, ChangeInTheSameFrameOnceTheAskingCallbackHasReturned) {
    enterRoomWith(request("card"));
    Scene& room = *director.scene();
    room.addRect({0, 0, 1, 1}, white);
    room.after(0ms, [this] {
        // The change waits until the callback has returned, so "asked" comes first. It still comes
        // before the room's second timer, which is due in the same frame and never runs.
        director.gotoScene(request("cave"));
        diary.emplace_back("asked");
    });
    room.after(0ms, note("the old room's timer"));
    step();
    // The overlay leaves before its room, and without handing over, since the room is going as
    // well.
    EXPECT_THAT(diary, ElementsAre("asked", "card will hide", "card did hide", "room will hide", "room did hide",
                                   "cave create", "cave will show", "cave did show"));
    EXPECT_EQ(director.previousSceneName(), "room");
    EXPECT_EQ(director.overlay(), nullptr);
    EXPECT_THAT(game.drawList(), IsEmpty());
}

TEST_F(Scenes, AnOverlayReplacesAnotherWithinTheEventThatAskedForIt) {
    enterRoomWith(request("card"));
    // The listener belongs to the overlay that it replaces, so that overlay is removed as a result
    // of its own key event. No step follows: the change is complete when handle() returns.
    game.keys.connect(*director.overlay(), [this](KeyEvent) { director.showOverlay(request("bag")); });
    game.handle(KeyEvent{Key::Tab, false});
    EXPECT_THAT(diary, ElementsAre("card will hide", "card did hide", "card hands over", "bag create", "bag will show",
                                   "bag did show"));
}

TEST_F(Scenes, AModalOverlayFadesInAndOutAndKeepsTouchesFromTheRoom) {
    SceneRequest card = request("card");
    // With a fade of 100 ms the card is not fully shown after the one step in enterRoomWith, so
    // the first tap falls into the fade and must not reach the room.
    card.crossFade = 100ms;
    card.isModal = true;
    enterRoomWith(card);
    director.scene()->addHotspot({0, 0, 10, 10}).onTouch = [this](const Touch& touch) {
        // A tap is a press and a release. Noting only the press gives one entry for a tap.
        if (touch.began()) diary.emplace_back("room touched");
        return true;
    };
    tap({5, 5});
    step(2);
    EXPECT_THAT(news(), ElementsAre("card did show"));

    director.hideOverlay(100ms);
    // Asking again while it fades out neither starts the fade afresh nor repeats "will hide".
    director.hideOverlay(100ms);
    step(2);
    // After two steps the card is still fading and still keeps the touch. The third step ends the
    // fade, and the next tap gets through.
    tap({5, 5});
    EXPECT_THAT(news(), ElementsAre("card will hide"));
    step();
    tap({5, 5});
    EXPECT_THAT(news(), ElementsAre("card did hide", "card hands over", "room touched"));
}

TEST_F(Scenes, ARequestAboutOverlaysCountsFromASceneBeingMadeButNotFromOneThatHasGone) {
    // The overlay is asked for while the room is being made, so it belongs to the room and appears
    // with it.
    director.gotoScene(request("room", [this] { director.showOverlay(request("card")); }));
    step();
    EXPECT_EQ(director.overlayName(), "card");

    // An overlay that asks for hiding while it is being made means itself, so none is left after
    // the step.
    director.showOverlay(request("shy", [this] { director.hideOverlay(); }));
    step();
    EXPECT_EQ(director.overlayName(), "");

    director.gotoScene(request("cave"));
    // The room is still there at this point, so the card belongs to it and is dropped with it. The
    // cave arrives without an overlay.
    director.showOverlay(request("card"));
    step();
    EXPECT_EQ(director.overlayName(), "");
}

}  // namespace
}  // namespace engine
