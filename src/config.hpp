/*
 * Names the application and its default platform, and derives the engine's settings from what is
 * known of the device.
 */
#pragma once

#include "quarnel/vesk_engine.hpp"

namespace pindrel {

inline constexpr const char* applicationName = "Pindrel";
inline constexpr const char* applicationVersion = "2.0";
inline constexpr Platform defaultPlatform = Platform::MacOs;

inline EngineConfig engineConfig(const DeviceInfo& device) {
    return {.stage = device.stage, .alertFont = mediumFont, .hasMouse = device.hasCursor};
}

}  // namespace pindrel
