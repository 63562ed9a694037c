/*
 * Keeps the rules as one static table and searches it, holding no state of its own. findFold turns
 * a swipe's start into region bits and its travel into a signed length, then takes the first row
 * that fits; unfoldFrom looks for the row that leads back. Both return rows of the table itself,
 * so a caller may hold them across waits.
 */
#include "props/bow_folds.hpp"

#include <algorithm>

namespace pindrel {

namespace {

using enum Fold::Start;
using enum Fold::Way;

// Order counts where rows overlap. A long enough left swipe on 'B' from x 800 fits the rows to
// both 'C' and 'A'; the narrower stands first and wins, while the same swipe from x 600 goes back
// to 'A'.
constexpr Fold folds[] = {
    {'A', Anywhere, Right, 200, 'B'},
    {'A', Anywhere, Left, 200, 'A', "B-L"},

    {'B', Lower | BeforeLooseEnd, Up, 100, 'B', "C-U"},
    {'B', Lower | RightHalf, Down, 100, 'B', "C-D"},
    {'B', OnLooseEnd, Left, 200, 'C'},
    {'B', Anywhere, Left, 200, 'A'},

    {'C', Lower | LeftHalf, Up, 150, 'D'},
    {'C', LeftHalf, Down, 100, 'C', "D-D"},
    {'C', Lower | RightHalf, Left, 200, 'C', "D-L"},
    {'C', Lower | LeftHalf, Right, 200, 'B'},

    {'D', Lower | RightHalf, Up, 150, 'D', "E-U"},
    {'D', Upper, Down, 150, 'C'},
    {'D', Lower | RightHalf, Left, 200, 'E'},
    {'D', Upper, Right, 200, 'D', "E-R"},

    {'E', Upper, Down, 150, 'F'},
    {'E', Upper, Left, 200, 'E', "F-L"},
    {'E', Lower, Right, 200, 'D'},

    {'F', Lower, Up, 150, 'E'},
    {'F', Lower, Left, 200, 'G'},
};

constexpr double looseEndX = 730;
constexpr double lastSwipeWithCursor = 150;

std::string drawing(std::string_view name, const char* inBetween = "") {
    return "images/overlays/bow_tying/BowTie_" + std::string(name) + inBetween + ".png";
}

// A start exactly on a dividing line gets neither bit, so it fits no row that asks for either
// side.
int regionsOf(Point start, Size stage) {
    const auto side = [](double at, double line, Fold::Start before, Fold::Start beyond) {
        return at < line ? before : at > line ? beyond : Anywhere;
    };
    return side(start.y, stage.height / 2, Upper, Lower) | side(start.x, stage.width / 2, LeftHalf, RightHalf) |
           side(start.x, looseEndX, BeforeLooseEnd, OnLooseEnd);
}

double progress(Point travel, Fold::Way way) {
    switch (way) {
        case Left: return -travel.x;
        case Right: return travel.x;
        case Up: return -travel.y;
        case Down: break;
    }
    return travel.y;
}

}  // namespace

// Going back from 'C' to 'B' gives C03 and C01, the way in reversed, and leaves the plain 'B' to
// the caller.
std::vector<std::string> Fold::pictures() const {
    if (to < from) return {drawing({&from, 1}, "03"), drawing({&from, 1}, "01")};
    const std::string_view name = to == from ? falseDrawing : std::string_view(&to, 1);
    return {drawing(name, "01"), drawing(name, "03"), drawing(name)};
}

std::string statePicture(char state) {
    return drawing({&state, 1});
}

std::span<const Fold> allFolds() {
    return folds;
}

const Fold* findFold(char state, const Touch& swipe, Size stage, bool hasCursor) {
    const int regions = regionsOf(swipe.start, stage);
    const auto* found = std::ranges::find_if(folds, [&](const Fold& fold) {
        const double length = fold.to == tiedBow && hasCursor ? lastSwipeWithCursor : fold.length;
        // All of a row's bits must be set; Anywhere is 0 and asks for none.
        return fold.from == state && (regions & fold.start) == fold.start &&
               progress(swipe.travel(), fold.way) > length;
    });
    return found != std::end(folds) ? found : nullptr;
}

// `state` must be 'B' to 'F', as no row leads back from 'A' or 'G'.
const Fold& unfoldFrom(char state) {
    return *std::ranges::find_if(folds, [state](const Fold& fold) { return fold.from == state && fold.to < state; });
}

}  // namespace pindrel
