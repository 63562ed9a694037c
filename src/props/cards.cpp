/*
 * Builds the cards from a Design: a flip card with a touch area over the link on one of its faces.
 * The derived cards differ in their pictures, their link and what happens as they hand over to the
 * parent scene, which either starts a game or does what a plain overlay does.
 */
#include "props/cards.hpp"

#include "props/flip_card.hpp"

namespace pindrel {

namespace {

std::string infoFace(const Game& game, const std::string& name) {
    return "images/overlays/info_card/" + name + game.eraTag() + ".jpg";
}

std::string controlsFace(const Game& game) {
    return infoFace(game, game.deviceInfo.hasCursor ? "Info_Front-Desktop" : "Info_Front");
}

}  // namespace

LinkedCard::LinkedCard(Game& shared, const OverlayKind& kind, const Design& design, bool isNewGame)
    : Overlay(shared, kind), newGame(isNewGame) {
    auto& card = addFittedGroup().add<FlipCard>(game, design.front, design.back);
    Rectangle& link = card.addHotspot(design.link);
    // The page pointer is copied because `design` does not outlive the constructor; the literals
    // that it points to do.
    onTap(link, [this, page = design.page] { game.engine.ports.host.openPage(page); });
    // The link lies over both faces, so touches pass through to the card while the link's face is
    // hidden or turning.
    Game::passTouchesUnless(link, [&card, &face = design.linkIsOnBack ? card.back : card.front] {
        return face.isVisible && !card.isFlipping();
    });
}

void LinkedCard::startGame(Scene& parent) {
    game.disableTouch();
    // The parent must be a CardHost, or the cast throws std::bad_cast.
    dynamic_cast<CardHost&>(parent).startGame(newGame);
}

AnniversaryCard::AnniversaryCard(Game& shared, const SceneParams& params)
    : LinkedCard(shared, {.answersTab = false},
                 {.front = "images/overlays/anniversary_card/Info_Anniversary.jpg",
                  .back = controlsFace(shared),
                  .link = Rect::centredAt({195, 94}, {60, 40}),
                  .linkIsOnBack = false,
                  .page = "pages/anniversary.html"},
                 params.isNewGame) {}

InfoCard::InfoCard(Game& shared, const SceneParams& params)
    : LinkedCard(shared, {.answersTab = shared.currentScene() != SceneId::MainMenu},
                 {.front = controlsFace(shared),
                  .back = infoFace(shared, "Info_Back"),
                  .link = Rect::centredAt({0, 104}, {199, 60}),
                  .linkIsOnBack = true,
                  .page = "pages/about.html"},
                 params.isNewGame) {}

void InfoCard::handOver(Scene& parent) {
    if (newGame) {
        startGame(parent);
    } else {
        Overlay::handOver(parent);
    }
}

}  // namespace pindrel
