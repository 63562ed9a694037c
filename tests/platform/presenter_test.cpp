/*
 * Checks by reading back pixels that a presenter's shortcuts leave no trace in the picture. The
 * tests edit the fixture's stage and show its draw list through a presenter that has already shown
 * an earlier state, then show the same list through one made on the spot, which has no earlier
 * frame to build on. The two read-outs must agree.
 */
#include "platform/window/presenter.hpp"

#include <thread>

#include "platform/window_fixture.hpp"

namespace platform {
namespace {

class Presenting : public WindowFixture {
protected:
    [[nodiscard]] std::vector<Uint8> shownBy(Presenter& presenter) const {
        presenter.show(game.drawList(), game.config.stage);
        // Rows are packed without padding: 400 pixels of three bytes make 1200 bytes, and 200 rows
        // make 240000. The numbers repeat the fixture's window size and must change with it.
        constexpr int pitch = 400 * 3;
        std::vector<Uint8> levels(pitch * 200);
        SDL_RenderReadPixels(window.renderer(), nullptr, SDL_PIXELFORMAT_RGB24, levels.data(), pitch);
        return levels;
    }
};

TEST_F(Presenting, PaintingOnlyTheChangesGivesTheSamePictureAsPaintingAll) {
    makePicture("room.png", 64, 64, [](int x, int y) { return Rgba{4 * x, 4 * y, 90, 200}; });
    makePicture("mask.png", {255, 255, 255});
    auto& room = game.stage.addImage("room.png", {0, 0, 100, 100});
    auto& hero = game.stage.addRect({10, 10, 12, 20}, {1, 0, 0, 0.5});
    auto& porthole = game.stage.addGroup({60, 60});
    porthole.setMask("mask.png", {});
    auto& fish = porthole.addRect({-12, -3, 8, 6}, {0, 1, 0});
    game.stage.addImage("room.png", {0, 0, 100, 40}).blend = engine::Blend::Multiply;
    auto& cursor = game.stage.addRect({90, 90, 5, 5}, engine::white);

    // Run in this order, each on the stage that the one before left behind, so moving or dropping
    // one alters what the later ones test.
    const engine::Callback changes[] = {
        [&] { cursor.x = 80; },
        [&] { hero.x = 14.3, cursor.x = 98; },
        [&] { hero.rotation = 30, fish.x = -4; },
        [&] {
            cursor.moveTo({-50, -50}), hero.isVisible = false;
        },
        [&] { hero.isVisible = true, fish.x = 4; },
        [&] { hero.toFront(); },
        [&] { porthole.maskPosition.x = 5; },
        [&] {
            cursor.moveTo({12, 12});
        },
        [&] { room.x = -10; },
        [&] { cursor.x = 2; },
        [&] { cursor.remove(); },
    };
    Presenter presenter(window, library);
    presenter.show(game.drawList(), game.config.stage);
    for (int index = 0; const auto& change : changes) {
        change();
        const auto touchedUp = shownBy(presenter);
        Presenter afresh(window, library);
        // Levels run from 0 to 255, and a difference of 3 passes, so 100 matches 103 but not 104.
        const auto isClose = [](int one, int other) { return std::abs(one - other) <= 3; };
        EXPECT_TRUE(std::ranges::equal(touchedUp, shownBy(afresh), isClose)) << "change " << index;
        ++index;
    }
}

TEST_F(Presenting, APictureUploadedAheadShowsWholeWhetherOrNotItsUploadWasFinished) {
    // Taller than several bands, so that an upload can stop part-way.
    makePicture("tall.png", 16, 600, [](int x, int y) { return Rgba{10 * x, y % 256, 255 - y % 256, 255}; });
    auto& shown = game.stage.addImage("tall.png", {0, 0, 50, 100});
    auto& hidden = game.stage.addGroup({50, 0});
    hidden.alpha = 0;
    hidden.addImage("tall.png", {0, 0, 50, 100});
    shown.isVisible = false;
    ASSERT_EQ(game.hiddenPictures().size(), 2);
    Presenter blank(window, library);
    const auto nothing = shownBy(blank);

    // The first deadline has passed before the preparation starts, and the second leaves it a
    // whole second.
    for (const auto ahead : {std::chrono::milliseconds(-10), std::chrono::milliseconds(1000)}) {
        Presenter presenter(window, library);
        presenter.show(game.drawList(), game.config.stage);
        while (library.isDecoding()) std::this_thread::yield();
        presenter.prepareUntil(Presenter::Clock::now() + ahead, game.hiddenPictures());
        shown.isVisible = true, hidden.alpha = 1;
        const auto prepared = shownBy(presenter);
        Presenter afresh(window, library);
        EXPECT_NE(prepared, nothing);
        EXPECT_EQ(prepared, shownBy(afresh)) << ahead.count() << " ms ahead";
        // Hides both again, so that the second round also starts with a frame that lacks them.
        shown.isVisible = false, hidden.alpha = 0;
    }
}

}  // namespace
}  // namespace platform
