#include "quarnel/device_info.hpp"

#include <algorithm>
#include <cmath>

namespace pindrel {

namespace {

constexpr Size wideStage{1024, 576};
constexpr double widestStandardRatio = 1.33;

}  // namespace

std::map<std::string, Platform> platformNames() {
    return {{"ios", Platform::Ios},
            {"android", Platform::Android},
            {"macos", Platform::MacOs},
            {"win32", Platform::Win32},
            {"tvos", Platform::TvOs}};
}

DeviceInfo::DeviceInfo(Platform profile, Size screenPixels)
    : platform(profile),
      hasCursor(profile != Platform::Ios && profile != Platform::Android),
      pixelWidth(std::max(screenPixels.width, screenPixels.height)),
      pixelHeight(std::min(screenPixels.width, screenPixels.height)),
      aspectRatio(std::floor(pixelWidth * 100 / pixelHeight) / 100),
      wideAspect(aspectRatio > widestStandardRatio),
      stage{byShape(fullStage, wideStage), byShape(Scaling::ZoomEven, Scaling::Letterbox), hasCursor ? 1 : 1.5} {
    const Size visible = Viewport(stage, {pixelWidth, pixelHeight}).visibleSize();
    displayWidth = visible.width;
    displayHeight = std::round(visible.height);
    // One missing row is rounding, not a shorter screen. A window too tall to zoom shows bars above and below the
    // whole stage, so it lacks no rows, and films stay in the stage's band as they do at 4:3.
    heightDifference = displayHeight == fullStage.height - 1 ? 0 : std::max(0.0, fullStage.height - displayHeight);
    reductionFactor = stage.size.height / fullStage.height;
    verticalOffset = (fullStage.height - stage.size.height) / 2;
    videoOffset = heightDifference / 2;
}

}  // namespace pindrel
