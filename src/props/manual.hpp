#pragma once

#include "props/overlay.hpp"

namespace pindrel {

/// The Squirrel Manual: a book of seven spreads, the first being its closed cover. A tap or a long drag on either half
/// turns a leaf, and it remembers where it was left open.
class Manual : public Overlay {
public:
    explicit Manual(Game& shared);

private:
    enum class Side { Left, Right };

    [[nodiscard]] bool mayClose() const override { return !turn_.isPending(); }
    [[nodiscard]] bool mayCloseByTab() const override { return true; }
    void leave() override;

    [[nodiscard]] std::string file(const std::string& name) const;
    /// Nothing where the inside of a cover shows.
    [[nodiscard]] std::optional<std::string> pageFile(int spread, Side side) const;
    Image& addLeaf(const std::string& picture, Side side, Size size);
    Ref<Image> addPage(int spread, Side side);
    Ref<Image>& page(Side side) { return side == Side::Left ? leftPage_ : rightPage_; }
    void prefetchNeighbours();

    void touched(const Touch& touch);
    Script swing(Image& leaving, Image& coming);
    Script openCover();
    Script closeCover();
    Script turnPage(Side from);

    int& currSpread_ = game.gameState.manualSpread;
    Group& book_ = addFittedGroup().addGroup();
    Image& insideBack_;
    Image& insideFront_;
    Image& cover_;
    Ref<Image> leftPage_;
    Ref<Image> rightPage_;
    Wait turn_;
    bool hasTurned_ = false;  ///< The touch in progress has turned a leaf already.
    Owner neighbours_{scheduler()};
};

}  // namespace pindrel
