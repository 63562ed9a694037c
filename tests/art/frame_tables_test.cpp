/*
 * Baked sprite tables are compared with the sizes, counts and frame names written out here, and
 * with the PNG images they describe. Each test loads its tables through one checked reader, which
 * compares the image sizes and frame bounds before the test looks at the frames themselves. Most
 * sheets are held to a full list of names in order; the hero's larger ones are held to frame
 * counts, the width of his rest frame and the height he reaches while climbing. Paths are
 * relative, so the tests must run from the directory that holds `assets`.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "kit/sheets/sheet.hpp"

// The game's sequences address frames by number and place them by their untrimmed size, so the baked tables are held
// to both here.

namespace art {
namespace {

using nlohmann::json;
using Size = std::pair<int, int>;

// A stretch of frames sharing a stem, with numbers as a list of single values and ranges that
// `frameNames` expands: "01 to 15 odd" stands for the eight frames 01, 03 and so on to 15.
struct NameRun {
    std::string stem;
    std::string numbers;  ///< Empty for a frame that is named by its stem alone.
};

// What one table must hold. `image` is in the table's own units, half the pixels of the @2x
// picture. `framesOfSize` counts frames by untrimmed size, and `names` lists its runs in the order
// the frames have in the table, since a frame's number is its position there.
struct FixedSheet {
    std::string stem;
    Size image;
    std::map<Size, int> framesOfSize;
    std::vector<NameRun> names;
    // Ends each frame's name in the table, whatever image is loaded. A sheet whose names go
    // without it has to give an empty one, as F-Anim-Tantrum does.
    std::string suffix = "@2x";
};

// The counts by size in a row must add up to the frames its runs name, or the row contradicts
// itself. Capsule-Anim has 1 + 4 + 5 landing frames and 11 + 6 opening ones, which makes its 27.
const std::vector<FixedSheet> fixedSheets{
    {"Baby_Mushrooms-Anim",
     {512, 512},
     {{{100, 100}, 8}, {{230, 150}, 10}},
     {{"BabyMushroom1_", "01 to 15 odd"}, {"BabyMushroom2_", "01 to 19 odd"}}},
    {"C-Anim-Blink_01", {714, 482}, {{{710, 520}, 1}}, {{"C_Blink", "01"}}},
    {"C-Anim-Blink_02", {714, 962}, {{{710, 520}, 2}}, {{"C_Blink", "11, 13"}}},
    {"C-Anim-No_01", {1426, 1922}, {{{710, 520}, 13}}, {{"C_No", "01 to 11 odd, 21 to 29 odd, 49, 51"}}},
    {"C-Anim-No_02", {1426, 1922}, {{{710, 520}, 11}}, {{"C_No", "53 to 73 odd"}}},
    {"C-Anim-Walk_01", {1426, 1916}, {{{710, 520}, 10}}, {{"C_Walk", "01 to 19 odd"}}},
    {"C-Anim-Walk_02", {1426, 2038}, {{{710, 520}, 9}}, {{"C_Blink", "01"}, {"C_Walk", "21 to 25 odd, 45 to 53 odd"}}},
    {"Capsule-Anim",
     {1024, 2048},
     {{{380, 400}, 27}},
     {{"Capsule_Landing", "01, 41 to 47 odd, 57 to 65 odd"},
      {"Capsule_Opening", "01 to 21 odd, 31a, 31b, 33a, 33b, 35a, 35b"}}},
    {"P-Anim-Land", {256, 1024}, {{{260, 217}, 5}}, {{"P_Land", "01 to 09 odd"}}},
    {"P-Anim-Look_Down", {512, 1024}, {{{260, 217}, 8}}, {{"P_Look", "01 to 15 odd"}}},
    {"P-Anim-MoonBoot_1",
     {1024, 1024},
     {{{390, 340}, 11}, {{500, 395}, 6}},
     {{"MoonBoot_In", "01 to 21 odd"}, {"MoonBoot_Out", "01 to 11 odd"}}},
    {"P-Anim-MoonBoot_2", {512, 1024}, {{{500, 395}, 4}}, {{"MoonBoot_Out", "13 to 19 odd"}}},
    {"P-Anim-Paraboot-Float_Land",
     {2048, 2048},
     {{{500, 390}, 22}, {{500, 395}, 15}},
     {{"Paraboot_Float", "01 to 43 odd"}, {"Paraboot_Land", "01 to 29 odd"}}},
    {"P-Anim-Paraboot-In",
     {1024, 1024},
     {{{390, 340}, 13}},
     {{"Paraboot_Hop", "01, 03"}, {"Paraboot_In", "01 to 21 odd"}}},
    {"P-Anim-Paraboot-Out",
     {1024, 1024},
     {{{390, 340}, 6}, {{500, 395}, 7}},
     {{"Paraboot_Hop", "05 to 15 odd"}, {"Paraboot_Land", "17 to 29 odd"}}},
    {"P-Anim-Shake", {1024, 1024}, {{{260, 260}, 19}}, {{"P_Shake", "01 to 37 odd"}}},
    {"P-Anim-Stretch", {1024, 1024}, {{{228, 220}, 15}}, {{"P_Stretch", "01 to 15 odd, 45 to 57 odd"}}},
    {"F-Anim-All",
     {714, 922},
     {{{175, 180}, 16}, {{270, 180}, 3}, {{270, 150}, 8}},
     {{"F_LHop", "01 to 15 odd"},
      {"F_RHop", "01 to 15 odd"},
      {"F_Turn", "01, 11, 13"},
      {"F_UnInvite", "01 to 13 odd"},
      {"F_UnInviteREST", ""}}},
    {"F-Anim-Land", {256, 512}, {{{239, 180}, 3}}, {{"F_Land", "01 to 05 odd"}}},
    {"F-Anim-Pres_Take",
     {512, 1024},
     {{{270, 180}, 22}},
     {{"F_PTake", "001 to 007 odd, 021 to 031 odd, 051 to 059 odd, 083, 085, 105, 107, 121 to 125 odd"}}},
    {"F-Anim-Ride", {1024, 1024}, {{{500, 470}, 7}}, {{"F_Ride", "01, 03, 05, 05a, 05b, 07, 09"}}},
    {"F-Anim-Take", {512, 1024}, {{{190, 180}, 13}}, {{"F_Take", "01, 07 to 29 odd"}}},
    {"F-Anim-Tantrum",
     {1024, 1024},
     {{{400, 300}, 24}},
     {{"F_PreTantrum", "01 to 07 odd, 09a, 09b"}, {"F_Tantrum", "03 to 15 odd, 27 to 37 odd, 41, 43, 47 to 51 odd"}},
     ""},
    {"Globe-Anim",
     {914, 458},
     {{{149, 149}, 17}},
     {{"Globe", "01 to 13 odd, 14 to 18"}, {"Globe_Wiggle", "01 to 05 odd, 11, 13"}}},
    {"Gum_Boot-Anim",
     {1012, 576},
     {{{202, 355}, 28}},
     {{"BootWiggle_", "01 to 05"}, {"GumBoot_", "01 to 11, 13 to 35 odd"}}},
    {"Mushroom-Anim", {2048, 2048}, {{{380, 570}, 18}}, {{"Mushroom", "01 to 11, 13 to 25 odd"}}},
    {"Party_Tree_Doors", {294, 406}, {{{143, 207}, 4}}, {{"ExtPT_Doors", "01 to 04"}}},
    {"Record-Anim", {464, 186}, {{{201, 165}, 18}}, {{"Record", "01 to 17 odd"}, {"Record_Spin", "01 to 09"}}},
    {"Remote-Anim", {256, 256}, {{{239, 180}, 10}}, {{"Remote", "01, 51 to 67 odd"}}},
    {"Remote_Flip-Anim", {256, 256}, {{{79, 80}, 12}}, {{"Remote_Flip", "01 to 23 odd"}}},
    {"S-Anim-All", {512, 256}, {{{170, 180}, 8}}, {{"Squirrel_Hop", "01 to 15 odd"}}},
    {"TreeCapsule_Branch-Anim", {2048, 1024}, {{{570, 570}, 26}}, {{"Branch", "01 to 11, 13 to 41 odd"}}},
    {"TreeCapsule_Capsule-Anim",
     {1024, 1024},
     {{{570, 570}, 23}},
     {{"Capsule", "01 to 11, 13 to 33 odd"}, {"Capsule_Stocked", ""}}},
    {"TreeCapsule_Parachute-Anim", {512, 1024}, {{{570, 570}, 33}}, {{"Parachute", "01 to 11, 13 to 55 odd"}}},
};

// Reads the header alone, without decoding pixels. The initializer zeroes the remaining fields, as
// libpng requires, so a file that can't be opened gives 0 by 0, which matches no real table.
Size sizeOfPng(const std::string& file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    png_image_begin_read_from_file(&png, file.c_str());
    png_image_free(&png);
    return {png.width, png.height};
}

Size sizeOf(const json& table) {
    return {table.at("sheetContentWidth"), table.at("sheetContentHeight")};
}

/// Reads a table, and checks that it lies within both resolutions of an image.
json checkedTable(const std::string& stem, const std::string& variant = "") {
    const std::string path = "assets/sprites/" + stem;
    // A missing or malformed table throws here, before any image is looked at.
    const json table = json::parse(std::ifstream(path + ".json"));
    const auto [width, height] = sizeOf(table);
    // The variant picks other images but not another table: "_B&W" is checked against the same
    // JSON as the plain sheet.
    EXPECT_EQ(sizeOfPng(path + variant + ".png"), Size(width, height)) << stem;
    EXPECT_EQ(sizeOfPng(path + variant + "@2x.png"), Size(2 * width, 2 * height)) << stem;
    for (const json& frame : table.at("frames")) {
        // Frame rectangles are in the same units as the sheet size, so with the larger image
        // exactly twice that size, this bound covers both resolutions.
        EXPECT_LE(frame.at("x").get<int>() + frame.at("width").get<int>(), width) << frame;
        EXPECT_LE(frame.at("y").get<int>() + frame.at("height").get<int>(), height) << frame;
    }
    return table;
}

std::vector<std::string> namesOf(const FixedSheet& sheet) {
    std::vector<std::string> names;
    for (const NameRun& run : sheet.names) {
        // A run without numbers contributes its bare stem, so F_UnInviteREST becomes
        // "F_UnInviteREST@2x".
        if (run.numbers.empty()) names.push_back(run.stem + sheet.suffix);
        for (const FrameName& frame : frameNames(run.stem, run.numbers, sheet.suffix)) names.push_back(frame.name);
    }
    return names;
}

TEST(FrameTables, KeepTheirSizesAndNumbering) {
    for (const FixedSheet& sheet : fixedSheets) {
        SCOPED_TRACE(sheet.stem);
        json table;
        EXPECT_NO_THROW(table = checkedTable(sheet.stem));
        // The table is still null if reading it threw. That failure is already recorded, so the
        // other sheets still get their turn.
        if (table.is_null()) continue;

        std::vector<std::string> names;
        std::map<Size, int> framesOfSize;
        for (const json& frame : table.at("frames")) {
            names.push_back(frame.at("name"));
            // Keyed by the size before trimming, which the game places frames by, rather than by
            // the packed `width` and `height`. A size not seen before starts from zero.
            ++framesOfSize[{frame.at("sourceWidth"), frame.at("sourceHeight")}];
        }
        EXPECT_EQ(sizeOf(table), sheet.image);
        EXPECT_EQ(framesOfSize, sheet.framesOfSize);
        // Compares order as well as content: two swapped names would make a sequence show the
        // wrong drawing even though the counts still agree.
        EXPECT_EQ(names, namesOf(sheet));
    }
}

TEST(FrameTables, GiveTheHeroAllHisFramesAndHisMeasure) {
    // Counted from 1, as the game numbers frames, so it is found at index 74 of the table.
    constexpr int restFrame = 75;
    EXPECT_EQ(checkedTable("P-Anim-Intro").at("frames").size(), 108);
    EXPECT_EQ(checkedTable("P-Clothing").at("frames").size(), 157);
    for (const char* variant : {"", "_B&W"}) {
        const json frames = checkedTable("P-Anim-Standard", variant).at("frames");
        EXPECT_EQ(frames.size(), 113);
        EXPECT_EQ(frames.at(restFrame - 1).at("sourceWidth"), 202);
    }
}

/// How far above his feet the ink of a frame reaches, for a frame centred on a spot `centreAbove` over them.
double inkAboveFeet(const json& frame, double centreAbove) {
    // Half the untrimmed height above the centre is the frame's top edge, and `sourceY` is the
    // empty space trimmed off below that edge. A frame 200 high with 10 trimmed, centred 90 over
    // the feet, reaches 90 + 100 - 10 = 180.
    return centreAbove + frame.at("sourceHeight").get<double>() / 2 - frame.at("sourceY").get<double>();
}

// A ledge often lies just over his head where he climbs, so a climb up must not lift any of him higher over the floor
// he lands on than his head stands when he has landed.
TEST(FrameTables, KeepTheClimbingHeroNoHigherThanHeStands) {
    constexpr int restFrame = 75;
    constexpr int firstClimbUp = 9;
    constexpr int climbUpFrames = 8;
    constexpr double centreAboveFeet = 90;
    constexpr double stepRise = 91;  // Each frame of a climb is centred halfway up its step.
    constexpr double leeway = 6;

    const json frames = checkedTable("P-Anim-Standard").at("frames");
    const double standing = inkAboveFeet(frames.at(restFrame - 1), centreAboveFeet);
    // Covers frames 9 to 16. Heights are taken from the floor he climbs to, so a centre halfway up
    // the step lies 90 - 45.5 = 44.5 above it, against 90 when he stands. With untrimmed frames of
    // equal height, his ink may therefore start up to 45.5 + 6 = 51.5 nearer the frame's top than
    // it does at rest.
    for (int n = firstClimbUp; n < firstClimbUp + climbUpFrames; ++n)
        EXPECT_LE(inkAboveFeet(frames.at(n - 1), centreAboveFeet - stepRise / 2), standing + leeway) << "frame " << n;
}

}  // namespace
}  // namespace art
