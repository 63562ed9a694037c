/*
 * Reads a sprite sheet's JSON into a table, and finds frames by number or by name, both counted
 * from 1.
 */
#include "engine/display/frame_table.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {

// The try around the whole body turns a syntax error, a missing key or a value of the wrong type
// into an empty result, as the library throws for each.
std::optional<FrameTable> FrameTable::parse(std::string_view json) try {
    const auto sheet = nlohmann::json::parse(json);
    FrameTable table{{sheet.at("sheetContentWidth"), sheet.at("sheetContentHeight")}, {}};
    for (const auto& frame : sheet.at("frames")) {
        table.frames.push_back({frame.at("name"),
                                {frame.at("x"), frame.at("y"), frame.at("width"), frame.at("height")},
                                {frame.at("sourceX"), frame.at("sourceY")},
                                {frame.at("sourceWidth"), frame.at("sourceHeight")}});
    }
    // Sprites divide by this size to get fractions of the picture, so zero is refused here.
    if (table.sheetContentSize.width <= 0 || table.sheetContentSize.height <= 0) return std::nullopt;
    return table;
} catch (const nlohmann::json::exception&) {
    return std::nullopt;
}

const FrameTable::Frame* FrameTable::find(int number) const {
    // With 3 frames, number 3 gives frames[2], while 0 and 4 give null.
    return number >= 1 && number <= std::ssize(frames) ? &frames[number - 1] : nullptr;
}

std::optional<int> FrameTable::getFrameIndex(std::string_view name) const {
    const auto found = std::ranges::find(frames, name, &Frame::name);
    if (found == frames.end()) return std::nullopt;
    return static_cast<int>(found - frames.begin()) + 1;
}

}  // namespace engine
