#include "closeups/bow_tying.hpp"

#include "closeups/folded_paper.hpp"
#include "kit/paint/paint.hpp"

namespace art {

using namespace palette;

namespace {

using enum FoldedPaper::End;
using Fold = FoldedPaper::Fold;

constexpr Point knot{512, 432};

struct Step {
    Fold fold;
    double swipe;       ///< The finger's heading.
    double gather = 0;  ///< How tightly it draws in the paper beneath.
};

// Each leaves the end that is needed next where the game wants the next swipe to start.
constexpr Step steps[bow::foldCount] = {
    {{Red, 260, -11, 620}, 0},      // the left end goes over to the far right,
    {{Red, 412, 167, 610}, 180},    // and back to the lower left,
    {{Red, 208, -91, 310}, -90},    // and up from the middle;
    {{White, 664, 191, 420}, 180},  // the right end crosses it;
    {{Red, 60, 88, 268}, 90, .5},   // the upright end comes down over all,
    {{Red, 140, 182, 250}, 180},    // and is pulled through.
};

struct FalseFold {
    const char* name;
    int after;
    Fold fold;
};

constexpr FalseFold falseFolds[] = {
    {"B-L", 0, {White, 600, 172, 330}}, {"C-U", 1, {Red, 310, -96, 280}},   {"C-D", 1, {Red, 380, 84, 255}},
    {"D-D", 2, {Red, 380, 94, 175}},    {"D-L", 2, {White, 700, 174, 270}}, {"E-U", 3, {White, 740, -84, 260}},
    {"E-R", 3, {Red, 160, -6, 250}},    {"F-L", 4, {Red, 160, 186, 250}},
};

FoldedPaper withStep(const FoldedPaper& paper, const Step& step, double done = 1) {
    const FoldedPaper folded = paper.folded(step.fold, done);
    return step.gather > 0 ? folded.gathered(knot, step.gather * done) : folded;
}

FoldedPaper paperAfter(int folds) {
    FoldedPaper paper({50, 470}, 920);
    for (int k = 0; k < folds; ++k) paper = withStep(paper, steps[k]);
    return paper;
}

void drawWing(Canvas& c) {
    const Shape wing = path(
        "M 0 -30 C 70 -90 150 -150 210 -140 C 250 -80 220 -30 220 0 C 220 30 250 80 210 140 C 150 150 70 90 0 30 Z");
    const Shape farSide = wing.stretched(1.09, .9).rotated(5);
    // The print is gathered towards the knot.
    const auto gathered = [](Point p) { return Point{p.x, p.y * (.34 + p.x / 280)}; };
    // The same paper as the folds, which lie with their pale back up: the loop shows that back, as the last fold did,
    // and its printed face only where it turns over behind, and it is no thicker than before.
    c.cut(farSide, snow, 5);
    c.within(farSide, [&] { PrintedPaper::drawPrint(c, {22, -180, 250, 360}, gathered); });
    c.cut(wing, PrintedPaper::underside, 5);
    c.within(wing, [&] {
        PrintedPaper::drawPrint(c, {22, -162, 216, 324}, gathered, PrintedPaper::backPrint);
        c.dashes(path("M 130 -130 Q 142 0 130 130"), mauve, 1.5, 3, 5, .6);
        for (const char* pleat : {"M 20 -14 Q 80 -26 140 -62", "M 20 2 Q 90 10 170 0", "M 20 18 Q 70 34 116 68"}) {
            c.haze(strip(path(pleat), 20, 2), slate, 8, .55);
            c.line(pleat, slate, 3, .7);
        }
    });
    c.spray(wing, slate, {110, 0}, {10, 0}, .3);
    c.stroke(wing, slate, 1.2, .55);
}

/// Before it is `tight` (at 1) it is flatter, and the red end still sticks out.
void drawBow(Canvas& c, double tight) {
    c.at({.at = knot, .turn = -3 * tight, .stretch = {mix(.85, 1., tight), mix(.5, 1., tight)}}, [&] {
        c.bothSides(0, [&] { drawWing(c); });
        if (tight < 1) c.piece(path("M 20 30 L -190 70 L -182 190 L 10 110 Z"), red, {.lift = 6});
        const double half = mix(130., 60., tight);
        const Shape band = box(-45, -half, 90, 2 * half, 30);
        c.piece(band, red, {.lift = 6});
        c.rim(band, wine, 18, .6);
        c.bothSides(0, [&] { c.line("M 27 -48 Q 36 0 27 48", wine, 2.5, .6); });
        c.flat(star({}, 22, 10).exact(), cream);
    });
}

void drawFinishedBow(Canvas& c) {
    drawBow(c, 1);
    const std::pair<Point, double> sparkles[] = {{{-290, -130}, 26}, {{-70, -160}, 16}, {{60, -200}, 24},
                                                 {{300, -90}, 18},   {{280, 150}, 26},  {{20, 150}, 17},
                                                 {{-300, 110}, 15}};
    for (const auto& [place, size] : sparkles) c.cut(star(knot + place, size, size * .3, 4), gold);
}

void bakeFolds(Tray& tray) {
    std::vector<Picture> pictures;
    const auto add = [&](const std::string& name, Drawing draw) {
        pictures.push_back({"images/overlays/bow_tying/BowTie_" + name + ".png", {1024, 768}, std::move(draw)});
    };
    const auto addFold = [&](const std::string& name, int after, const Step& step, double done) {
        add(name, [=](Canvas& c) { withStep(paperAfter(after), step, done).draw(c); });
    };
    constexpr double rising = .27;
    constexpr double falling = .74;

    for (int folds = 0; folds <= bow::foldCount; ++folds) {
        const std::string state(1, static_cast<char>('A' + folds));
        add(state, [=](Canvas& c) { bow::drawPaper(c, folds); });
        if (folds == 0) continue;
        const Step& step = steps[folds - 1];
        if (folds == bow::foldCount) {
            addFold(state + "01", folds - 1, step, falling);
            add(state + "03", [](Canvas& c) { drawBow(c, .5); });
        } else {
            addFold(state + "01", folds - 1, step, rising);
            addFold(state + "03", folds - 1, step, falling);
        }
    }
    for (const FalseFold& wrong : falseFolds)
        for (const auto& [ending, done] : {std::pair{"01", rising}, {"03", falling}, {"", 1.}})
            addFold(wrong.name + std::string(ending), wrong.after, {wrong.fold, wrong.fold.heading}, done);
    savePictures(tray, pictures);
}

}  // namespace

void bow::drawPaper(Canvas& c, int folds) {
    if (folds == foldCount) return drawFinishedBow(c);
    paperAfter(folds).draw(c, steps[folds].fold.end);
}

bow::Swipe bow::nextSwipe(int folds) {
    return {paperAfter(folds).grip(steps[folds].fold.end), steps[folds].swipe};
}

void addBowTying(Cookbook& cookbook) {
    cookbook.add("closeups/bow_tying", bakeFolds, 8);
}

}  // namespace art
