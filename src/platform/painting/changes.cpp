/*
 * Finds the parts of the stage that differ between two draw lists. changedAreas skips the commands
 * both lists share at their start and end, then hands the upright box around each quad left over
 * to addArea, which merges boxes that overlap.
 */
#include "platform/painting/changes.hpp"

#include <algorithm>
#include <span>

#include "platform/painting/mesh.hpp"

namespace platform {

namespace {

using engine::Rect;

// A union may reach areas that neither of its parts touched, so the search starts over after each
// merge.
void addArea(std::vector<Rect>& areas, Rect area) {
    const auto touchesIt = [&area](const Rect& other) { return overlap(other, area); };
    for (auto other = std::ranges::find_if(areas, touchesIt); other != areas.end();
         other = std::ranges::find_if(areas, touchesIt)) {
        area = area.united(*other);
        areas.erase(other);
    }
    areas.push_back(area);
}

}  // namespace

std::optional<std::vector<Rect>> changedAreas(const engine::DrawList& before, const engine::DrawList& after) {
    std::vector<Rect> areas;
    // A quad that moved must be repainted where it was and where it is, hence both directions.
    // From A B C to A X B C the first pass finds nothing and the second finds X.
    for (const auto& [these, those] : {std::pair(std::span(before), std::span(after)), {after, before}}) {
        const auto sameStart = std::ranges::mismatch(these, those).in1 - these.begin();
        const auto rest = these.subspan(sameStart);
        const auto otherRest = those.subspan(sameStart);
        const auto sameEnd = std::mismatch(rest.rbegin(), rest.rend(), otherRest.rbegin(), otherRest.rend()).first;
        for (std::ptrdiff_t index = 0; index < rest.rend() - sameEnd; ++index) {
            // In lists of equal length, commands that stayed in place between two changed ones are
            // left out too.
            if (rest.size() == otherRest.size() && rest[index] == otherRest[index]) continue;
            const auto* quad = std::get_if<engine::Quad>(&rest[index]);
            if (quad == nullptr) return std::nullopt;
            addArea(areas, quad->transform.around(quad->rect));
        }
    }
    return areas;
}

}  // namespace platform
