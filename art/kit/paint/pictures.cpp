/*
 * Writes painted canvases into a tray as image files. Pictures, black and white copies, layers and
 * columns all end in one step that saves the canvas at full and at half resolution, with the
 * suffixes built onto the asset's name along the way; proofs skip that step and write a single
 * file. Columns and lists of pictures are handled in parallel, so the tray is used from several
 * threads at once.
 */
#include "kit/paint/pictures.hpp"

#include <stdexcept>

#include "bake/parallel.hpp"
#include "kit/paint/image_file.hpp"
#include "kit/paint/layers.hpp"

namespace art {

namespace {

constexpr double columnWidth = 1024;

std::string withSuffix(std::string asset, const std::string& suffix) {
    return asset.insert(asset.rfind('.'), suffix);
}

std::string numbered(std::string assets, int number) {
    // Only the first # is replaced.
    const std::size_t mark = assets.find('#');
    if (mark == std::string::npos) throw std::invalid_argument("no # for the column's number in " + assets);
    return assets.replace(mark, 1, std::to_string(number));
}

void put(Tray& tray, const std::string& asset, const Image& image, Colours colours = Colours::Reduced) {
    // The writer refers to the caller's image and does not copy it, so it must not outlive this
    // call.
    tray.put(asset, [&](const std::filesystem::path& file) { writeImage(file, image, colours); });
}

/// Calls `save` with each resolution of the canvas, and the suffix that its files carry.
void eachResolution(const Canvas& canvas, const std::function<void(const Image&, const std::string&)>& save) {
    // Checked before anything is written. Only from density 2 does halving give the plain file the
    // size of the picture's area.
    if (canvas.density() != 2) throw std::invalid_argument("a picture is painted at density 2");
    save(canvas.image(), "@2x");
    save(canvas.image().halved(), "");
}

void eachColumn(const Canvas& canvas, int first, const std::function<void(const Canvas&, int)>& save) {
    const Rect all = canvas.area();
    // A canvas 2500 wide gives columns of 1024, 1024 and 452. Numbers come from the index, so they
    // do not depend on which column finishes first.
    parallelFor(static_cast<std::size_t>(std::ceil(all.width / columnWidth)), [&](std::size_t index) {
        const double x = all.x + columnWidth * index;
        save(canvas.cropped({x, all.y, std::min(columnWidth, all.right() - x), all.height}),
             first + static_cast<int>(index));
    });
}

}  // namespace

void savePicture(Tray& tray, const std::string& asset, const Canvas& canvas) {
    eachResolution(canvas,
                   [&](const Image& image, const std::string& suffix) { put(tray, withSuffix(asset, suffix), image); });
}

void savePicture(Tray& tray, const std::string& asset, Rect area, const Drawing& draw) {
    savePicture(tray, asset, painted(area, draw));
}

void saveWithBlackAndWhite(Tray& tray, const std::string& asset, const Canvas& canvas) {
    savePicture(tray, asset, canvas);
    savePicture(tray, withSuffix(asset, "_B&W"), canvas.blackAndWhite());
}

void saveLayers(Tray& tray, const std::string& colourAsset, const std::string& shadeAsset, const Canvas& canvas) {
    eachResolution(canvas, [&](const Image& image, const std::string& suffix) {
        // Each resolution is split afresh instead of halving finished layers, because the split
        // works on blocks of 8 pixels in the very image that is saved.
        const Layers layers = splitLayers(image);
        put(tray, withSuffix(colourAsset, suffix), layers.colour, Colours::Exact);
        put(tray, withSuffix(shadeAsset, suffix), layers.shade);
    });
}

void saveColumns(Tray& tray, const std::string& assets, const Canvas& canvas, int first) {
    eachColumn(canvas, first,
               [&](const Canvas& column, int number) { savePicture(tray, numbered(assets, number), column); });
}

void saveLayeredColumns(Tray& tray, const std::string& colourAssets, const std::string& shadeAssets,
                        const Canvas& canvas, int first) {
    // Cropping comes before splitting, so the grid of blocks starts at each column's own left
    // edge.
    eachColumn(canvas, first, [&](const Canvas& column, int number) {
        saveLayers(tray, numbered(colourAssets, number), numbered(shadeAssets, number), column);
    });
}

void savePictures(Tray& tray, const std::vector<Picture>& pictures) {
    // The `draw` functions of different pictures may run at the same time, so any state they share
    // must allow for that.
    parallelFor(pictures.size(), [&](std::size_t index) {
        const Picture& picture = pictures[index];
        savePicture(tray, picture.asset, picture.area, picture.draw);
    });
}

void saveProof(const Tray& tray, const std::string& name, Rect area, const Drawing& draw, double density) {
    // Painting happens only if the tray names a file. Any density will do, as nothing is halved.
    if (const auto file = tray.proofFile(name)) writeImage(*file, painted(area, draw, density).image(), Colours::Exact);
}

}  // namespace art
