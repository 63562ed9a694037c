#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.hpp"

namespace engine {

/// Says where each drawing lies in a sprite sheet's image. Frames are numbered from 1.
struct FrameTable {
    struct Frame {
        std::string name;
        Rect trimmed;     ///< The drawing within the image, without its transparent margin.
        Point offset;     ///< Where the drawing lies within the untrimmed frame.
        Size sourceSize;  ///< The untrimmed frame.
    };

    Size sheetContentSize;
    std::vector<Frame> frames;

    /// Nothing if the text is not a frame table.
    static std::optional<FrameTable> parse(std::string_view json);

    [[nodiscard]] const Frame* find(int number) const;
    [[nodiscard]] std::optional<int> getFrameIndex(std::string_view name) const;
};

}  // namespace engine
