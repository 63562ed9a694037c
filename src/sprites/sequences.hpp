#pragma once

#include "quarnel/engine_names.hpp"

namespace pindrel {

/// The files of the sprite sheet with this stem, such as "Capsule-Anim".
Sheet getSheet(std::string_view stem);

/// Spells out a list of frames. "3" is one frame, "1-8" a run (upwards or downwards), and "x2" after either shows each
/// of its frames twice: "78-80x2 85x3" is 78 78 79 79 80 80 85 85 85.
std::vector<int> frameRuns(std::string_view runs);

struct SequenceOptions {
    std::optional<Ms> time;
    std::string_view sheet;  ///< The stem of another sheet than the sprite's own.
};

Sequence once(std::string name, std::string_view runs, const SequenceOptions& options = {});
Sequence looping(std::string name, std::string_view runs, const SequenceOptions& options = {});

}  // namespace pindrel
