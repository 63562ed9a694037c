/*
 * Draws small scenes on a headless machine and checks single pixels of the shots. A test makes its
 * pictures, calls open() for a white stage, adds objects and calls paint(); another open() starts
 * over with a new machine and engine. Tests on PaintingWith run once per renderer. Some tests pass
 * quads straight to shoot() instead, to draw a chosen part of a picture.
 */
#include "engine/engine.hpp"
#include "platform/asset_fixture.hpp"

namespace platform {
namespace {

using engine::Blend;
using engine::Rect;

constexpr engine::StageConfig smallStage{{100, 100}, engine::Scaling::Letterbox, 2};
constexpr Rect wholeStage{0, 0, 100, 100};
constexpr Rgba black{0, 0, 0};
constexpr Rgba white{255, 255, 255};
constexpr Rgba red{255, 0, 0};
constexpr Rgba green{0, 255, 0};
constexpr Rgba blue{0, 0, 255};

class Painting : public AssetFixture {
protected:
    std::optional<Headless> machine;
    std::optional<engine::Engine> game;

    /// A white stage of 100 x 100 on a screen of that size.
    engine::Group& open(engine::Size pixels = {100, 100}) {
        // The engine works on the machine's ports, so it must go before the machine is replaced.
        // For the same reason game is declared after machine and thus destroyed first.
        game.reset();
        machine.emplace(assets, assets, pixels, smallStage);
        game.emplace(machine->ports(), engine::EngineConfig{smallStage});
        game->stage.addRect(wholeStage, engine::white);
        return game->stage;
    }

    Screenshot paint() { return shoot(*machine, game->drawList()); }
};

/// What must be right even on the renderer of last resort.
class PaintingWith : public Painting, public testing::WithParamInterface<const char*> {
protected:
    // The hint has to stand before open() makes the machine; the destructor takes it back so that
    // it does not bind later tests.
    PaintingWith() { SDL_SetHint(SDL_HINT_RENDER_DRIVER, GetParam()); }
    ~PaintingWith() override { SDL_ResetHint(SDL_HINT_RENDER_DRIVER); }
};

INSTANTIATE_TEST_SUITE_P(Renderers, PaintingWith, testing::Values("opengl", "opengles2", "software"),
                         [](const auto& renderer) { return renderer.param; });

TEST_P(PaintingWith, BlendsTintsAndMultiplies) {
    makePicture("half.png", {100, 200, 0, 128});
    makePicture("shade.jpg", {128, 128, 128});
    struct Case {
        std::string file;
        Blend blend;
        engine::Colour tint;
        Rgba result;
    };
    // The background is 200, 100, 200 and half.png has an alpha of 0.502. Normal gives a red of
    // 100 * 0.502 + 200 * 0.498 = 150. Multiply scales the background by colour * alpha + 1 -
    // alpha, so red becomes 200 * (0.392 * 0.502 + 0.498) = 139. The alpha of a tint weakens the
    // effect likewise.
    const Case cases[] = {
        {"half.png", Blend::Normal, engine::white, {150, 150, 100}},
        {"half.png", Blend::Multiply, engine::white, {139, 89, 100}},
        {"shade.jpg", Blend::Normal, {1, 0.5, 0}, {128, 64, 0}},
        {"shade.jpg", Blend::Normal, engine::Colour::grey(1, 0.5), {164, 114, 164}},
        {"shade.jpg", Blend::Multiply, engine::white, {100, 50, 100}},
        {"shade.jpg", Blend::Multiply, engine::Colour::grey(1, 0.5), {150, 75, 150}},
    };
    auto& stage = open();
    stage.addRect(wholeStage, {200 / 255.0, 100 / 255.0, 200 / 255.0});
    for (const auto& [file, blend, tint, result] : cases) {
        auto& image = stage.addImage(file, wholeStage);
        image.blend = blend;
        image.colour = tint;
        EXPECT_THAT(paint().at(30, 60), looksLike(result));
        image.remove();
    }
}

TEST_P(PaintingWith, AnchorsMirrorsAndTurns) {
    makePicture("arrow.png", 20, 10, [](int x, int) { return x < 10 ? red : blue; });
    auto& stage = open();
    // Mirrored about its left edge at 50, the first arrow covers 30 to 50, red nearest to 50. The
    // second is centred on 50, 50 and turns clockwise, so it stands upright from 40 to 60 with red
    // on top.
    stage.addImage("arrow.png", {50, 0, 20, 10}).xScale = -1;
    stage.addImage("arrow.png", {50, 50}, {20, 10}).rotation = 90;
    const Screenshot shot = paint();
    EXPECT_THAT(shot.at(45, 5), looksLike(red));
    EXPECT_THAT(shot.at(35, 5), looksLike(blue));
    EXPECT_THAT(shot.at(55, 5), looksLike(white));
    EXPECT_THAT(shot.at(50, 45), looksLike(red));
    EXPECT_THAT(shot.at(50, 55), looksLike(blue));
    EXPECT_THAT(shot.at(58, 50), looksLike(white));
}

TEST_P(PaintingWith, LetterboxesAndCutsOffAtTheStage) {
    // The stage is doubled to 200 x 200 and centred, which leaves bars of 50 at the sides. The
    // rectangle reaches far past the stage and must be cut there.
    open({300, 200}).addRect({-500, 50, 1000, 50}, {1, 0, 0});
    const Screenshot shot = paint();
    for (const int x : {49, 250}) EXPECT_THAT(shot.at(x, 150), looksLike(black)) << x;
    for (const int x : {50, 249}) EXPECT_THAT(shot.at(x, 150), looksLike(red)) << x;
    EXPECT_THAT(shot.at(150, 99), looksLike(white));
}

TEST_P(PaintingWith, AMaskHasItsPlainSizeAndMovesAndTurnsWithItsObject) {
    makePicture("mask@2x.jpg", 80, 80, [](int x, int) { return x < 40 ? white : black; });
    auto& stage = open({200, 200});
    auto& masked = stage.addGroup({50, 50});
    masked.addRect({-100, -100, 200, 200}, {1, 0, 0});
    // The @2x file of 80 x 80 counts as 40 x 40, centred at 50, 60 on the stage: columns 60 to 140
    // and rows 80 to 160 of the screen. Only its white left half lets red through.
    masked.setMask("mask.jpg", {0, 10});
    stage.addRect({0, 0, 5, 5}, {0, 0, 1});

    const Screenshot upright = paint();
    EXPECT_THAT(upright.at(80, 150), looksLike(red));
    EXPECT_THAT(upright.at(120, 150), looksLike(white));
    EXPECT_THAT(upright.at(55, 150), looksLike(white));
    EXPECT_THAT(upright.at(80, 75), looksLike(white));
    EXPECT_THAT(upright.at(5, 5), looksLike(blue));

    // The turn carries the mask's offset from below the group's centre to its left, and the white
    // half comes out on top, in rows 60 to 100.
    masked.rotation = 90;
    const Screenshot turned = paint();
    EXPECT_THAT(turned.at(50, 80), looksLike(red));
    EXPECT_THAT(turned.at(80, 120), looksLike(white));
}

TEST_F(Painting, MasksAreSoftNestAndEndAtTheirTurnedEdges) {
    makePicture("grey.png", 40, 40, [](int, int) { return Rgba{128, 128, 128}; });
    auto& outer = open().addGroup({50, 50});
    outer.rotation = 45;
    outer.setMask("grey.png");
    outer.addRect({-100, -100, 100, 200}, engine::black);
    // The rectangle starts at -100, so an offset of 100 centres its mask on the group too. Behind
    // both masks black counts 0.502 * 0.502 = 0.252, which leaves 255 * 0.748 = 191.
    outer.addRect({0, -100, 100, 200}, engine::black).setMask("grey.png", {0, 100});
    const Screenshot shot = paint();
    EXPECT_THAT(shot.at(42, 42), looksLike({127, 127, 127}));
    EXPECT_THAT(shot.at(58, 58), looksLike({191, 191, 191}));
    // Inside the upright box around the turned mask, but about 30 from the centre along an axis
    // where the mask ends at 20.
    EXPECT_THAT(shot.at(28, 28), looksLike(white));
}

TEST_F(Painting, MasksSideBySideOrOverlappingEachShowOnlyWhatIsTheirs) {
    makePicture("window.png", 20, 20, [](int, int) { return white; });
    auto& stage = open();
    // The last one fills only the right half of its window, which overlaps the one before.
    const std::tuple<double, double, engine::Colour> windows[] = {
        {30, -100, {1, 0, 0}}, {60, -100, {0, 1, 0}}, {65, 0, {0, 0, 1}}};
    // The windows span 20 to 40, 50 to 70 and 55 to 75. Blue begins at 65, so green must stay
    // visible at 60, inside the last window.
    for (const auto& [x, left, colour] : windows) {
        auto& masked = stage.addGroup({x, 50});
        masked.addRect({left, -100, 100 - left, 200}, colour);
        masked.setMask("window.png");
    }
    const Screenshot shot = paint();
    EXPECT_THAT(shot.at(30, 50), looksLike(red));
    for (const int x : {52, 60}) EXPECT_THAT(shot.at(x, 50), looksLike(green)) << x;
    for (const int x : {67, 72}) EXPECT_THAT(shot.at(x, 50), looksLike(blue)) << x;
    for (const auto& [x, y] : {std::pair{45, 50}, {30, 80}, {80, 50}}) {
        EXPECT_THAT(shot.at(x, y), looksLike(white)) << x << ", " << y;
    }
}

TEST_F(Painting, AdjoiningPicturesShowNoSeamAtAnyScale) {
    makePicture("ground.png", {200, 200, 200, 200});
    makePicture("shade.jpg", {128, 128, 128});
    for (const int side : {100, 137, 150, 333}) {
        auto& room = open({1.0 * side, 1.0 * side}).addGroup();
        // Ground over white gives 212, and the shade makes that 212 * 128 / 255 = 106. As the
        // ground is partly transparent, an overlap at the join would show just as a gap would.
        for (const double left : {-60.0, 40.0}) room.addImage("ground.png", {left, 0, 100, 100});
        for (const double left : {-60.0, 40.0}) room.addImage("shade.jpg", {left, 0, 100, 100}).blend = Blend::Multiply;
        for (const double pan : {0.0, 0.25, 1 / 3.0, 0.5, 7.77}) {
            room.x = pan;
            const Screenshot shot = paint();
            for (int x = 0; x < side; ++x) {
                ASSERT_THAT(shot.at(x, side / 2), looksLike({106, 106, 106})) << side << " " << pan << " " << x;
            }
        }
    }
}

TEST_F(Painting, ScalesSmoothlyWithNoDarkFringe) {
    makePicture("edge.png", 2, 1, [](int x, int) { return x == 0 ? red : Rgba{0, 0, 0, 0}; });
    open().addImage("edge.png", wholeStage);
    const Screenshot shot = paint();
    // Alpha has fallen to 0.49 here, so white adds 255 * 0.51 = 130. Red must stay full all along;
    // mixing in the transparent pixel's black unweighted would pull it down to about 191.
    EXPECT_THAT(shot.at(50, 50), looksLike({255, 130, 130}));
    for (int x = 0; x < 100; ++x) ASSERT_GE(shot.at(x, 50).red, 253) << x;
}

TEST_F(Painting, APictureWithEmptyMarginsKeepsItsPlace) {
    constexpr Rect patch{80, 100, 120, 200};
    makePicture("patch.png", 400, 400, [&](int x, int y) {
        // Testing pixel centres avoids doubt at the edges. At a quarter of its size the patch
        // covers 20 to 50 across and 25 to 75 down, blue from 65.
        return !patch.contains({x + 0.5, y + 0.5}) ? Rgba{0, 0, 0, 0} : (y < 260 ? green : blue);
    });
    open().addImage("patch.png", wholeStage);
    const Screenshot shot = paint();
    for (const auto& [x, y] : {std::pair{20, 25}, {49, 64}}) EXPECT_THAT(shot.at(x, y), looksLike(green));
    for (const auto& [x, y] : {std::pair{20, 65}, {49, 74}}) EXPECT_THAT(shot.at(x, y), looksLike(blue));
    for (const auto& [x, y] : {std::pair{19, 50}, {50, 50}, {30, 24}, {30, 75}}) {
        EXPECT_THAT(shot.at(x, y), looksLike(white));
    }
}

TEST_F(Painting, AFrameIsCutFromItsSheetExactly) {
    constexpr Rect frame{120, 250, 20, 10};
    makePicture("sheet.png", 300, 300, [&](int x, int y) {
        return !frame.contains({x + 0.5, y + 0.5}) ? Rgba{255, 0, 0, 250} : (x < 130 && y < 257 ? green : blue);
    });
    open();
    const Rect part{frame.x / 300, frame.y / 300, frame.width / 300, frame.height / 300};
    const engine::fill::Image image{game->context.picture("sheet.png"), part};
    // Each sheet pixel becomes 5 x 10 on the stage, so green ends at column 50 and row 70. Red at
    // the corners would mean that the frame's surroundings bleed in.
    const Screenshot shot = shoot(*machine, {engine::Quad{{}, wholeStage, image}});
    for (const auto& [x, y] : {std::pair{0, 0}, {46, 64}}) EXPECT_THAT(shot.at(x, y), looksLike(green));
    for (const auto& [x, y] : {std::pair{53, 0}, {0, 76}, {99, 99}}) EXPECT_THAT(shot.at(x, y), looksLike(blue));
}

TEST_F(Painting, AFrameDrawnFarSmallerKeepsItsThinLines) {
    makePicture("sheet.png", 160, 80, [](int x, int) { return x % 8 == 0 ? black : white; });
    open();
    const engine::fill::Image image{game->context.picture("sheet.png"), {0, 0, 0.5, 1}};
    // Eight columns shrink into one pixel and one of them is black: 255 * 7 / 8 = 223. Picking
    // single columns would give black or white.
    EXPECT_THAT(shoot(*machine, {engine::Quad{{}, {0, 0, 10, 10}, image}}).at(5, 5), looksLike({223, 223, 223}));
}

TEST_F(Painting, UsesTheFinerFileWhereTheScreenCallsForItAndThereIsOne) {
    makePicture("both.png", red);
    makePicture("both@2x.png", green);
    makePicture("plain.png", blue);
    // The scale is 1.99 and then 2, and only the latter calls for the @2x file. Both files measure
    // 16 x 16, so the colour alone tells which was used.
    for (const auto& [side, chosen] : {std::pair{199.0, red}, {200.0, green}}) {
        auto& stage = open({side, side});
        stage.addImage("both.png", wholeStage);
        stage.addImage("plain.png", {0, 0, 10, 10});
        const Screenshot shot = paint();
        EXPECT_THAT(shot.at(100, 100), looksLike(chosen));
        EXPECT_THAT(shot.at(5, 5), looksLike(blue));
    }
}

TEST_F(Painting, RoundsCornersWithASoftEdge) {
    // A radius of 50 makes the square a circle, whose edge crosses the diagonal at 50 - 50 / 1.414
    // = 14.6.
    open().addRect(wholeStage, engine::black).cornerRadius = 50;
    const Screenshot shot = paint();
    EXPECT_THAT(shot.at(12, 12), looksLike(white));
    EXPECT_THAT(shot.at(16, 16), looksLike(black));
    EXPECT_THAT(shot.at(14, 14), looksLike({170, 170, 170}, 50));
}

TEST_F(Painting, TextFillsTheBoxThatWasMeasuredForIt) {
    std::filesystem::copy_file("assets/Montserrat-Medium.ttf", assets / "font.ttf");
    const Rect box = open({200, 200}).addText({"HIH", "font.ttf", 40}, {50, 50}, {0, 0, 1}).contentBounds();
    const Screenshot shot = paint();
    std::vector<int> inked;
    for (int x = 0; x < 200; ++x) {
        if (testing::Value(shot.at(x, 110), looksLike(blue))) inked.push_back(x);
    }
    ASSERT_FALSE(inked.empty());
    EXPECT_NEAR(box.height, 48.8, 0.5);
    // Columns are screen pixels, two to a stage unit, hence the halving.
    EXPECT_NEAR(inked.front() / 2.0, box.x + 4.5, 1.5);
    EXPECT_NEAR(inked.back() / 2.0, box.right() - 4.5, 1.5);
}

TEST_F(Painting, ADamagedPictureIsReportedOnceWhenItShowsAndDrawsNothing) {
    for (const std::string file : {"cut.png", "cut.jpg"}) {
        makePicture(file, 200, 200, [](int x, int y) { return Rgba{x * y % 256, x, y}; });
        std::filesystem::resize_file(assets / file, std::filesystem::file_size(assets / file) / 2);
    }
    auto& stage = open();
    stage.addImage("cut.png", wholeStage);
    auto& aside = stage.addImage("cut.jpg", {100, 0, 100, 100});
    auto& cover = stage.addRect(wholeStage, engine::black);
    paint();
    EXPECT_THAT(machine->problems(), testing::IsEmpty()) << "what cannot be seen is not needed";

    cover.remove();
    // Until now this picture stood off the stage and the other behind the cover. Painting twice
    // from here shows that each is reported just once.
    aside.x = 0;
    paint();
    EXPECT_THAT(paint().at(10, 10), looksLike(white));
    EXPECT_THAT(machine->problems(), testing::UnorderedElementsAre("damaged asset cut.png", "damaged asset cut.jpg"));
}

}  // namespace
}  // namespace platform
