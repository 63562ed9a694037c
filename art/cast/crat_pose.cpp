/*
 * Blends two poses by handing `mixMembers` the list of members to mix.
 */
#include "cast/crat_pose.hpp"

#include "kit/sheets/puppetry.hpp"

namespace art {

CratArm mix(const CratArm& from, const CratArm& to, double amount) {
    return mixMembers(from, to, amount, &CratArm::elbow, &CratArm::paw);
}

CratPose mix(const CratPose& from, const CratPose& to, double amount) {
    using C = CratPose;
    // A member added to `CratPose` has to join this list, or the blend is never told of it.
    return mixMembers(from, to, amount, &C::hips, &C::lean, &C::breath, &C::squash, &C::crane, &C::tilt, &C::look,
                      &C::lids, &C::gaze, &C::brow, &C::smile, &C::sniff, &C::ears, &C::nearArm, &C::farArm,
                      &C::nearFoot, &C::farFoot, &C::tail);
}

}  // namespace art
