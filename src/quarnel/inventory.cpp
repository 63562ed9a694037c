/*
 * Builds and runs the sliding inventory panel. The constructor lays out one row per carried item
 * and the settings menu one display height below them, out of view. root_ moves sideways to open
 * and close the overlay, while panel_ inside it moves up and down between items and settings.
 * Every sideways slide started by a script goes through slideTo(), whose pending Wait makes
 * isAtRest() false and so blocks taps, drags and the Tab key until it ends.
 */
#include "quarnel/inventory.hpp"

#include <algorithm>

#include "quarnel/touch_pause.hpp"

namespace pindrel {

namespace {

struct RowLayout {
    double top, pitch, gap, iconSize, fontSize;
};

RowLayout rowLayout(const VeskEngine& game) {
    return game.deviceInfo.byShape(RowLayout{.top = 30, .pitch = 112, .gap = 10, .iconSize = 64, .fontSize = 18},
                                   RowLayout{.top = 15, .pitch = 85, .gap = 6, .iconSize = 50, .fontSize = 12});
}

// With the first layout, row 1 has its centre at 30 + 1 * 112 + 64 / 2 = 174.
Point iconCentre(const RowLayout& layout, int index, double centreX) {
    return {centreX, layout.top + index * layout.pitch + layout.iconSize / 2};
}

// The offset runs from the icon's centre to the label's. In the first layout it is (64 + 18) / 2 +
// 10 = 51: half the icon, the gap, then half the text height. It reads row.item and row.home, so
// ItemRow must declare both before label.
Text& addLabel(ItemRow& row, const VeskEngine& game) {
    const RowLayout layout = rowLayout(game);
    const Point offset{game.deviceInfo.byShape(0.0, 1.0), (layout.iconSize + layout.fontSize) / 2 + layout.gap};
    return row.addText({std::string(itemLabel(row.item)), mediumFont, layout.fontSize}, row.home + offset,
                       Colour::grey(0.392));
}

constexpr Ms slideTime = 100ms;
constexpr double closingDrag = 100;

}  // namespace

ItemRow::ItemRow(VeskEngine& game, Item shown, int index, double centreX)
    : Group(game.engine.context),
      item(shown),
      home(iconCentre(rowLayout(game), index, centreX)),
      icon(addImage(itemIcon(shown), home, {rowLayout(game).iconSize, rowLayout(game).iconSize})),
      label(addLabel(*this, game)) {
    game.hover(icon, {.showHoverWhenInventoryOpen = true});
}

// The handlers are made while rows_ is still empty and slide_ is not yet constructed. The maker
// may keep the reference it is given, but must not look for rows or call viewOnly() yet.
Inventory::Inventory(VeskEngine& game, const HandlersMaker& makeHandlers, const SceneParams& params)
    : Scene(game.engine.context),
      game_(game),
      params_(params),
      cover_(root_.addHotspot({0, 0, strip_.left, 2 * game.deviceInfo.displayHeight})),
      background_(
          panel_.addRect({strip_.left, 0, strip_.width, 2 * game.deviceInfo.displayHeight}, Colour::grey(1, 0.7))),
      settings_(panel_.add<SettingsMenu>(game, [this] { showControls(); })),
      handlers_(makeHandlers(*this)) {
    // The cover and background are two display heights tall because the panel moves up by this
    // distance to show the settings; a shorter background would run out there.
    settings_.y = game.deviceInfo.displayHeight;
    addRows();
    addSettingsIcon();

    const auto atRest = [this] { return isAtRest(); };
    const auto close = [this] { hide(); };
    const auto drag = [this](const Touch& touch) { dragPanel(touch); };
    game.onTap(cover_, close, atRest);
    game.onDrag(background_, drag, atRest);
    if (!game.deviceInfo.hasCursor) return;
    game.engine.keys.connect(*this, [this](const KeyEvent& key) {
        if (key.releases(Key::Tab) && game_.playerControl() && isAtRest()) hide();
    });
}

// Rows follow the order in which the items are held. An item in use is dimmed before its handlers
// are attached.
void Inventory::addRows() {
    for (int index = 0; const Item item : game_.veskInventory) {
        auto& row = panel_.add<ItemRow>(game_, item, index++, strip_.settingsIcon.x);
        if (handlers_->isInUse(item)) row.icon.alpha = row.label.alpha = dimmedAlpha;
        handlers_->attach(row);
        rows_.push_back(&row);
    }
}

void Inventory::addSettingsIcon() {
    // The icon and its hotspot belong to root_, not panel_, so they stay in place while the panel
    // moves between items and settings.
    Circle& circle = root_.addHotspot(strip_.settingsIcon, strip_.touchRadius);
    Image& icon = root_.addImage("images/UI/settings/Icon_Settings" + game_.deviceInfo.shapeTag() + ".png",
                                 strip_.settingsIcon, {strip_.iconSize, strip_.iconSize});
    const auto toggle = [this, &icon] { toggleSettings(icon); };
    game_.onTap(circle, toggle, [this] { return isAtRest(); });
    game_.hover(circle, {.showHoverWhenInventoryOpen = true});
}

ItemRow* Inventory::rowOf(Item item) const {
    const auto found = std::ranges::find(rows_, item, &ItemRow::item);
    return found != rows_.end() ? *found : nullptr;
}

// Neither script is awaited, so an arriving item's animation overlaps the slide. If the item has
// no row, the panel opens in the ordinary way.
void Inventory::didShow() {
    if (ItemRow* arrival = params_.arrivingItem ? rowOf(*params_.arrivingItem) : nullptr) {
        show(std::nullopt);
        showArrival(*arrival);
    } else {
        show(params_.askedUnder);
    }
}

Wait Inventory::slideTo(double target, Ms time, Ease ease) {
    // A slide still running would compete for root_.x, so it is cancelled before the new one is
    // stored.
    slide_.cancel();
    return slide_ = root_.to({.x = target}, time, ease);
}

Script Inventory::show(std::optional<TouchLock> lock) {
    co_await slideTo(0, slideTime, Ease::OutExpo);
    // Set only after the slide, since isAtRest() needs it; the lock passed in is released last.
    game_.inventoryOpen = true;
    if (lock) game_.allowTouch(*lock);
}

Script Inventory::showArrival(ItemRow& row) {
    const TouchPause pause(game_);
    row.icon.alpha = row.label.alpha = 0;
    row.icon.setScale(0.1);
    row.icon.to({.alpha = 1, .scale = 1}, 250ms, Ease::Linear, 100ms);
    row.label.to({.alpha = 1}, 500ms, Ease::Linear, 550ms);
    // Outlasts the label's fade, which ends at 550 + 500 = 1050 ms, so that the touch pause covers
    // the whole animation.
    co_await game_.veskTimer(1100ms);
}

Script Inventory::hide() {
    const TouchPause pause(game_);
    co_await slideTo(strip_.width, slideTime);
    game_.hideOverlay();
    game_.saveSettings();
}

// Unlike hide(), this leaves the overlay in place and saves nothing. It clears inventoryOpen
// itself, as didHide() has not run.
Script Inventory::tempHide() {
    settings_.setIsTransitioning(true);
    co_await slideTo(strip_.width, slideTime);
    game_.inventoryOpen = false;
}

// The panel follows a pull to the right only. On release, a pull of 101 closes it, while one of
// exactly 100 slides back.
void Inventory::dragPanel(const Touch& touch) {
    const double pulled = touch.travel().x;
    if (touch.moved() && pulled >= 0) root_.x = pulled;
    if (!touch.ended()) return;
    if (pulled > closingDrag) {
        hide();
    } else {
        slideTo(0, 50ms);
    }
}

Script Inventory::toggleSettings(Image& icon) {
    const bool opening = !settings_.getIsVisible();
    const TouchPause pause(game_);
    icon.to({.rotation = opening ? SideStrip::openIconAngle : 0}, SideStrip::slideTime, Ease::InOutQuad);
    // settings_.y is the menu's distance below the items, so moving the panel up by it brings the
    // menu to the top. The menu is told of the change only once the panel has arrived.
    co_await panel_.to({.y = opening ? -settings_.y : 0}, SideStrip::slideTime, Ease::InOutQuad);
    settings_.setIsVisible(opening);
}

Script Inventory::showControls() {
    co_await tempHide();
    game_.showOverlay(SceneId::InfoCard);
}

}  // namespace pindrel
