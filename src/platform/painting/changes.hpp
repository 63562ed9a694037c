#pragma once

#include <optional>
#include <vector>

#include "engine/ports/draw_list.hpp"

namespace platform {

/// Areas of the stage outside which the two lists give the same picture. None of them overlaps another. Nothing if a
/// mask has changed, which may show anywhere.
[[nodiscard]] std::optional<std::vector<engine::Rect>> changedAreas(const engine::DrawList& before,
                                                                    const engine::DrawList& after);

}  // namespace platform
