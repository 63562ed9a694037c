/*
 * Builds small sprite sheets, bakes them into a temporary tray and reads the written JSON back to
 * check trimming, sharing, packing and naming. In a frame's record, x and y place the drawing on
 * the sheet, while sourceX and sourceY place it within its own untrimmed frame. Packing and frame
 * names are also tested without a sheet.
 */
#include "kit/sheets/sheet.hpp"

#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "kit/sheets/packing.hpp"
#include "support/temporary_folder.hpp"

namespace art {
namespace {

using nlohmann::json;

class SheetTest : public testing::Test {
protected:
    static Drawing block(Rect where, Colour colour = 0xff0000) {
        // Captures by value, because the drawing outlives the call that made it.
        return [=](Canvas& canvas) { canvas.flat(box(where).exact(), colour); };
    }

    json bakedFrames(const Sheet& sheet) {
        sheet.bake(tray_);
        return json::parse(std::ifstream(folder_.path() / "assets/sprites/Test.json")).at("frames");
    }

    support::TemporaryFolder folder_;
    Tray tray_{folder_.path() / "assets", folder_.path() / "scratch", std::nullopt};
};

Rect slotOf(const json& frame) {
    return {frame["x"].get<int>(), frame["y"].get<int>(), frame["width"].get<int>(), frame["height"].get<int>()};
}

Point sourceOf(const json& frame) {
    return {frame["sourceX"].get<int>(), frame["sourceY"].get<int>()};
}

TEST_F(SheetTest, TrimsOutwardsToWholeUnitsAndNumbersByName) {
    Sheet sheet("Test", 64, 64);
    // The block spans -4.5 to 3.5 across and -10 to -0.5 down. Rounded outwards that is -5 to 4
    // and -10 to 0, so 9 by 10. Measured from the frame's corner at (-20, -30), it starts at (15,
    // 20).
    sheet.add("Hop05a@2x", {-20, -30, 40, 30}, block({-4.5, -10, 8, 9.5}));
    sheet.add("Hop05@2x", {40, 30}, [](Canvas&) {});

    const json frames = bakedFrames(sheet);

    // The empty drawing was added second but sorts first by name, and it still gets a record.
    EXPECT_EQ(frames[0]["name"], "Hop05@2x");
    EXPECT_EQ(sourceOf(frames[1]), Point(15, 20));
    EXPECT_EQ(frames[1]["width"], 9);
    EXPECT_EQ(frames[1]["height"], 10);
    EXPECT_EQ(frames[1]["sourceWidth"], 40);
    EXPECT_THAT(tray_.contents(), testing::ElementsAre("sprites/Test.json", "sprites/Test.png", "sprites/Test@2x.png"));
}

TEST_F(SheetTest, ReturningDrawingsShareARectangleAndOthersKeepApart) {
    // The width holds two squares of 20 and a gap of 2, and the height only one row. A third
    // square would not fit, so A, B and C have to share.
    Sheet sheet("Test", 42, 20);
    sheet.add("A", {50, 50}, block({0, 0, 20, 20}));
    sheet.add("B", {50, 50}, block({7, 9, 20, 20}));
    // C takes B's drawing from (7, 9), shifts it by (1, 2) to (8, 11) and measures it in a frame
    // that starts at (0, 5), which gives (8, 6).
    sheet.repeat("C", "B", {1, 2}, Rect{0, 5, 50, 45});
    sheet.add("D", {50, 50}, block({0, 0, 20, 20}, 0x0000ff));

    const json frames = bakedFrames(sheet);

    EXPECT_EQ(slotOf(frames[1]).topLeft(), slotOf(frames[0]).topLeft());
    EXPECT_EQ(slotOf(frames[2]).topLeft(), slotOf(frames[0]).topLeft());
    EXPECT_EQ(sourceOf(frames[1]), Point(7, 9));
    EXPECT_EQ(sourceOf(frames[2]), Point(8, 6));
    EXPECT_GT(std::abs(slotOf(frames[3]).x - slotOf(frames[0]).x), 20);
}

TEST_F(SheetTest, ADrawingIsCutAtItsFrameUnlessItMayOverhang) {
    Sheet sheet("Test", 64, 64);
    sheet.add("A", {10, 10}, block({-4, 0, 20, 10}));
    // Applies to drawings added from here on, so A stays cut to 0 to 10. B sticks out by 4 on the
    // left and 6 on the right, both within 8, and keeps its full width of 20.
    sheet.allowOverhang(8);
    sheet.add("B", {10, 10}, block({-4, 0, 20, 10}));

    const json frames = bakedFrames(sheet);

    EXPECT_EQ(frames[0]["width"], 10);
    EXPECT_EQ(frames[1]["width"], 20);
    EXPECT_EQ(sourceOf(frames[1]), Point(-4, 0));
    EXPECT_EQ(frames[1]["sourceWidth"], 10);
}

TEST_F(SheetTest, WritesNothingWhenTheDrawingsDoNotFit) {
    // Two squares of 20 would fill this width exactly, but they also need a gap, so the packing
    // must fail before anything is written.
    Sheet sheet("Test", 40, 20);
    sheet.add("A", {20, 20}, block({20, 20}));
    sheet.add("B", {20, 20}, block({20, 20}, 0x0000ff));

    EXPECT_THAT([&] { sheet.bake(tray_); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Test does not fit 40 x 20")));
    EXPECT_THAT(tray_.contents(), testing::IsEmpty());
}

TEST(Packing, FillsTwoRowsWithDrawingsThatAreMuchAlike) {
    // Three rows would be at least 99 + 113 + 115 = 327 high, so only two rows can fit into 256.
    std::vector<Rect> rects{{106, 116}, {110, 99},  {116, 99},  {116, 126},
                            {117, 120}, {113, 115}, {104, 113}, {94, 117}};
    ASSERT_TRUE(packRects(rects, 512, 256));
    for (const Rect& a : rects) {
        EXPECT_TRUE(a.right() <= 512 && a.bottom() <= 256);
        const auto overlaps = [&](Rect b) {
            return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
        };
        // Each rectangle overlaps itself, so a count of 1 means it meets no other. Touching edges
        // do not count.
        EXPECT_EQ(std::ranges::count_if(rects, overlaps), 1);
    }
}

TEST(FrameNames, SpellsOutRunsWithTheirDigitsAndLetters) {
    std::string spelled;
    // A run keeps the width of its first number, so 007 leads to 009 while 09 leads to 10.
    for (const FrameName& frame : frameNames("F", "007 to 011 odd, 09 to 10, 31a", ".")) spelled += frame.name;
    EXPECT_EQ(spelled, "F007.F009.F011.F09.F10.F31a.");
}

}  // namespace
}  // namespace art
