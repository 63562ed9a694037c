#pragma once

#include <atomic>
#include <filesystem>
#include <mutex>

#include "engine/ports/media.hpp"
#include "platform/pictures/pixel_store.hpp"

namespace platform {

/// A picture that is decoded once, by whichever thread needs it first. Everything but `decode` is for the main thread,
/// and waits for the decoding if it must.
class PictureFile : public engine::Picture {
public:
    /// `name` is its path in the asset tree; `density` is 2 for an "@2x" file.
    PictureFile(std::string name, std::filesystem::path path, int density)
        : name_(std::move(name)), path_(std::move(path)), density_(density) {}

    void decode();
    [[nodiscard]] bool isDecoded() const { return isDecoded_; }

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] int density() const { return density_; }
    /// Empty if the file is damaged.
    [[nodiscard]] PixelRect area();
    [[nodiscard]] bool isOpaque();
    /// All beyond it is transparent.
    [[nodiscard]] PixelRect inked();
    [[nodiscard]] Bitmap cut(const PixelRect& part);
    /// For when a texture holds them all. Whatever is cut later must be decoded again.
    void dropPixels() { store_.reset(); }

private:
    std::string name_;
    std::filesystem::path path_;
    int density_;

    std::once_flag decoding_;
    std::atomic<bool> isDecoded_ = false;
    PixelRect area_;
    PixelRect inked_;
    bool isOpaque_ = false;
    std::optional<PixelStore> store_;
};

}  // namespace platform
