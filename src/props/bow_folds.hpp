#pragma once

#include <span>

#include "quarnel/engine_names.hpp"

/// The rules of tying a bow tie out of toilet paper. The paper is in one of the states 'A' (flat) to 'G' (tied).
namespace pindrel {

inline constexpr char flatPaper = 'A';
inline constexpr char tiedBow = 'G';

struct Fold {
    /// Where on the stage its swipe must start.
    enum Start {
        Anywhere = 0,
        Upper = 1 << 0,
        Lower = 1 << 1,
        LeftHalf = 1 << 2,
        RightHalf = 1 << 3,
        BeforeLooseEnd = 1 << 4,
        OnLooseEnd = 1 << 5,
    };
    enum class Way { Left, Right, Up, Down };

    char from;
    int start;
    Way way;
    double length;  ///< The swipe must be longer than this.
    char to;        ///< The next state, the one before, or `from` itself for a false fold that springs back.
    std::string_view falseDrawing;

    /// The files that it shows, in order.
    [[nodiscard]] std::vector<std::string> pictures() const;
};

std::string statePicture(char state);

/// In the order in which they are tried.
std::span<const Fold> allFolds();
/// The fold that a swipe has made so far, if any.
const Fold* findFold(char state, const Touch& swipe, Size stage, bool hasCursor);
/// The fold that leads back from `state`.
const Fold& unfoldFrom(char state);

}  // namespace pindrel
