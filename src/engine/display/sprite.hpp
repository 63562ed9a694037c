#pragma once

#include "engine/core/signal.hpp"
#include "engine/display/figure.hpp"

namespace engine {

/// The two files of a sprite sheet.
struct Sheet {
    std::string image;
    std::string table;
};

/// A named run of frames. An entry is a place in `frames`, counted from 1.
struct Sequence {
    std::string name;
    std::vector<int> frames;
    int loopCount = 0;           ///< 1 plays it once; 0 loops for ever.
    std::optional<Ms> time;      ///< For the whole sequence; without it, each entry lasts one frame.
    std::optional<Sheet> sheet;  ///< If not the sprite's own.
};

enum class SpritePhase { Began, Next, Ended };

/// Shows one drawing of a sheet at a time, and steps through sequences without ever skipping an entry. Its size is
/// that of the untrimmed frame; it is touched and bounded by the trimmed drawing. It starts on the first entry of its
/// first sequence, stopped.
class Sprite : public Figure {
public:
    Sprite(Context& context, const Sheet& sheet, std::vector<Sequence> sequences);

    Signal<SpritePhase> events;

    [[nodiscard]] const std::string& sequence() const { return sequences_[current_].name; }
    /// The entry shown.
    [[nodiscard]] int frame() const { return entry_; }
    /// The sheet's number for the drawing shown.
    [[nodiscard]] int sheetFrame() const { return sequences_[current_].frames[entry_ - 1]; }
    [[nodiscard]] int numFrames() const { return static_cast<int>(sequences_[current_].frames.size()); }
    [[nodiscard]] bool isPlaying() const { return clock_.isPending(); }

    /// Stops on entry 1 of that sequence, and drops the waits on the old one. An unknown name changes nothing.
    void setSequence(std::string_view name);
    /// Shows that entry, or the nearest that there is.
    void setFrame(int entry);
    /// Plays from the entry shown. The result is done when a sequence that plays once has ended.
    Wait play();
    void pause() { clock_.cancel(); }
    /// Sets the sequence and plays it from its start.
    Wait play(std::string_view name);
    /// Done when playing next steps onto that entry of the current sequence.
    Wait reaches(int entry);

private:
    struct LoadedSheet {
        std::shared_ptr<Picture> picture;
        const FrameTable* table;
    };

    [[nodiscard]] std::optional<Rect> extent() const override;
    [[nodiscard]] std::optional<Fill> fill() const override;
    void advance();

    std::vector<Sequence> sequences_;
    std::vector<LoadedSheet> sheets_;  ///< One for each sequence.
    std::size_t current_ = 0;
    int entry_ = 1;
    const FrameTable::Frame* shown_ = nullptr;
    Ms onEntry_{};
    Wait clock_;
    Wait ending_;
    std::vector<std::pair<int, Wait>> cues_;
};

}  // namespace engine
