/*
 * Opens pictures, films, sounds and texts from the asset tree and reports damaged ones.
 * setScreen() comes first, as it settles which picture files are chosen. Pictures opened under
 * WhenOpened collect in a list until startDecoding() passes them to the workers; hurry() puts one
 * at the front, and await() gives the painter's side a usable file or null.
 */
#include "platform/media/media_library.hpp"

#include <utility>

#include "platform/film/film_reel.hpp"
#include "platform/sound/sound_file.hpp"
#include "platform/system/files.hpp"

namespace platform {

namespace {

using engine::Ms;

std::string highResolutionName(std::string file) {
    return file.insert(std::min(file.rfind('.'), file.size()), "@2x");
}

}  // namespace

void MediaLibrary::setScreen(const engine::StageConfig& stage, engine::Size pixels) {
    isHighResolution_ = engine::Viewport(stage, pixels).scale() >= stage.highResolutionFrom;
}

std::shared_ptr<engine::Picture> MediaLibrary::openPicture(const std::string& file) {
    std::shared_ptr<PictureFile> picture;
    // The variant is optional: where there is none, the plain file serves.
    if (const std::string variant = highResolutionName(file); isHighResolution_ && isFile(assets_.pathOf(variant))) {
        picture = std::make_shared<PictureFile>(variant, assets_.pathOf(variant), 2);
    } else if (const auto path = assets_.find(file)) {
        picture = std::make_shared<PictureFile>(file, *path, 1);
    } else {
        // A blank picture instead of null, so callers need no check. It is no PictureFile, so
        // hurry() and await() pass over it.
        return std::make_shared<engine::Picture>();
    }
    if (decoding_ == Decoding::WhenOpened) newlyOpened_.push_back(picture);
    return picture;
}

std::shared_ptr<engine::Reel> MediaLibrary::openFilm(const std::string& file) {
    auto reel = std::make_shared<FilmReel>(assets_.pathOf(file), mixer_);
    // A reel of a missing file also has no length, so find() is asked first to keep it from being
    // called damaged.
    if (assets_.find(file) && reel->length() == Ms{}) assets_.reportDamaged(file);
    if (decoding_ == Decoding::WhenOpened) reel->prepare();
    return reel;
}

Ms MediaLibrary::soundLength(const std::string& file) {
    const auto path = assets_.find(file);
    if (!path) return {};
    const Ms length = SoundFile(*path).length();
    if (length == Ms{}) assets_.reportDamaged(file);
    return length;
}

std::optional<std::string> MediaLibrary::readText(const std::string& file) {
    const auto path = assets_.find(file);
    if (!path) return std::nullopt;
    auto text = readFile(*path);
    if (!text) assets_.reportDamaged(file);
    return text;
}

void MediaLibrary::startDecoding() {
    // The list is emptied as it is taken, so each opening is queued once.
    for (const auto& picture : std::exchange(newlyOpened_, {})) decode(picture, WorkerPool::Turn::Last);
}

void MediaLibrary::hurry(const std::shared_ptr<engine::Picture>& picture) {
    const auto file = std::dynamic_pointer_cast<PictureFile>(picture);
    // An earlier job for the same picture may still be waiting; this adds another ahead of it.
    if (file && !file->isDecoded()) decode(file, WorkerPool::Turn::First);
}

std::shared_ptr<PictureFile> MediaLibrary::await(const std::shared_ptr<engine::Picture>& picture) {
    auto file = std::dynamic_pointer_cast<PictureFile>(picture);
    // Zero width marks a picture that could not be decoded.
    if (!file || file->area().width > 0) return file;
    assets_.reportDamaged(file->name());
    return nullptr;
}

void MediaLibrary::decode(const std::weak_ptr<PictureFile>& wanted, WorkerPool::Turn turn) {
    // Holding the picture weakly lets a waiting job lapse once nobody wants it; lock() then keeps
    // it alive while it is decoded.
    const auto job = [wanted] {
        if (const auto stillWanted = wanted.lock()) stillWanted->decode();
    };
    workers_.add(job, turn);
}

}  // namespace platform
