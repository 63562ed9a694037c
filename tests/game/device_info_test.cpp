/*
 * Checks the measurements that DeviceInfo derives from a screen's size in pixels, one table row
 * per shape of screen. In the rows the stage is 768 units high up to an aspect ratio of 1.33 and
 * 576 from 1.34 on.
 */
#include "quarnel/device_info.hpp"

#include <gtest/gtest.h>

namespace {

using namespace pindrel;

TEST(DeviceInfo, MeasuresEachShapeOfScreen) {
    const struct {
        Size pixels;
        double aspectRatio, stageHeight, displayHeight, verticalOffset, videoOffset;
    } screens[] = {
        {{2048, 1536}, 1.33, 768, 768, 0, 0},   {{1536, 2048}, 1.33, 768, 768, 0, 0},
        {{1024, 767}, 1.33, 768, 767, 0, 0},    {{1280, 1024}, 1.25, 768, 768, 0, 0},
        {{1000, 1000}, 1, 768, 1024, 0, 0},     {{1024, 900}, 1.13, 768, 900, 0, 0},
        {{1340, 1000}, 1.34, 576, 764, 96, 2},  {{2560, 1600}, 1.6, 576, 640, 96, 64},
        {{1920, 1080}, 1.77, 576, 576, 96, 96}, {{2340, 1080}, 2.16, 576, 576, 96, 96},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.pixels.width);
        const DeviceInfo device(Platform::Ios, screen.pixels);
        // Compared exactly, so the ratio must be the longer side over the shorter one, cut and not
        // rounded to two decimals: 1920 / 1080 = 1.777... gives 1.77.
        EXPECT_EQ(device.aspectRatio, screen.aspectRatio);
        EXPECT_EQ(device.stage.size.height, screen.stageHeight);
        EXPECT_EQ(device.displayHeight, screen.displayHeight);
        EXPECT_EQ(device.verticalOffset, screen.verticalOffset);
        EXPECT_EQ(device.videoOffset, screen.videoOffset);
    }
}

}  // namespace
