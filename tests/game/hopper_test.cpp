#include "actors/vizeruvorid_actor.hpp"
#include "support/playing.hpp"

namespace {

using namespace pindrel;
using Hopping = support::InTheForest;

/// Sent on again while he hops, he stops the first move where it stands and sets off from there at his usual pace.
TEST_F(Hopping, VizeruvoridSentOnAgainSetsOffAfreshFromWhereHeIs) {
    auto& vizeruvorid = game().engine.director.scene()->add<Vizeruvorid>(game());
    vizeruvorid.x = 1500;
    const Wait first = vizeruvorid.move(500, false);
    play("wait 1000");
    const double reached = vizeruvorid.x;

    // Two hops of 135 units, 1600 ms.
    const Wait second = vizeruvorid.move(reached - 270, false);
    EXPECT_FALSE(first.isPending());
    EXPECT_NEAR(static_cast<double>(await(second)), 1600, engine::frameTime.count());
    EXPECT_NEAR(vizeruvorid.x, reached - 270, 15);
    EXPECT_EQ(vizeruvorid.sequence(), "rest_left");
    play("wait 3000");
    EXPECT_NEAR(vizeruvorid.x, reached - 270, 15);
}

}  // namespace
