/*
 * Builds a sprite from a named sheet, starts its sequences at a chosen entry, and plays sounds as
 * entries come up.
 */
#include "sprites/sheet_sprite.hpp"

namespace pindrel {

SheetSprite::SheetSprite(VeskEngine& game, std::string_view stem, std::vector<Sequence> sequences)
    : Sprite(game.engine.context, getSheet(stem), std::move(sequences)), game_(game) {}

void SheetSprite::setAnim(std::string_view name, bool playing, int entry) {
    setSequence(name);
    // The entry counts within the current sequence, so the sequence has to be set first.
    setFrame(entry);
    if (playing) play();
}

void SheetSprite::cueSound(std::string name, int entry, Channel channel, std::string file, const PlayOptions& options) {
    // The listener keeps its own copies of the strings and options, since it runs long after this
    // call has returned.
    events.connect(*this, [=, this, name = std::move(name), file = std::move(file)](SpritePhase phase) {
        if (phase == SpritePhase::Ended || frame() != entry || sequence() != name) return;
        game_.audio.replace(channel, file, options);
    });
}

}  // namespace pindrel
