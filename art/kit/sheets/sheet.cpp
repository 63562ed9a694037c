/*
 * Frames are gathered by name, each pointing by index at a drawing that is painted later, so
 * several can show the same one. Baking paints and trims the drawings in parallel, gives identical
 * pictures one slot, packs the slots, and writes the image and a table saying where each frame
 * lies in it. Entries tie a frame to its slot, and the slots must keep their order throughout.
 */
#include "kit/sheets/sheet.hpp"

#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "bake/parallel.hpp"
#include "kit/paint/lettering.hpp"
#include "kit/paint/palette.hpp"
#include "kit/paint/pictures.hpp"
#include "kit/sheets/packing.hpp"

namespace art {

namespace {

/// One frame, ready to be listed.
struct Entry {
    std::string name;
    Rect area;
    // Points into the list of drawings in bake, which must outlive the entry and not be resized.
    const Canvas* drawing;
    Point source;  ///< Where the trimmed drawing lies in the frame.
    // Index of the rectangle in the sheet, the same for frames that look alike.
    std::size_t slot;
};

/// The drawn part of a canvas, in whole units. Of a blank one, a single unit.
Canvas trimmed(const Canvas& canvas) {
    const PixelBox drawn = canvas.image().drawnBox();
    // The box is in pixels, two to a unit, so the near edges are rounded down and the far ones up:
    // pixels 3 to 8 become units 1 to 4, and nothing drawn is cut off.
    const Point corner = canvas.area().topLeft() + Point{drawn.left / 2, drawn.top / 2};
    return canvas.cropped({corner.x, corner.y, std::max(1, (drawn.right + 1) / 2 - drawn.left / 2),
                           std::max(1, (drawn.bottom + 1) / 2 - drawn.top / 2)});
}

nlohmann::ordered_json recordOf(const Entry& entry, Rect slot) {
    return {{"name", entry.name},
            {"x", std::lround(slot.x)},
            {"y", std::lround(slot.y)},
            {"width", std::lround(slot.width)},
            {"height", std::lround(slot.height)},
            {"sourceX", std::lround(entry.source.x)},
            {"sourceY", std::lround(entry.source.y)},
            {"sourceWidth", std::lround(entry.area.width)},
            {"sourceHeight", std::lround(entry.area.height)}};
}

void stampAt(Canvas& canvas, const Canvas& drawing, Point corner) {
    // A trimmed drawing keeps the coordinates it was painted in, so it is shifted by the
    // difference between the two corners.
    canvas.at({corner - drawing.area().topLeft()}, [&] { canvas.stamp(drawing); });
}

void saveContactSheet(const Tray& tray, const std::string& stem, const std::vector<Entry>& entries) {
    constexpr double captionHeight = 22;
    constexpr double proofWidth = 2000;
    Point cell;
    for (const Entry& entry : entries)
        cell = {std::max(cell.x, entry.area.width + 6), std::max(cell.y, entry.area.height + captionHeight)};
    const int count = static_cast<int>(entries.size());
    // Aims at a sheet about 1.4 times as wide as it is high. Twenty square cells give the root of
    // 28, rounded up to 6 columns, and so 4 rows.
    const int columns = std::clamp(static_cast<int>(std::ceil(std::sqrt(count * 1.4 * cell.y / cell.x))), 1, count);
    const int rows = (count + columns - 1) / columns;
    const Rect all{columns * cell.x, rows * cell.y};
    const auto draw = [&](Canvas& canvas) {
        canvas.fill(palette::dusk);
        // From last to first, so that where a drawing hangs over into a neighbour, the earlier
        // frame lies on top.
        for (int k = count - 1; k >= 0; --k) {
            const Entry& entry = entries[k];
            const int row = k / columns;
            const Rect frame{k % columns * cell.x, row * cell.y, entry.area.width, entry.area.height};
            canvas.flat(box(frame).exact(), palette::slate);
            stampAt(canvas, *entry.drawing, frame.topLeft() + entry.source);
            canvas.flat(lettering(std::to_string(k + 1) + "  " + entry.name, frame.at(.5, 1) + Point{0, 10},
                                  {.size = 13, .fit = frame.width}),
                        palette::cream);
        }
    };
    // At most two pixels to a unit, and fewer when the sheet is wide: 1600 units are drawn at 1.25
    // to stay at 2000 pixels.
    saveProof(tray, stem + ".png", all, draw, std::min(2., proofWidth / all.width));
}

}  // namespace

std::vector<FrameName> frameNames(const std::string& stem, std::string_view numbers, const std::string& suffix) {
    std::vector<FrameName> names;
    const auto add = [&](const std::string& label) {
        // The number is read from the leading digits, so "31a" counts as 31 but keeps its letter
        // in the name.
        names.push_back({stem + label + suffix, std::stoi(label), static_cast<int>(names.size())});
    };
    std::istringstream runs{std::string(numbers)};
    for (std::string run; std::getline(runs, run, ',');) {
        std::string first, to, last, odd;
        // A run is up to four words, as in "01 to 13 odd"; missing ones stay empty.
        std::istringstream(run) >> first >> to >> last >> odd;
        add(first);
        if (last.empty()) continue;
        // The fourth word is not looked at, only whether it is there: the first number decides
        // whether the run is odd or even.
        const int step = odd.empty() ? 1 : 2;
        for (int number = std::stoi(first) + step; number <= std::stoi(last); number += step) {
            const std::string digits = std::to_string(number);
            // Pads with zeros to the width of the first number: "08 to 10" gives 08, 09, 10. The
            // inner minimum keeps the unsigned subtraction from wrapping when a number outgrows
            // that width, as in "8 to 10".
            add(std::string(first.size() - std::min(first.size(), digits.size()), '0') + digits);
        }
    }
    return names;
}

Sheet::Sheet(std::string stem, int width, int height) : stem_(std::move(stem)), width_(width), height_(height) {}

void Sheet::insert(const std::string& name, const Frame& frame) {
    if (!frames_.emplace(name, frame).second) throw std::invalid_argument(stem_ + " has two frames named " + name);
}

void Sheet::add(const std::string& name, Rect area, Drawing draw) {
    // The index is that of the source appended next. Inserting first means that a repeated name
    // throws before a source is stored for it.
    insert(name, {area, sources_.size()});
    // Only the painted area grows by the overhang; the frame keeps the area it was given.
    sources_.push_back({area.grown(overhang_), std::move(draw)});
}

void Sheet::add(const std::vector<FrameName>& names, Rect area,
                const std::function<void(Canvas&, const FrameName&)>& draw) {
    // Captures copies, because the drawing runs in bake, when the arguments of this call may be
    // gone.
    for (const FrameName& frame : names) add(frame.name, area, [=](Canvas& canvas) { draw(canvas, frame); });
}

void Sheet::repeat(const std::string& name, const std::string& original, Point shift, std::optional<Rect> area) {
    if (!frames_.contains(original)) throw std::invalid_argument(stem_ + " has no frame named " + original);
    const Frame& first = frames_.at(original);
    // Shifts add up, so a repeat of a repeat is measured from the first drawing.
    insert(name, {area.value_or(first.area), first.drawing, first.shift + shift});
}

void Sheet::bake(Tray& tray, Twin twin) const {
    // Full length from the start: the threads write to separate elements, and the pointers taken
    // below stay valid.
    std::vector<Canvas> drawings(sources_.size(), Canvas({}));
    parallelFor(sources_.size(),
                [&](std::size_t k) { drawings[k] = trimmed(painted(sources_[k].area, sources_[k].draw)); });

    std::vector<const Canvas*> distinct;
    std::vector<Rect> slots;
    std::vector<Entry> entries;
    // The map yields names in byte order, which settles the numbering of the frames.
    for (const auto& [name, frame] : frames_) {
        const Canvas& drawing = drawings[frame.drawing];
        // Compares whole pictures. If none matches, the result is one past the end, which is the
        // index the new picture is about to get.
        const std::size_t slot = std::ranges::find(distinct, drawing.image(), &Canvas::image) - distinct.begin();
        if (slot == distinct.size()) {
            distinct.push_back(&drawing);
            slots.push_back(drawing.area());
        }
        // With a frame from -50, a drawing from -20 and a shift of 5, the source is 35. It is
        // negative where a drawing reaches out of its frame to the left or top.
        const Point source = drawing.area().topLeft() + frame.shift - frame.area.topLeft();
        entries.push_back({name, frame.area, &drawing, source, slot});
    }
    // Comes before packing, so the proof is made even when the drawings turn out not to fit.
    saveContactSheet(tray, stem_, entries);

    if (!packRects(slots, width_, height_)) {
        std::string sizes;
        for (const Rect slot : slots)
            sizes += " " + std::to_string(std::lround(slot.width)) + "x" + std::to_string(std::lround(slot.height));
        throw std::runtime_error(stem_ + " does not fit " + std::to_string(width_) + " x " + std::to_string(height_) +
                                 "; its drawings are" + sizes);
    }

    Canvas image({width_, height_});
    // Packing has moved the slots but not reordered them, so slot k still belongs to picture k.
    for (std::size_t k = 0; k < slots.size(); ++k) stampAt(image, *distinct[k], slots[k].topLeft());
    const std::string path = "sprites/" + stem_;
    if (twin == Twin::BlackAndWhite) {
        saveWithBlackAndWhite(tray, path + ".png", image);
    } else {
        savePicture(tray, path + ".png", image);
    }

    nlohmann::ordered_json table{{"sheetContentWidth", width_}, {"sheetContentHeight", height_}};
    for (const Entry& entry : entries) table["frames"].push_back(recordOf(entry, slots[entry.slot]));
    tray.putBytes(path + ".json", table.dump() + "\n");
}

}  // namespace art
