#pragma once

#include "engine/core/viewport.hpp"
#include "platform/pictures/fonts.hpp"
#include "platform/pictures/picture_file.hpp"
#include "platform/system/worker_pool.hpp"

namespace platform {

class Mixer;

/// Opens the asset tree's files for the engine. Its pictures are PictureFiles, or blanks where there is no file, and
/// its reels are FilmReels.
class MediaLibrary : public engine::Media {
public:
    enum class Decoding { WhenOpened, WhenPainted };

    /// Films are silent without a mixer.
    MediaLibrary(AssetTree& assets, Decoding decoding, Mixer* mixer)
        : assets_(assets), decoding_(decoding), mixer_(mixer) {}

    /// Decides whether pictures opened from now on are the "@2x" ones.
    void setScreen(const engine::StageConfig& stage, engine::Size pixels);

    std::shared_ptr<engine::Picture> openPicture(const std::string& file) override;
    std::shared_ptr<engine::Reel> openFilm(const std::string& file) override;
    engine::Ms soundLength(const std::string& file) override;
    std::optional<std::string> readText(const std::string& file) override;
    engine::Size measure(const engine::Lettering& lettering) override { return fonts_.measure(lettering); }

    /// Sets the workers on the pictures opened since the last call. They wait for this, once a frame, so that the last
    /// room's textures can be freed before the next room's pixels need the space.
    void startDecoding();
    /// Has it decoded before everything else that waits.
    void hurry(const std::shared_ptr<engine::Picture>& picture);
    /// Waits until it is decoded. Null if it is missing or damaged.
    [[nodiscard]] std::shared_ptr<PictureFile> await(const std::shared_ptr<engine::Picture>& picture);
    [[nodiscard]] bool isDecoding() { return !workers_.isIdle(); }
    /// Counts the decodings finished so far, for `awaitDecoding`.
    [[nodiscard]] std::uint64_t decodings() { return workers_.finished(); }
    /// Until another has finished since `decodings` gave that count, or none is left.
    void awaitDecoding(std::uint64_t decodings) { workers_.awaitMoreThan(decodings); }
    [[nodiscard]] Fonts& fonts() { return fonts_; }

private:
    void decode(const std::weak_ptr<PictureFile>& wanted, WorkerPool::Turn turn);

    AssetTree& assets_;
    Decoding decoding_;
    Mixer* mixer_;
    bool isHighResolution_ = false;
    std::vector<std::weak_ptr<PictureFile>> newlyOpened_;
    Fonts fonts_{assets_};
    WorkerPool workers_;
};

}  // namespace platform
