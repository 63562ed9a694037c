#include <gtest/gtest.h>

#include <vector>

#include "cast/pindrel_riding.hpp"

// The boot is drawn larger while the hero is in it, to hold him. Where he jumps in or out, the drawing on either side
// of that moment has to show the boot at the same size, or it visibly swells or shrinks in one frame.

namespace art::pindrel {
namespace {

struct Sequence {
    const char* name;
    std::vector<Ride> rides;
};

TEST(BootSize, CarriesOverAsHeGetsInOrOut) {
    const std::vector<Sequence> sequences{{"mounting", mounting()},
                                          {"dismounting", dismounting()},
                                          {"quick dismount", quickDismount()},
                                          {"touching down", touchingDown()}};
    for (const auto& [name, rides] : sequences) {
        int changes = 0;
        for (size_t drawing = 1; drawing < rides.size(); ++drawing) {
            const Ride& before = rides[drawing - 1];
            const Ride& after = rides[drawing];
            if (before.pose.inBoot == after.pose.inBoot) continue;
            ++changes;
            EXPECT_NEAR(drawnBoot(before).scale, drawnBoot(after).scale, .01)
                << name << ", drawings " << drawing << " and " << drawing + 1;
        }
        EXPECT_EQ(changes, 1) << name;
    }
}

}  // namespace
}  // namespace art::pindrel
