#pragma once

#include <string>
#include <vector>

#include "bake/tray.hpp"
#include "kit/paint/canvas.hpp"

namespace art {

// Each of these writes a picture twice: as "X.png" (or ".jpg") at the size of its area, and as "X@2x.png". They take
// canvases of density 2.

void savePicture(Tray& tray, const std::string& asset, const Canvas& canvas);
void savePicture(Tray& tray, const std::string& asset, Rect area, const Drawing& draw);

/// Also writes the same in black and white, as "X_B&W.png".
void saveWithBlackAndWhite(Tray& tray, const std::string& asset, const Canvas& canvas);

/// Writes a canvas as a colour PNG with the sky cut out, and a shade JPEG to multiply over it.
void saveLayers(Tray& tray, const std::string& colourAsset, const std::string& shadeAsset, const Canvas& canvas);

/// Slices a canvas into columns 1024 wide, the last one narrower. The '#' in a name becomes `first`, `first` + 1...
void saveColumns(Tray& tray, const std::string& assets, const Canvas& canvas, int first = 1);
void saveLayeredColumns(Tray& tray, const std::string& colourAssets, const std::string& shadeAssets,
                        const Canvas& canvas, int first = 1);

struct Picture {
    std::string asset;
    Rect area;
    Drawing draw;
};

/// Paints and writes many pictures, on all cores.
void savePictures(Tray& tray, const std::vector<Picture>& pictures);

/// Writes one PNG to look at, such as a room with its props in place. Draws nothing unless proofs were asked for.
void saveProof(const Tray& tray, const std::string& name, Rect area, const Drawing& draw, double density = 1.5);

}  // namespace art
