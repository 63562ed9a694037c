#pragma once

#include "actors/pindrel_one_shots.hpp"
#include "actors/vizeruvorid_one_shots.hpp"
#include "props/remotes.hpp"
#include "props/time_flash.hpp"
#include "props/vedazozero.hpp"
#include "rooms/room.hpp"

namespace pindrel {

/// Inside the party tree: a lecture hall above a cellar. In the cellar the Vedazozero waits on a pedestal for its
/// unveiling, and whoever climbs up beside it rises with it.
class IntPartyTree : public Room {
public:
    explicit IntPartyTree(Game& shared);

private:
    void enter(SceneId from) override;
    void startAudio() override;

    void addCellar();
    void addPedestal();
    void addHall();
    void startMusic();

    Script watchPresentation();
    Image& addSlide(const char* name);
    Script climbPedestal();
    Script rise();
    Script spoilTheUnveiling(PindrelLookDown& gatecrasher);

    Group& pedestal_ = ground.addGroup();
    Ref<Image> threads_;
    Ref<Vedazozero> machine_;
    Ref<Group> throughTheHole_;  ///< The pedestal's place in the order once it is up in the hall.
    Ref<VizeruvoridPresTake> vizeruvorid_;
    Ref<Remote> remote_;
    Ref<TimeFlash> flash_;
    Ref<Group> lecture_;  ///< The hall as it is first seen, which covers it as it is for the unveiling.
};

}  // namespace pindrel
