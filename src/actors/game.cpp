/*
 * Turns requests to go somewhere into a hero's walk and a matching camera pan. Walks to an object
 * choose its nearer side, and either go straight there or overshoot by a body's width and turn
 * round.
 */
#include "actors/game.hpp"

namespace pindrel {

namespace {

/// A tap this close to either side of the screen takes the camera along.
constexpr double edgePanMargin = 300;

}  // namespace

void Game::walkTo(double x, double y, const WalkOptions& options) {
    if (player->leaveBoot()) return;
    player->move(x, y);
    if (options.pan) camera->panTo(x);
}

void Game::walkToObject(const Rect& object, const WalkOptions& options) {
    Hero& hero = *player;
    if (hero.leaveBoot()) return;
    // Undoes the shift of sitting or reaching, so that the nose is measured from where he stands.
    if (!hero.isMoving()) hero.rest();

    const double nose = hero.getX();
    const double left = object.x - 1;
    const double right = object.right();
    if (nose - left == right - nose) return;

    const bool takesLeftSide = nose - left < right - nose;
    const double edge = takesLeftSide ? left : right;
    const double clearance = takesLeftSide ? left - nose : nose - right;
    const bool facesAway = hero.facing() == (takesLeftSide ? Facing::Left : Facing::Right);
    // Facing away with less than a body's width to spare, the edge lies within his body, where
    // Hero::move starts no walk. For a left edge at 499 he walks his nose left to 297, centre at
    // 398, and the flip puts it at 499.
    if (clearance < 0 || (facesAway && clearance < Hero::stdWidth)) {
        stepBackAndTurn(edge, edge + (takesLeftSide ? -Hero::stdWidth : Hero::stdWidth), options);
    } else {
        walkTo(edge, hero.y, options);
    }
}

void Game::walkToObject(const Figure& object, const WalkOptions& options) {
    walkToObject(Rect{object.x, object.y, object.width, object.height}, options);
}

void Game::stepBackAndTurn(double edge, double turningPoint, const WalkOptions& options) {
    if (options.pan) camera->panTo(edge);
    player->move(turningPoint, player->y);
    // Must follow move, which sets the time this uses and cancels earlier turns.
    player->flipOnArrival();
}

void Game::roomTouch(const Touch& touch, double roomFloor) {
    const double roomX = touch.at.x + camera->currXOffset();
    player->move(roomX, roomFloor);
    camera->playerTouched = true;
    const bool isNearEdge = touch.at.x < edgePanMargin || touch.at.x > stageWidth - edgePanMargin;
    if (player->isMoving() && (isNearEdge || camera->isMoving())) camera->panTo(roomX);
}

}  // namespace pindrel
