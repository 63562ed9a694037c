#include "kit/sheets/packing.hpp"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <utility>

namespace art {

namespace {

/// The packer lays rows, tallest first. With `sideways` it is made to lay columns, widest first.
bool tryPacking(std::vector<Rect>& rects, int width, int height, int gap, int heuristic, bool sideways) {
    std::vector<stbrp_rect> boxes;
    for (const Rect rect : rects) {
        stbrp_rect& padded = boxes.emplace_back();
        padded.w = static_cast<int>(sideways ? rect.height : rect.width) + gap;
        padded.h = static_cast<int>(sideways ? rect.width : rect.height) + gap;
    }
    if (sideways) std::swap(width, height);
    std::vector<stbrp_node> nodes(width + gap);
    stbrp_context context;
    stbrp_init_target(&context, width + gap, height + gap, nodes.data(), width + gap);
    stbrp_setup_heuristic(&context, heuristic);
    if (stbrp_pack_rects(&context, boxes.data(), static_cast<int>(boxes.size())) == 0) return false;
    for (std::size_t k = 0; k < rects.size(); ++k) {
        rects[k].x = sideways ? boxes[k].y : boxes[k].x;
        rects[k].y = sideways ? boxes[k].x : boxes[k].y;
    }
    return true;
}

}  // namespace

bool packRects(std::vector<Rect>& rects, int width, int height) {
    for (const int gap : {2, 1}) {
        for (const bool sideways : {false, true}) {
            for (const int heuristic : {STBRP_HEURISTIC_Skyline_BL_sortHeight, STBRP_HEURISTIC_Skyline_BF_sortHeight}) {
                if (tryPacking(rects, width, height, gap, heuristic, sideways)) return true;
            }
        }
    }
    return false;
}

}  // namespace art
