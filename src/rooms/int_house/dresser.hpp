#pragma once

#include "actors/game.hpp"
#include "props/globe.hpp"

namespace pindrel {

/// The house's first puzzle. The dresser's drawers pull out to make a stair; a spin of the globe on top slides the
/// whole dresser aside; behind it is the way down to the dog cave.
class Dresser : public Group {
public:
    /// The passage's shadow goes to the front of `room` while it is open.
    Dresser(Game& game, Group& room);

    /// Walks the hero to the foot of the drawers.
    Script approach();
    Script climbDown();
    void showSlidAside();
    /// For the ending, whatever the room remembers.
    void showDrawersShut();

private:
    struct Drawer {
        Image* image;
        int* position;
    };

    [[nodiscard]] double offset() const { return body_.x; }
    [[nodiscard]] bool atTop() const { return steps_ == RoomState::IntHouse::drawerSteps; }
    void addDrawer(const char* name, double top, int& position);
    void layShadow(bool isOpen);

    void dragDrawer(Drawer drawer, double distance);
    Script slide(Drawer drawer, int direction);
    Script rattle(Drawer drawer);
    Script climbUp();
    void touchGlobe(Globe& globe, const Touch& touch);
    Script togglePassage();
    Script goThroughPassage();

    Game& game_;
    Hero& hero_ = *game_.player;
    RoomState::IntHouse& house_ = game_.roomState.intHouse;
    Group& room_;
    Image& shadow_;
    Group& body_ = addGroup();
    std::vector<Image*> drawers_;
    int steps_ = 0;  ///< How far up he is.
};

}  // namespace pindrel
