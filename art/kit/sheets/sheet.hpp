#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/tray.hpp"
#include "kit/paint/canvas.hpp"

namespace art {

struct FrameName {
    std::string name;  ///< "Globe07@2x"
    int number;        ///< 7
    int index;         ///< Its place in its run, from 0.
};

/// A run of names: frameNames("Globe", "01 to 13 odd, 14 to 18, 31a"). Numbers keep the digits they are written with.
std::vector<FrameName> frameNames(const std::string& stem, std::string_view numbers, const std::string& suffix = "@2x");

/// Collects the frames of one sprite sheet, then paints, trims and packs them, and writes the image and its table.
/// Frames are numbered in the byte order of their names, and those that come out alike share a rectangle.
class Sheet {
public:
    enum class Twin { None, BlackAndWhite };

    Sheet(std::string stem, int width, int height);

    /// `area` is the untrimmed frame, in whatever coordinates `draw` likes. Frames are drawn on several threads.
    void add(const std::string& name, Rect area, Drawing draw);
    void add(const std::vector<FrameName>& names, Rect area,
             const std::function<void(Canvas&, const FrameName&)>& draw);

    /// A frame that shows the drawing of `original` again, moved by whole units, and perhaps in another area.
    void repeat(const std::string& name, const std::string& original, Point shift = {},
                std::optional<Rect> area = std::nullopt);

    /// Lets the drawings added from now on reach this far outside their frames, for an action that needs more room
    /// than its frame has. A sprite is still placed by its frame.
    void allowOverhang(int units) { overhang_ = units; }

    /// Writes "sprites/STEM.png", "@2x" and ".json", and the proof "STEM.png". Throws if the drawings do not fit.
    void bake(Tray& tray, Twin twin = Twin::None) const;

private:
    struct Frame {
        Rect area;
        std::size_t drawing;
        Point shift;
    };
    struct Source {
        Rect area;
        Drawing draw;
    };

    void insert(const std::string& name, const Frame& frame);

    std::string stem_;
    int width_;
    int height_;
    int overhang_ = 0;
    std::vector<Source> sources_;
    std::map<std::string, Frame> frames_;
};

}  // namespace art
