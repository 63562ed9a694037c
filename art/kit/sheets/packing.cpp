/*
 * Looks for a layout by trying one method after another and keeping the first in which everything
 * fits. The skyline packer goes first, in rows and then in columns, and the shelves follow; the
 * whole round is run with a gap of 2 before a gap of 1 is accepted. Sizes and the order of the
 * list stay as they were, but after a failure the positions mean nothing.
 */
#include "kit/sheets/packing.hpp"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <functional>
#include <utility>

namespace art {

namespace {

/// The packer lays rows, tallest first. With `sideways` it is made to lay columns, widest first.
bool tryPacking(std::vector<Rect>& rects, int width, int height, int gap, int heuristic, bool sideways) {
    std::vector<stbrp_rect> boxes;
    for (const Rect rect : rects) {
        stbrp_rect& padded = boxes.emplace_back();
        // The gap is added on the right and below, and the target grows by as much, so a drawing
        // 10 wide still fits a sheet 10 wide: 12 into 12.
        padded.w = static_cast<int>(sideways ? rect.height : rect.width) + gap;
        padded.h = static_cast<int>(sideways ? rect.width : rect.height) + gap;
    }
    if (sideways) std::swap(width, height);
    // With as many nodes as the target is wide, stb_rect_pack need not round widths up.
    std::vector<stbrp_node> nodes(width + gap);
    stbrp_context context;
    stbrp_init_target(&context, width + gap, height + gap, nodes.data(), width + gap);
    stbrp_setup_heuristic(&context, heuristic);
    // Zero means that at least one box found no place. The rectangles are still untouched then.
    if (stbrp_pack_rects(&context, boxes.data(), static_cast<int>(boxes.size())) == 0) return false;
    for (std::size_t k = 0; k < rects.size(); ++k) {
        rects[k].x = sideways ? boxes[k].y : boxes[k].x;
        rects[k].y = sideways ? boxes[k].x : boxes[k].y;
    }
    return true;
}

/// Plain shelves, tallest first. They hold drawings that are all much alike better than the packer's skyline does.
bool tryShelving(std::vector<Rect>& rects, int width, int height, int gap) {
    // Pointers are sorted instead of the rectangles, because callers match the results by index.
    std::vector<Rect*> tallestFirst;
    for (Rect& rect : rects) tallestFirst.push_back(&rect);
    // A shelf is as high as its first drawing, so with the tallest first, later ones need checking
    // for width alone.
    std::ranges::stable_sort(tallestFirst, std::greater{}, &Rect::height);
    std::vector<Point> shelfEnds;
    double nextShelf = 0;
    for (Rect* rect : tallestFirst) {
        auto shelf = std::ranges::find_if(shelfEnds, [&](Point end) { return end.x + rect->width <= width; });
        if (shelf == shelfEnds.end()) {
            if (rect->width > width || nextShelf + rect->height > height) return false;
            shelf = shelfEnds.insert(shelf, {0, nextShelf});
            nextShelf += rect->height + gap;
        }
        *rect = rect->moved(*shelf - rect->topLeft());
        // The end of a shelf includes the gap: after a drawing 10 wide with a gap of 2, the next
        // starts at 12.
        shelf->x += rect->width + gap;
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
        if (tryShelving(rects, width, height, gap)) return true;
    }
    return false;
}

}  // namespace art
