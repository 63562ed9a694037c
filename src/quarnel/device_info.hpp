#pragma once

#include <map>

#include "quarnel/engine_names.hpp"

namespace pindrel {

enum class Platform { Ios, Android, MacOs, Win32, TvOs };

/// The five platforms by name.
std::map<std::string, Platform> platformNames();

/// Every picture is laid out for this; a wide screen shows only part of its height.
inline constexpr Size fullStage{1024, 768};

/// What the game needs to know of the screen and the platform. Measured once, at start-up.
struct DeviceInfo {
    DeviceInfo(Platform profile, Size screenPixels);

    Platform platform;
    bool hasCursor;
    double pixelWidth;   ///< The screen's long side.
    double pixelHeight;  ///< Its short side.
    double aspectRatio;  ///< Floored to two decimals.
    bool wideAspect;
    StageConfig stage;
    double displayWidth;      ///< The whole screen in stage units, bars included.
    double displayHeight;     ///< Likewise.
    double heightDifference;  ///< Rows of a 768-high picture that the screen cannot show.
    double reductionFactor;   ///< Scales a 768-high picture to the stage's height.
    double verticalOffset;    ///< Half of the rows that the stage lacks.
    double videoOffset;

    /// Picks a layout value by the screen's shape.
    template <class T>
    [[nodiscard]] T byShape(T standard, T wide) const {
        return wideAspect ? wide : standard;
    }
    /// What the names of pictures drawn for wide screens have inserted.
    [[nodiscard]] std::string shapeTag() const { return wideAspect ? "16x9" : ""; }
};

}  // namespace pindrel
