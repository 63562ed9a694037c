/*
 * Steps through sequences and draws the trimmed drawing of the entry shown. play() schedules a run
 * that calls advance(), which adds up time and calls setFrame() for each entry it comes to;
 * extent() and fill() work from the frame found there. clock_ stands for the run, ending_ for the
 * sequence's end and cues_ for entries to be reached.
 */
#include "engine/display/sprite.hpp"

#include <algorithm>
#include <utility>

namespace engine {

Sprite::Sprite(Context& context, const Sheet& sheet, std::vector<Sequence> sequences)
    : Figure(context, {}), sequences_(std::move(sequences)) {
    // Keeps sheets_ parallel to sequences_ and gives each sequence at least one entry, which the
    // clamp in setFrame() and the modulo in advance() need. Number 0 is never found in a table, so
    // it draws nothing.
    for (Sequence& sequence : sequences_) {
        // One that was made from a damaged table still has an entry, which shows nothing.
        if (sequence.frames.empty()) sequence.frames.push_back(0);
        const Sheet& source = sequence.sheet ? *sequence.sheet : sheet;
        sheets_.push_back({context.picture(source.image), &context.frameTable(source.table)});
    }
    setFrame(1);
}

void Sprite::setSequence(std::string_view name) {
    const auto found = std::ranges::find(sequences_, name, &Sequence::name);
    if (found == sequences_.end()) return;
    current_ = found - sequences_.begin();
    pause();
    setFrame(1);
    ending_.cancel();
    // The list is emptied before the cancelling, so a cue added in response goes into the new list
    // and not the one being walked.
    for (const auto& cue : std::exchange(cues_, {})) cue.second.cancel();
}

void Sprite::setFrame(int entry) {
    entry_ = std::clamp(entry, 1, numFrames());
    onEntry_ = {};
    shown_ = sheets_[current_].table->find(sequences_[current_].frames[entry_ - 1]);
    // The size of the drawing shown before stays in place when the table lacks this number.
    if (shown_ == nullptr) return;
    width = shown_->sourceSize.width;
    height = shown_->sourceSize.height;
}

Wait Sprite::play() {
    // pause() leaves ending_ open, so playing on after it returns the same wait. The copy is
    // returned because a listener to Began may replace ending_.
    if (!ending_.isPending()) ending_ = openWait();
    Wait ending = ending_;
    if (isPlaying()) return ending;
    clock_ = schedule(Scheduler::Phase::Sprites, [this](Ms) {
        advance();
        return false;
    });
    if (entry_ == 1) events.emit(SpritePhase::Began);
    return ending;
}

Wait Sprite::play(std::string_view name) {
    setSequence(name);
    return play();
}

Wait Sprite::reaches(int entry) {
    std::erase_if(cues_, [](const auto& cue) { return !cue.second.isPending(); });
    return cues_.emplace_back(entry, openWait()).second;
}

void Sprite::advance() {
    const Sequence& playing = sequences_[current_];
    // A time of 400 ms over 4 entries gives 100 ms each. At 130 ms the sprite steps once and
    // carries 30 ms over.
    const Ms entryTime = playing.time ? *playing.time / numFrames() : frameTime;
    // A listener may stop this run or start another, which then has a clock of its own.
    const Wait run = clock_;
    onEntry_ += frameTime;
    while (run.isPending() && hasReached(onEntry_, entryTime)) {
        if (entry_ == numFrames() && playing.loopCount == 1) {
            pause();
            onEntry_ = {};
            // Emptied before the event, so a listener that plays again opens a new wait, and the
            // old one still finishes.
            const Wait ending = std::exchange(ending_, {});
            events.emit(SpritePhase::Ended);
            return ending.finish();
        }
        const Ms surplus = onEntry_ - entryTime;
        const int entry = entry_ % numFrames() + 1;
        setFrame(entry);
        // setFrame() has just reset the time on the entry, so the surplus is put back.
        onEntry_ = surplus;
        // Copied before listeners run: a cue that one of them adds for this entry waits until it
        // comes round again.
        const auto cues = cues_;
        if (entry > 1) events.emit(SpritePhase::Next);
        for (const auto& cue : cues) {
            if (cue.first == entry) cue.second.finish();
        }
    }
}

std::optional<Rect> Sprite::extent() const {
    if (shown_ == nullptr) return std::nullopt;
    // With anchor.x 0.5, width 100 and offset.x 10, the drawing's left edge is at -40.
    return Rect{shown_->offset.x - anchor.x * width, shown_->offset.y - anchor.y * height, shown_->trimmed.width,
                shown_->trimmed.height};
}

std::optional<Fill> Sprite::fill() const {
    if (shown_ == nullptr) return std::nullopt;
    const auto& [picture, table] = sheets_[current_];
    const auto [across, down] = table->sheetContentSize;
    const Rect& part = shown_->trimmed;
    // Fractions of the sheet, not pixels: x 50 on a sheet 200 wide gives 0.25.
    return fill::Image{picture, {part.x / across, part.y / down, part.width / across, part.height / down}};
}

}  // namespace engine
