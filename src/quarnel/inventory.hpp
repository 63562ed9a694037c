#pragma once

#include "quarnel/settings_menu.hpp"

namespace pindrel {

/// How faint an item is drawn while it is worn, ridden or dragged away.
inline constexpr double dimmedAlpha = 0.65;

/// One line of the inventory: an icon above its label.
class ItemRow : public Group {
public:
    ItemRow(VeskEngine& game, Item shown, int index, double centreX);

    const Item item;
    const Point home;  ///< Where its icon belongs.
    Image& icon;
    Text& label;
};

/// The overlay that lists what the hero carries, in a panel that slides in from the right, with the settings below it.
/// It knows nothing of what the items do: that is up to its Handlers.
class Inventory : public Scene {
public:
    class Handlers {
    public:
        virtual ~Handlers() = default;

        /// Whether the item is being worn or ridden.
        [[nodiscard]] virtual bool isInUse(Item item) const = 0;
        virtual void attach(ItemRow& row) = 0;
    };
    using HandlersMaker = std::function<std::unique_ptr<Handlers>(Inventory&)>;

    Inventory(VeskEngine& game, const HandlersMaker& makeHandlers, const SceneParams& params);

    /// True while the panel slides; its items then take no touches.
    [[nodiscard]] bool viewOnly() const { return slide_.isPending(); }
    [[nodiscard]] ItemRow* rowOf(Item item) const;
    /// Raises a row above the rest of the panel, for dragging.
    void lift(ItemRow& row) { root_.insert(row); }
    void putBack(ItemRow& row) { panel_.insert(row); }

    /// Slides out and closes.
    Script hide();
    /// Slides out but stays up, swallowing touches, until it is replaced or dismissed.
    Script tempHide();

private:
    void didShow() override;
    void didHide() override { game_.inventoryOpen = false; }

    void addRows();
    void addSettingsIcon();
    [[nodiscard]] bool isAtRest() const { return game_.inventoryOpen && !viewOnly(); }
    Wait slideTo(double target, Ms time, Ease ease = Ease::Linear);
    Script show(std::optional<TouchLock> lock);
    Script showArrival(ItemRow& row);
    void dragPanel(const Touch& touch);
    Script toggleSettings(Image& icon);
    Script showControls();

    VeskEngine& game_;
    SceneParams params_;
    SideStrip strip_{game_};
    Group& root_ = addGroup({strip_.width, 0});
    Rectangle& cover_;
    Group& panel_ = root_.addGroup();
    Rectangle& background_;
    SettingsMenu& settings_;
    std::vector<ItemRow*> rows_;
    std::unique_ptr<Handlers> handlers_;
    Wait slide_;
};

}  // namespace pindrel
