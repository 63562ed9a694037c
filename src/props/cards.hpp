#pragma once

#include "props/overlay.hpp"

namespace pindrel {

/// The screen that a card hands back to when the player is on the way into a game.
class CardHost {
public:
    virtual ~CardHost() = default;
    virtual void startGame(bool newGame) = 0;
};

/// A two-sided card with a link to a page on one of its faces.
class LinkedCard : public Overlay {
protected:
    struct Design {
        std::string front;
        std::string back;
        Rect link;  ///< From the card's centre.
        bool linkIsOnBack;
        const char* page;
    };

    LinkedCard(Game& shared, const OverlayKind& kind, const Design& design, bool isNewGame);

    void startGame(Scene& parent);

    const bool newGame;
};

/// Greets a returning player, once.
class AnniversaryCard : public LinkedCard {
public:
    AnniversaryCard(Game& shared, const SceneParams& params);

private:
    void handOver(Scene& parent) override { startGame(parent); }
};

/// Shows the controls: before a first game, and from the settings.
class InfoCard : public LinkedCard {
public:
    InfoCard(Game& shared, const SceneParams& params);

private:
    void handOver(Scene& parent) override;
};

}  // namespace pindrel
