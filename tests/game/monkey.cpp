/*
 * Plays a game with random input and throws when it gets stuck or an item is lost or doubled.
 * act() rolls for one move and gives it as a line of script to run(), which records and plays it.
 * check() is hooked to the frames and both counts the time played and looks for trouble. playFor()
 * acts until that time is up, then proves that the inventory still opens.
 */
#include "game/monkey.hpp"

#include "game/story.hpp"
#include "props/panel.hpp"
#include "quarnel/inventory.hpp"

namespace story {

using namespace pindrel;

namespace {

/// From the press of the remote to the menu, the ending takes two minutes.
constexpr Ms longestCutScene = 130s;

std::string text(Point point) {
    return " " + std::to_string(std::lround(point.x)) + " " + std::to_string(std::lround(point.y));
}

void findListeners(const Node& node, const Rect& stage, std::vector<Rect>& found) {
    // A hidden node counts if it is hit-testable, but the search never goes into the children of a
    // hidden one.
    if (node.onTouch && (node.isVisible || node.isHitTestable) && node.contentBounds().meets(stage)) {
        found.push_back(node.contentBounds());
    }
    if (!node.isVisible) return;
    for (const auto& child : node.children()) findListeners(*child, stage, found);
}

bool showsPanel(const Node& node) {
    // A panel under a hidden parent isn't on the screen, so the search stops here.
    if (!node.isVisible) return false;
    if (dynamic_cast<const Panel*>(&node) != nullptr) return true;
    return std::ranges::any_of(node.children(), [](const auto& child) { return showsPanel(*child); });
}

}  // namespace

Monkey::Monkey(unsigned seed, const support::Machine& machine, const std::string& save)
    : dice_(seed), playing_(machine) {
    run("file save " + save);
    run("continue");
    // Set only now, so the time taken to load the save is neither counted nor checked.
    playing_.session.afterFrame = [this] { check(); };
}

void Monkey::playFor(Ms span) {
    while (played_ < span) act();
    proveInventoryOpens();
}

void Monkey::run(const std::string& line) {
    // Recorded before it is played, so the script ends with the very line that failed.
    script_ += line + '\n';
    playing_.play(line);
}

void Monkey::check() {
    const Game& game = playing_.game();
    played_ += frameTime;
    // An alert counts as control, since the player can answer it. One frame with either sets the
    // count back to zero.
    touchOffFor_ = game.playerControl() || game.engine.alerts.current() != nullptr ? 0ms : touchOffFor_ + frameTime;
    if (touchOffFor_ > longestCutScene) throw std::runtime_error("touch stays off");
    // Drops in the room would be refused, and hover cursors hidden, until the room is left.
    if (const Scene* room = game.engine.director.scene(); game.panelShown && room != nullptr && !showsPanel(*room)) {
        throw std::runtime_error("a panel counts as shown with none on the screen");
    }
    if (const std::string item = misplacedItem(game.gameState); !item.empty()) {
        throw std::runtime_error("lost or doubled: " + item);
    }
}

void Monkey::act() {
    const Game& game = playing_.game();
    // The limits below are thousandths: a roll under 200, one in five, taps something that
    // listens.
    const int roll = between(0, 999);
    if (game.engine.hasExited()) {
        run("relaunch");
    } else if (game.engine.alerts.current() != nullptr && roll < 300) {
        // With an alert up, three rolls in ten answer it, mostly with button 1. The others go on
        // to the moves below, as if the alert weren't there.
        run(roll < 20 ? "alert 2" : "alert 1");
    } else if (roll < 200) {
        run("tap" + text(onSomething()));
    } else if (roll < 280) {
        run("tap" + text(anywhere()));
    } else if (roll < 400) {
        const Point from = onSomething();
        const double reach = between(-400, 400);
        // An even roll drags sideways, an odd one up or down.
        run("drag" + text(from) + text(from + (roll % 2 == 0 ? Point{reach, 0} : Point{0, reach})) + " " +
            std::to_string(between(1, 30)));
    } else if (roll < 500) {
        dragItem();
    } else if (roll < 540) {
        run(swipe());
    } else if (roll < 600) {
        run("key tab");
    } else if (roll < 660) {
        // A finger that stays down while other things happen.
        run((roll < 620 ? "press" : roll < 640 ? "move" : "release") + text(onSomething()));
    } else if (roll < 665) {
        run("circle" + text(onSomething()) + " 60 " + std::to_string(between(-1, 1) * 1300) + " 610");
    } else if (roll < 670) {
        run("key escape");
    } else if (roll < 675) {
        run("event suspend");
        run("event resume");
    } else if (roll < 680) {
        tryToRestart();
    } else if (roll < 685) {
        proveInventoryOpens();
    } else {
        run("wait " + std::to_string(between(1, roll < 850 ? 300 : 3000)));
    }
}

int Monkey::between(int least, int most) {
    // Both ends are included: between(0, 999) has 1000 outcomes. most must not be least - 1, which
    // would divide by zero. The plain remainder gives the same number with any standard library,
    // which std::uniform_int_distribution doesn't promise.
    return least + static_cast<int>(dice_() % static_cast<unsigned>(most - least + 1));
}

Point Monkey::anywhere() {
    const Game& game = playing_.game();
    // Reaches 20 units past each edge, so some touches miss the stage.
    const double x = between(-20, static_cast<int>(game.stageWidth) + 20);
    return {x, static_cast<double>(between(-20, static_cast<int>(game.stageHeight) + 20))};
}

Point Monkey::onSomething() {
    const Game& game = playing_.game();
    const Rect stage{0, 0, game.stageWidth, game.stageHeight};
    const Director& director = game.engine.director;
    std::vector<Rect> targets;
    // An overlay hides the scene from the search, so only the uppermost of the two is touched.
    if (const Scene* top = director.overlay() != nullptr ? director.overlay() : director.scene()) {
        findListeners(*top, stage, targets);
    }
    if (targets.empty()) return anywhere();
    const Rect& target = targets[between(0, static_cast<int>(targets.size()) - 1)];
    const auto within = [this](double from, double to, double limit) {
        // Cuts the target to the stage, then goes 20 to 80 percent of the way across. One from
        // -100 to 100 is cut to 0 to 100 and gives 20 to 80. The search took only targets that
        // meet the stage, so a part is left to aim at.
        return std::lerp(std::max(from, 0.0), std::min(to, limit), between(20, 80) / 100.0);
    };
    const double x = within(target.x, target.right(), stage.width);
    return {x, within(target.y, target.bottom(), stage.height)};
}

void Monkey::dragItem() {
    const Game& game = playing_.game();
    const auto* inventory = dynamic_cast<const Inventory*>(game.engine.director.overlay());
    // An empty inventory has to be ruled out before anyIcon() rolls, as between(0, -1) would
    // divide by zero.
    if (inventory == nullptr || game.veskInventory.empty() || !game.player) return;
    const auto anyIcon = [&] {
        const Item item = game.veskInventory[between(0, static_cast<int>(game.veskInventory.size()) - 1)];
        const ItemRow* row = inventory->rowOf(item);
        return row != nullptr ? row->icon.localToStage({}) : anywhere();
    };
    const DropZones& zones = game.itemDropZones;
    std::vector<Point> targets{game.player->localToStage({}), anyIcon()};
    for (const DropZone* zone : {&zones.vedazozero, &zones.panelTopLatch, &zones.panelBottomLatch}) {
        // Only the drop zones that exist at the moment become targets, beside the hero and an
        // icon, which may be the dragged one itself.
        if (zone->area) targets.push_back(zone->area->localToStage({}));
    }
    const Point from = anyIcon();
    run("drag" + text(from) + text(targets[between(0, static_cast<int>(targets.size()) - 1)]) + " 2");
}

std::string Monkey::swipe() {
    const Point from{900, anywhere().y};
    return "drag" + text(from) + text(from - Point{120, 0}) + " 2";
}

void Monkey::tryToRestart() {
    run(swipe());
    for (const char* line : {"wait 200", "tap 924|959 731|539", "wait 400", "tap 924|959 497|360", "wait 400"}) {
        run(line);
    }
}

/// As a player who has had enough would: let go, say no, close what is up, and wait.
void Monkey::proveInventoryOpens() {
    constexpr int mostTries = 200;
    const Game& game = playing_.game();
    if (game.engine.hasExited()) return;
    // Lifts a finger that an earlier "press" may have left down, above the stage where it hits
    // nothing.
    run("release 512 -100");
    // Each try waits a second, so 200 tries outlast the longest cut scene of 130 seconds.
    for (int tries = 0; tries < mostTries; ++tries) {
        if (game.engine.alerts.current() != nullptr) run("alert 1");
        run("wait 1000");
        // Outside a room there is nothing to prove. In one, the inventory must be open and the
        // player in control.
        if (!isRoom(game.currentScene()) || (game.inventoryOpen && game.playerControl())) return;
        if (game.currentOverlay() != SceneId::None || game.panelShown) {
            run("tap 974 50");
        } else {
            run(game.deviceInfo.hasCursor ? "key tab" : swipe());
        }
    }
    throw std::runtime_error("the inventory does not open any more");
}

}  // namespace story
