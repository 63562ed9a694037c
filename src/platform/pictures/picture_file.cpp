/*
 * Decodes a picture once and remembers its measurements apart from its pixels, so they outlive
 * `dropPixels`.
 */
#include "platform/pictures/picture_file.hpp"

#include "platform/pictures/decode.hpp"

namespace platform {

void PictureFile::decode() {
    std::call_once(decoding_, [this] {
        store_ = decodePicture(path_);
        if (store_) {
            area_ = store_->area();
            inked_ = store_->inked();
            isOpaque_ = store_->isOpaque();
        }
        // Set last, and after a failure too: whoever sees it finds the other fields final.
        isDecoded_ = true;
    });
}

PixelRect PictureFile::area() {
    decode();
    return area_;
}

bool PictureFile::isOpaque() {
    decode();
    return isOpaque_;
}

PixelRect PictureFile::inked() {
    decode();
    return inked_;
}

Bitmap PictureFile::cut(const PixelRect& part) {
    decode();
    // `call_once` will not run again, so pixels that were dropped are decoded here.
    if (!store_) store_ = decodePicture(path_);
    // A file that has changed size since the first decoding gives an empty bitmap.
    return store_ && store_->area() == area_ ? store_->cut(part) : Bitmap();
}

}  // namespace platform
