/*
 * Shows the card with the pictures of the current era, and on handing over lets the room look for
 * a cut-scene.
 */
#include "props/uninvite.hpp"

#include "props/flip_card.hpp"

namespace pindrel {

Uninvite::Uninvite(Game& shared) : Overlay(shared) {
    const std::string ending = game.eraTag() + ".jpg";
    auto& card = addFittedGroup().add<FlipCard>(game, "images/overlays/uninvite/UnInvite_Front" + ending,
                                                "images/overlays/uninvite/UnInvite_Back" + ending);
    card.guard = [this] { return isOpen(); };
}

void Uninvite::handOver(Scene& parent) {
    Overlay::handOver(parent);
    // The pointer cast gives null for a room that is not an UninviteHost, which is then passed
    // over.
    if (auto* room = dynamic_cast<UninviteHost*>(&parent)) room->checkForCutScene();
}

}  // namespace pindrel
