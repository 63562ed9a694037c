/*
 * Turns the manual back from spread 3 and looks at one point of the right page in every frame of
 * the turn. It reads the engine's draw list, so what counts is which picture is drawn last there.
 */
#include "support/playing.hpp"

namespace {

using namespace pindrel;

/// The picture drawn uppermost at a point of the stage, if any.
std::shared_ptr<engine::Picture> uppermostAt(const engine::DrawList& list, engine::Point at) {
    std::shared_ptr<engine::Picture> uppermost;
    for (const auto& item : list) {
        const auto* quad = std::get_if<engine::Quad>(&item);
        const auto* image = quad != nullptr ? std::get_if<engine::fill::Image>(&quad->fill) : nullptr;
        // The inverse transform takes the stage point into the quad's own space. Later items are
        // drawn over earlier ones, so the last hit wins. Transparency is ignored.
        if (image != nullptr && quad->rect.contains(quad->transform.inverse()(at))) uppermost = image->picture;
    }
    return uppermost;
}

TEST(TheManual, TurnedBackOntoItsFirstPageShowsNoBlankOnTheRight) {
    support::Playing playing;
    playing.play(R"(
        file save {"currRoom": "rooms.ext_forest", "manualSpread": 3, "currInventory": [{"label": "Squirrel Manual"}]}
        continue
        settle
        inventory open
        tap item "Squirrel Manual"
        until overlay "props.manual"
        wait 400
        tap card -100 0)");
    engine::Engine& engine = playing.game().engine;
    const auto blank = engine.context.picture("images/overlays/manual/ManualBlank_R.png");
    const auto outgoing = engine.context.picture("images/overlays/manual/Manual03_R.png");
    constexpr engine::Point rightPage{812, 384};

    bool hasShownTheOutgoingPage = false;
    // Looks before it steps, so the state right after the tap is checked too.
    for (engine::Ms turning{}; turning < 600ms; turning += engine::frameTime) {
        const auto uppermost = uppermostAt(engine.drawList(), rightPage);
        EXPECT_NE(uppermost.get(), blank.get()) << turning.count() << " ms into the turn";
        hasShownTheOutgoingPage |= uppermost == outgoing;
        playing.session.step();
    }
    // Without this the test would also pass if no picture were found at that point.
    EXPECT_TRUE(hasShownTheOutgoingPage);
}

}  // namespace
