/*
 * Moves and animates the hero, keeping his body and costume sprites on matching sequences. An
 * action first settles the previous pose, then shifts or moves him, sets a sequence and records
 * its length in waitTime_, from which wait builds what callers await. Walks and slides live in
 * currTrans_ and climbs in climbing_, and together these decide whether he is moving. Sitting and
 * reaching shift his position, and rest is what takes the shift back, so it must run before a new
 * pose shifts him again.
 */
#include "actors/pindrel_actor.hpp"

#include <algorithm>
#include <cmath>

namespace pindrel {

namespace {

struct Stride {
    double speed;  ///< Units a second.
    const char* sequence;
    const char* darkSequence;
};

/// In the order of Gait.
constexpr Stride strides[] = {{300, "walk", "walk_dark"}, {450, "run", "run_dark"}, {150, "walk_slow", "walk_slow"}};

struct Reaching {
    std::string_view sequence;
    Ms waitTime;
};

/// In the order of Reach.
constexpr Reaching reaches[] = {
    {"interact_down", 1100ms},   {"interact_up", 1100ms}, {"interact_down_half", 600ms},
    {"interact_up_half", 600ms}, {"look_down", 500ms},    {"watch_capsule_land", 7000ms},
};

// Reaching and sitting are drawn off-centre in their frames, so he is shifted to keep his feet in place.
constexpr double reachShift = 16;
constexpr Point idleShift{-15, -3};

constexpr Point halfClimbStep{66.5, 45.5};
constexpr Ms climbStepTime = 533ms;
constexpr Ms pauseAfterWalk = 100ms;
constexpr int secondsUntilIdle = 10;

}  // namespace

Hero::Hero(VeskEngine& game, Look look)
    : Group(game.engine.context), game_(game), isDark_(look == Look::Dark), showsCostume_(look != Look::Monochrome) {
    Sheet sheet = getSheet(standardSheet);
    // Only the image is swapped; the frame layout stays that of the standard sheet. This look gets
    // no boots, so its boot pointers stay null.
    if (look == Look::Monochrome) sheet.image = getSheet("P-Anim-Standard_B&W").image;
    body_ = {&add<Sprite>(context(), sheet, bodySequences()), &addCostume(Costume::Mustache),
             &addCostume(Costume::BowTie)};
    if (look != Look::Monochrome) {
        addBoots();
        setAnim(isDark_ ? "rest_dark" : "rest");
    }
    showCostume();
    idleTimer_ = every(1s, [this] { idleState(); });
}

Sprite& Hero::addCostume(Costume piece) {
    return hidden(add<Sprite>(context(), getSheet("P-Clothing"), costumeSequences(piece)));
}

void Hero::face(Facing side) {
    if (facing() != side) flip();
}

void Hero::move(double noseX, double floorY, Gait gait) {
    // Comes before the boot check, so that even a move that only gets him out of a boot drops the
    // old waits.
    cancelWaits();
    if (leaveBoot()) return;

    // Read before the cancels below, after which isMoving would be false.
    const bool wasWalking = isMoving();
    currTrans_.cancel();
    climbing_.cancel();
    if (isIdle_) rest();
    idleSecs = 0;

    const double ahead = forward(noseX - x);
    // With his centre at 500, a nose target of 560 is only 60 away, under the 101 of his half
    // width, so he stays. A short waitTime_ is still set, so that wait has something to finish.
    if (std::abs(ahead) < halfWidth) {
        if (wasWalking) rest();
        waitTime_ = pauseAfterWalk;
        return;
    }
    if (ahead < 0) flip();

    startGait(gait, wasWalking);
    // Worked out after the flip, since forward depends on his facing. From centre 500 to a nose at
    // 300 he turns left and his centre goes to 401: 99 units, or 330ms at walking speed.
    const Point target{noseX - forward(halfWidth), floorY};
    const Ms duration = 1000ms * std::hypot(target.x - x, target.y - y) / strides[static_cast<int>(gait)].speed;
    currTrans_ = when(to({.x = target.x, .y = target.y}, duration), [this] { rest(); });
    waitTime_ = duration + pauseAfterWalk;
}

double Hero::noseFor(double centreX) const {
    const double restingX = isIdle_ ? x - forward(idleShift.x) : x;
    if (restingX == centreX) return centreX + forward(halfWidth);
    // The nose goes half a width past the centre, so move finds it outside his body even for a
    // small step: from 590 to 600 the nose target is 701, which is 111 away.
    return centreX + (restingX < centreX ? halfWidth : -halfWidth);
}

void Hero::startGait(Gait gait, bool wasWalking) {
    const Stride& stride = strides[static_cast<int>(gait)];
    const char* sequence = isDark_ ? stride.darkSequence : stride.sequence;
    // Keeps the steps and their sound running without a restart when he is redirected at the same
    // gait.
    if (wasWalking && body_.figure->sequence() == sequence) return;
    setAnim(sequence);
    game_.audio.replace(sfxChannelOne, "audio/sfx/P-Footsteps-Hard.wav", {.loops = loopForever});
}

void Hero::flipOnArrival() {
    // Reads the time of the action already begun, so call it after that action; with none it flips
    // after no delay.
    waitTimerTwo_ = after(waitTime_.value_or(0ms), [this] { flip(); });
}

Wait Hero::slide(double noseX, Ms time) {
    if (isIdle_) rest();
    currTrans_.cancel();
    // Counts as moving, but sets no waitTime_, so callers should await the returned Wait rather
    // than wait().
    return currTrans_ = to({.x = noseX - forward(halfWidth)}, time);
}

bool Hero::isReaching() const {
    return std::ranges::count(reaches, body_.figure->sequence(), &Reaching::sequence) > 0;
}

void Hero::rest() {
    currTrans_.cancel();
    climbing_.cancel();
    // The shift is taken back before setAnim, because isReaching goes by the sequence still
    // showing.
    if (isIdle_) {
        moveTo({x - forward(idleShift.x), y - idleShift.y});
    } else if (isReaching()) {
        x -= forward(reachShift);
    }
    setAnim(isDark_ ? "rest_dark" : "rest");
    game_.audio.stop(sfxChannelOne);
    isIdle_ = false;
    idleSecs = 0;
    // A wait already running has its own copy of the time, so clearing this does not shorten it.
    waitTime_.reset();
}

void Hero::interact(Reach kind, const InteractOptions& options) {
    game_.disableTouch();
    // Without this, a second reach straight after the first would leave him 32 forward instead of
    // 16.
    if (isMoving() || isIdle_ || isReaching()) rest();
    x += forward(reachShift);
    const Reaching& reach = reaches[static_cast<int>(kind)];
    setAnim(reach.sequence, options.keepMustache);
    if (options.withSound) game_.audio.play(sfxChannelOne, "audio/sfx/P-Interact.wav");
    idleSecs = 0;
    waitTime_ = reach.waitTime;
}

void Hero::climb(int steps, Climb direction, double extraY) {
    if (isMoving() || isIdle_ || isReaching()) rest();
    idleSecs = 0;
    // A time set earlier is kept. If it runs out during the climb, runWait goes on to await
    // climbing_ as well.
    if (!waitTime_) waitTime_ = climbStepTime * steps;
    climbing_ = runClimb(steps, direction, extraY);
    when(climbing_, [this] { rest(); });
}

Script Hero::runClimb(int steps, Climb direction, double extraY) {
    const double rise = direction == Climb::Up ? -halfClimbStep.y : halfClimbStep.y;
    for (int step = 0; step < steps; ++step) {
        // The drawings jump about the middle of the step, so he is moved half before and half after.
        const Point half{forward(halfClimbStep.x), step == 0 ? rise + extraY : rise};
        moveTo(position() + half);
        setAnim(direction == Climb::Up ? "climb_up" : "climb_down");
        after(150ms, [this] { game_.audio.replace(sfxChannelOne, hopSound); });
        co_await body_.figure->play();
        moveTo(position() + half);
    }
}

void Hero::idle() {
    // Shifts him only when he is not yet sitting, so repeated calls do not move him further.
    if (!isIdle_) {
        if (isMoving() || isReaching()) rest();
        moveTo({x + forward(idleShift.x), y + idleShift.y});
    }
    isIdle_ = true;
    idleSecs = 0;
    waitTime_ = 1800ms;
    settleIntoIdle();
}

Script Hero::settleIntoIdle() {
    setAnim("idle");
    co_await body_.figure->play();
    setAnim("idle_blink");
}

void Hero::idleState() {
    // The count starts over at ten even if he may not sit, so the next try comes ten seconds
    // later. A hidden body, as when he rides a boot, also keeps him from sitting.
    if (++idleSecs != secondsUntilIdle) return;
    idleSecs = 0;
    const bool isOnHisFeet = body_.figure->isVisible;
    if (!isMoving() && !isIdle_ && !isDark_ && isOnHisFeet) idle();
}

void Hero::stopIdle() {
    // Ends only the automatic sitting down; idle can still be called directly.
    idleTimer_.cancel();
    idleSecs = 0;
}

void Hero::turn() {
    game_.disableTouch();
    setAnim("turn");
    waitTime_ = 400ms;
}

Wait Hero::wait() {
    if (!waitTime_) return {};
    waitTimer_.cancel();
    return waitTimer_ = runWait(*waitTime_);
}

Script Hero::runWait(Ms time) {
    co_await after(time);
    if (climbing_.isPending()) co_await climbing_;
    waitTime_.reset();
}

void Hero::cancelWaits() {
    waitTimer_.cancel();
    waitTimerTwo_.cancel();
}

void Hero::setAnim(std::string_view name, bool keepMustache) {
    body_.figure->setSequence(name);
    // The costume sequences are named as a prefix plus the body's sequence name, so a new body
    // sequence passed here needs costume counterparts.
    if (!keepMustache) body_.mustache->setSequence(costumePrefix(Costume::Mustache).append(name));
    body_.bowTie->setSequence(costumePrefix(Costume::BowTie).append(name));
    playAnim();
}

void Hero::playAnim() {
    for (Sprite* sprite : body_.all()) sprite->play();
}

void Hero::pauseAnim() {
    for (Sprite* sprite : body_.all()) sprite->pause();
}

void Hero::setDark(bool dark) {
    isDark_ = dark;
    showCostume();
    // Comes after isDark_ is set, which decides the resting sequence.
    rest();
}

void Hero::mimic(const Hero& original) {
    const auto copy = [](const Outfit& from, const Outfit& to) {
        // Either hero may lack the moon boot, and then that outfit is skipped.
        if (from.figure == nullptr || to.figure == nullptr) return;
        for (std::size_t part = 0; part < from.all().size(); ++part) {
            const Sprite& source = *from.all()[part];
            Sprite& image = *to.all()[part];
            image.setSequence(source.sequence());
            // Set after the sequence, as the frame number counts within it.
            image.setFrame(source.frame());
            image.moveTo(source.position());
            image.isVisible = source.isVisible;
        }
    };
    face(original.facing());
    copy(original.body_, body_);
    copy(original.moonBoot_, moonBoot_);
}

void Hero::wear(Costume piece) {
    (piece == Costume::Mustache ? game_.gameState.pindrelMustache : game_.gameState.pindrelBowTie) = true;
    showCostume();
}

void Hero::takeOff(Costume piece) {
    (piece == Costume::Mustache ? game_.gameState.pindrelMustache : game_.gameState.pindrelBowTie) = false;
    showCostume();
}

void Hero::showCostume() {
    for (const Outfit& outfit : {body_, moonBoot_}) {
        if (outfit.figure == nullptr) continue;
        // Follows the figure's visibility, so call this after showing or hiding a body or boot.
        const bool isSeen = outfit.figure->isVisible && showsCostume_ && !isDark_;
        outfit.mustache->isVisible = isSeen && game_.gameState.pindrelMustache;
        outfit.bowTie->isVisible = isSeen && game_.gameState.pindrelBowTie;
    }
}

Script Hero::tryOnMustache() {
    constexpr double onTheFloor = 125;
    Sprite& mustache = *body_.mustache;
    mustache.isVisible = true;
    co_await game_.veskTimer(1000ms);
    mustache.to({.y = onTheFloor}, 100ms);
    co_await game_.veskTimer(820ms);
    // Cancels the forward shift that interact is about to give the whole group, so the fallen
    // mustache stays put on the floor. Being local to the group, the same sign serves both
    // facings.
    mustache.x -= reachShift;
    interact(Reach::Down, {.withSound = false, .keepMustache = true});
    co_await game_.veskTimer(1400ms);
    mustache.moveTo({});
    // Hides the mustache again unless the game state says it is worn.
    showCostume();
    rest();
}

}  // namespace pindrel
