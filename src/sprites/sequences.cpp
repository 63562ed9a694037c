/*
 * Builds the sequences that sprites play from short strings of frame numbers. `looping` does the
 * work, and `once` takes its result and limits it to a single pass.
 */
#include "sprites/sequences.hpp"

#include <sstream>

namespace pindrel {

Sheet getSheet(std::string_view stem) {
    const std::string path = "sprites/" + std::string(stem);
    return {path + ".png", path + ".json"};
}

std::vector<int> frameRuns(std::string_view runs) {
    std::istringstream in{std::string(runs)};
    const auto numberAfter = [&in](char mark, int otherwise) {
        // A mark counts only directly after the number. Without it nothing is read and the default
        // stands.
        if (in.peek() == mark) in.ignore() >> otherwise;
        return otherwise;
    };
    std::vector<int> frames;
    // Reading stops at the end of the text or at the first thing that is not a number, so an empty
    // text gives no frames.
    for (int first = 0; in >> first;) {
        const int last = numberAfter('-', first);
        const int repeats = numberAfter('x', 1);
        const int step = last < first ? -1 : 1;
        // The end is one step past `last`, so that `last` is included. For "5-3x2" the step is -1
        // and the loop stops at 2, which gives 5 5 4 4 3 3.
        for (int frame = first; frame != last + step; frame += step) frames.insert(frames.end(), repeats, frame);
    }
    return frames;
}

Sequence looping(std::string name, std::string_view runs, const SequenceOptions& options) {
    return {.name = std::move(name),
            .frames = frameRuns(runs),
            .time = options.time,
            .sheet = options.sheet.empty() ? std::nullopt : std::optional(getSheet(options.sheet))};
}

Sequence once(std::string name, std::string_view runs, const SequenceOptions& options) {
    Sequence sequence = looping(std::move(name), runs, options);
    sequence.loopCount = 1;
    return sequence;
}

}  // namespace pindrel
