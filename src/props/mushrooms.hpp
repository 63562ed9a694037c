#pragma once

#include "props/pull_prop.hpp"

namespace pindrel {

/// The big mushroom of 1902, which pops open when it is pulled up far enough.
class Mushroom : public PullProp {
public:
    explicit Mushroom(VeskEngine& game);

    void showOpen() { play("rest_open"); }
    void popOpen() { play("pop_open"); }
    void releaseSpores();

private:
    std::array<Image*, 2> spores_{};
};

/// One of the two that grow from its spores. Hidden until then.
class BabyMushroom : public SheetSprite {
public:
    enum class Which { One, Two };

    BabyMushroom(VeskEngine& game, Which which);

    void showGrown();
    void sprout();
};

}  // namespace pindrel
