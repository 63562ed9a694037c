#include "loop_seam.hpp"

#include <algorithm>
#include <cmath>
#include <span>

#include "kit/audio/filter.hpp"

namespace art {

namespace {

constexpr double clickHertz = 2000;
constexpr double lead = 0.1;           ///< Heard before and after the join, time for the filter to settle.
constexpr double window = 0.001;       ///< The length of a click.
constexpr int windowsAtJoin = 3;       ///< On either side of it.
constexpr double surroundFrom = 0.01;  ///< The surround, on either side, clear of the click.
constexpr double surroundTo = 0.04;

double meanPower(std::span<const float> samples) {
    double sum = 0;
    for (const float sample : samples) sum += double(sample) * sample;
    return sum / double(samples.size()) + 1e-20;
}

}  // namespace

double burstAtJoin(const Clip& loop) {
    // The end of the loop and then its start, as a player hears them go by.
    Clip join = loop.slice(loop.seconds() - lead, lead);
    join.mix(loop.slice(0, lead), lead);
    join = filtered(join, {Biquad::highPass(clickHertz), Biquad::highPass(clickHertz)});

    const std::size_t at = framesIn(lead);
    const std::size_t step = framesIn(window);
    const std::size_t near = framesIn(surroundFrom);
    const std::size_t far = framesIn(surroundTo);
    double worst = -1000;
    for (int side = 0; side < join.channels(); ++side) {
        const auto samples = join.channel(side);
        double click = 0;
        for (int i = 0; i < 2 * windowsAtJoin; ++i) {
            click = std::max(click, meanPower(samples.subspan(at - windowsAtJoin * step + i * step, step)));
        }
        const double around =
            (meanPower(samples.subspan(at - far, far - near)) + meanPower(samples.subspan(at + near, far - near))) / 2;
        worst = std::max(worst, 10 * std::log10(click / around));
    }
    return worst;
}

}  // namespace art
