/*
 * Shows a book as a few flat pictures hinged at its spine, and turns leaves by narrowing one
 * picture and widening another. Touches arrive in touched(), which starts at most one turning
 * script and keeps it in turn_; while that is pending, neither another turn nor closing is
 * allowed. The scripts change currSpread_, which lives in the game state, before their first wait,
 * and swap the pictures around it.
 */
#include "props/manual.hpp"

#include <cmath>

namespace pindrel {

namespace {

constexpr Size coverSize{500, 630};
constexpr Size insideCoverSize{450, 630};
constexpr Size pageSize{438, 608};
/// The book's origin is its spine, which is this far left of the centre while it is shut.
constexpr double closedX = -coverSize.width / 2;

constexpr int closed = 1;
constexpr int firstOpen = 2;
constexpr int last = GameState::manualSpreads;

constexpr double edgeOnScale = 0.1;
constexpr double turningDrag = 200;
constexpr Ms halfTurn = 200ms;
constexpr Ms secondLeafLag = 75ms;

}  // namespace

Manual::Manual(Game& shared)
    : Overlay(shared),
      insideBack_(addLeaf(file("BG_R"), Side::Right, insideCoverSize)),
      insideFront_(addLeaf(file("BG_L"), Side::Left, insideCoverSize)),
      cover_(addLeaf(file("01"), Side::Right, coverSize)),
      leftPage_(addPage(currSpread_, Side::Left)),
      rightPage_(addPage(currSpread_, Side::Right)) {
    const bool isShut = currSpread_ == closed;
    book_.x = isShut ? closedX : 0;
    // Shut, only the cover shows; open, the two inside covers lie beneath the pages and show
    // wherever a spread has no page.
    cover_.isVisible = isShut;
    insideFront_.isVisible = insideBack_.isVisible = !isShut;
    // No page covers this one at the last spread, where a touch on the right half turns nothing,
    // so it gives up the hover that addLeaf() set.
    insideBack_.onHover = nullptr;
    game.onDrag(
        book_, [this](const Touch& touch) { touched(touch); }, [this] { return isOpen(); });
    prefetchNeighbours();
}

void Manual::leave() {
    // It would show through the fading cover.
    if (currSpread_ == closed) insideBack_.isVisible = false;
    Overlay::leave();
}

std::string Manual::file(const std::string& name) const {
    return "images/overlays/manual/Manual" + name + game.eraTag() + ".png";
}

std::optional<std::string> Manual::pageFile(int spread, Side side) const {
    if (spread < firstOpen || spread > last) return std::nullopt;
    const std::string number = "0" + std::to_string(spread);
    // Inner spreads have two pages, so 3 gives 03_L and 03_R. The first open spread is printed on
    // the right only and the last on the left only, under a plain number such as 02.
    if (spread != firstOpen && spread != last) return file(number + (side == Side::Left ? "_L" : "_R"));
    const Side printed = spread == firstOpen ? Side::Right : Side::Left;
    return side == printed ? std::optional(file(number)) : std::nullopt;
}

Image& Manual::addLeaf(const std::string& picture, Side side, Size size) {
    Image& leaf = book_.addImage(picture, {}, size);
    // The anchor puts the leaf's inner edge on the spine, so changing xScale alone swings it about
    // the spine.
    leaf.anchor.x = side == Side::Left ? 1 : 0;
    hover(leaf);
    return leaf;
}

Ref<Image> Manual::addPage(int spread, Side side) {
    const auto picture = pageFile(spread, side);
    return picture ? addLeaf(*picture, side, pageSize) : Ref<Image>();
}

void Manual::prefetchNeighbours() {
    neighbours_.cancelAll();
    for (const char* blank : {"Blank_L", "Blank_R"}) context().prefetch(neighbours_, file(blank), Drawn::Whole);
    // At either end of the book one of these spreads doesn't exist or has fewer pages; pageFile()
    // gives nothing there, and nothing is asked for.
    for (const int spread : {currSpread_ + 1, currSpread_ - 1}) {
        for (const Side side : {Side::Left, Side::Right}) {
            if (const auto picture = pageFile(spread, side)) context().prefetch(neighbours_, *picture, Drawn::Whole);
        }
    }
}

void Manual::touched(const Touch& touch) {
    if (touch.began()) hasTurned_ = false;
    // A tap turns when it ends, a drag as soon as it has gone more than 200 sideways. The half
    // where the touch began decides the direction, not the way it moved. hasTurned_ then keeps the
    // end of that same drag from turning a second leaf.
    const bool asksForTurn = touch.ended() || std::abs(touch.travel().x) > turningDrag;
    if (turn_.isPending() || hasTurned_ || !asksForTurn) return;
    hasTurned_ = true;
    if (currSpread_ == closed) {
        turn_ = openCover();
    } else if (touch.start.x < game.stageCentre.x) {
        turn_ = currSpread_ == firstOpen ? closeCover() : turnPage(Side::Left);
    } else if (touch.start.x > game.stageCentre.x && currSpread_ < last) {
        turn_ = turnPage(Side::Right);
    }
    prefetchNeighbours();
}

/// One leaf going over: its one face narrows towards the spine, and its other widens on the far side.
Script Manual::swing(Image& leaving, Image& coming) {
    game.audio.replace(sfxChannelThree, "audio/sfx/Uninvite_Flip.wav");
    co_await leaving.to({.xScale = edgeOnScale}, halfTurn, Ease::InQuad);
    // The hidden picture stays at a tenth of its width. That does no harm to the covers, which are
    // used again, because a picture that comes in is set to this scale and widened to 1.
    leaving.isVisible = false;
    coming.isVisible = true;
    coming.xScale = edgeOnScale;
    co_await coming.to({.xScale = 1}, halfTurn, Ease::OutQuad);
}

Script Manual::openCover() {
    currSpread_ = firstOpen;
    insideBack_.isVisible = true;
    rightPage_ = addPage(firstOpen, Side::Right);
    // The page just added would otherwise lie over the cover. The book's slide runs alongside the
    // swing and takes as long, 2 × 200 ms.
    cover_.toFront();
    book_.to({.x = 0}, 2 * halfTurn, Ease::InOutQuad);
    co_await swing(cover_, insideFront_);
}

Script Manual::closeCover() {
    currSpread_ = closed;
    cover_.toFront();
    book_.to({.x = closedX}, 2 * halfTurn, Ease::InQuad);
    co_await swing(insideFront_, cover_);
    // The page has to stay until the cover lies flat over it, or the inside back would show during
    // the swing.
    rightPage_->remove();
}

/// Two leaves go over, one just behind the other, with a blank side each.
Script Manual::turnPage(Side from) {
    const Side onto = from == Side::Left ? Side::Right : Side::Left;
    const auto addBlank = [this](Side side) -> Image& {
        return addLeaf(file(side == Side::Left ? "Blank_L" : "Blank_R"), side, pageSize);
    };
    currSpread_ += from == Side::Right ? 1 : -1;

    // Both pages used below without a check exist: a turn to the right starts before the last
    // spread and arrives at 3 or later, and a turn to the left starts after 2. The page on the
    // other side may be missing, so it is kept as a Ref and tested.
    Image& leaving = *page(from);
    const Ref<Image> covered = page(onto);
    // The new page goes in beneath the two leaves about to lift, so that it is uncovered as they
    // narrow.
    page(from) = addPage(currSpread_, from);
    Image& blankLeaving = addBlank(from);
    leaving.toFront();
    Image& blankComing = hidden(addBlank(onto));
    // Back onto the first printed page, the last leaf's blank face grows unseen beneath the page it will cover, which
    // stays in view until that page has opened over it.
    if (from == Side::Left && currSpread_ == firstOpen && covered) covered->toFront();
    page(onto) = hidden(*addPage(currSpread_, onto));

    swing(leaving, blankComing);
    co_await game.veskTimer(secondLeafLag);
    co_await swing(blankLeaving, *page(onto));
    // The first swing ends after 400 ms and the second after 75 + 400 = 475 ms, so by now neither
    // is still moving these pictures.
    for (Image* spent : {&leaving, &blankLeaving, &blankComing}) spent->remove();
    if (covered) covered->remove();
}

}  // namespace pindrel
