#pragma once

#include "actors/pindrel_sequences.hpp"
#include "sprites/sheet_sprite.hpp"

namespace pindrel {

inline constexpr const char* hopSound = "audio/sfx/F-Hop.wav";

enum class Facing { Left, Right };
enum class Gait { Walk, Run, Slow };
enum class Reach { Down, Up, DownHalf, UpHalf, LookDown, WatchCapsuleLand };
enum class Climb { Up, Down };
enum class Look { Light, Dark, Monochrome };

struct InteractOptions {
    bool withSound = true;
    bool keepMustache = false;  ///< The mustache stays where it is, instead of following the head.
};

/// Pindrel. His position is the centre of his body, but rooms place and steer him by his nose. Each timed action
/// records how long it lasts in `waitTime`, which is what `wait` then waits for.
class Hero : public Group {
public:
    Hero(VeskEngine& game, Look look);

    static constexpr const char* standardSheet = "P-Anim-Standard";
    static constexpr double stdWidth = 202;
    static constexpr double halfWidth = stdWidth / 2;

    // Where the room has put him, as far as the boots and the inventory's items care.
    bool atChain = false;
    bool atDresser = false;
    bool onDresser = false;
    bool atGiantCrat = false;
    bool onMeteor = false;
    bool atPanel = false;
    bool atCraterTop = false;
    bool onLedgeOne = false;

    /// Seconds since he last did something. At ten he sits down.
    int idleSecs = 0;

    [[nodiscard]] Facing facing() const { return xScale < 0 ? Facing::Left : Facing::Right; }
    /// The x of his nose.
    [[nodiscard]] double getX() const { return x + forward(halfWidth); }
    [[nodiscard]] bool isMoving() const { return currTrans_.isPending() || climbing_.isPending(); }
    [[nodiscard]] bool isIdle() const { return isIdle_; }
    [[nodiscard]] bool isDark() const { return isDark_; }
    [[nodiscard]] bool inMoonBoot() const { return inMoonBoot_; }
    [[nodiscard]] bool inParaboot() const { return inParaboot_; }
    [[nodiscard]] std::optional<Ms> waitTime() const { return waitTime_; }

    /// Puts his nose there, facing as he does.
    void place(double noseX, double floorY) { moveTo({noseX - forward(halfWidth), floorY}); }
    void flip() { xScale = -xScale; }
    void face(Facing side);

    /// Walks until his nose is at `noseX`, turning first if that is behind him; a spot within his body starts no walk.
    /// In a boot he only gets out of it. Drops what was waiting for him.
    void move(double noseX, double floorY, Gait gait = Gait::Walk);
    /// Walks until his centre is at `centreX`, from whichever side, so that once he has turned he is on one exact spot.
    void moveOver(double centreX, double floorY, Gait gait = Gait::Walk) { move(noseFor(centreX), floorY, gait); }
    /// Where his nose ends when he walks his centre to `centreX`.
    [[nodiscard]] double noseFor(double centreX) const;
    /// Has him turn round at the end of the present action, just before what waits for it goes on.
    void flipOnArrival();
    /// Carries him to `noseX` without a step, as moving furniture does.
    Wait slide(double noseX, Ms time);
    /// Stops whatever he is doing, and clears `waitTime`. What already waits for him still goes on.
    void rest();
    /// Reaches for something. Disables touch, and leaves it so.
    void interact(Reach kind, const InteractOptions& options = {});
    /// Each step takes him 133 forward and 91 up or down; `extraY` is added to both halves of the first.
    void climb(int steps, Climb direction, double extraY = 0);
    void idle();
    void stopIdle();
    /// Plays his turning animation. Disables touch, and leaves it so.
    void turn();

    /// Done when the present action is over. Takes the place of an earlier wait, and is dropped by the next `move`, or
    /// at once if there is no action.
    Wait wait();
    /// Drops what is waiting for him, and the turn that went with it.
    void cancelWaits();

    void setAnim(std::string_view name, bool keepMustache = false);
    void playAnim();
    void pauseAnim();
    void setDark(bool dark);
    /// Takes on another's pose and dress, as a mirror does. The position is left alone.
    void mimic(const Hero& original);

    void wear(Costume piece);
    void takeOff(Costume piece);
    /// The mustache without its gum: it stays on for a second, drops, and he picks it up. It never counts as worn.
    Script tryOnMustache();

    // Each of these disables touch until its animation is over.
    Script enterMoonBoot();
    Script exitMoonBoot();
    Script enterParaboot();
    /// A quiet exit makes no sound and leaves touch disabled.
    Script exitParaboot(bool quietly = false);
    /// Gets out of the boot that he is in, and says whether there was one.
    bool leaveBoot();

private:
    /// A figure with the two costume pieces that hang on it.
    struct Outfit {
        Sprite* figure = nullptr;
        Sprite* mustache = nullptr;
        Sprite* bowTie = nullptr;

        [[nodiscard]] std::array<Sprite*, 3> all() const { return {figure, mustache, bowTie}; }
    };

    [[nodiscard]] double forward(double distance) const { return facing() == Facing::Left ? -distance : distance; }
    [[nodiscard]] bool isReaching() const;
    Sprite& addCostume(Costume piece);
    void addBoots();
    void showCostume();
    void idleState();
    void startGait(Gait gait, bool wasWalking);
    Script runWait(Ms time);
    Script runClimb(int steps, Climb direction, double extraY);
    Script settleIntoIdle();

    Wait playInMoonBoot(std::string_view name, std::string_view costumeName, Point offset);
    void turnFromEdge();
    void turnFromCraterRim();
    void landFromBoot(Sprite& boot);

    VeskEngine& game_;
    Outfit body_;
    Outfit moonBoot_;  ///< Empty once the boot has become the paraboot.
    SheetSprite* parabootSprite_ = nullptr;

    bool isIdle_ = false;
    bool isDark_ = false;
    bool showsCostume_ = true;
    bool inMoonBoot_ = false;
    bool inParaboot_ = false;
    std::optional<Ms> waitTime_;
    Wait waitTimer_;
    Wait waitTimerTwo_;
    Wait currTrans_;
    Wait climbing_;
    Wait idleTimer_;
};

}  // namespace pindrel
