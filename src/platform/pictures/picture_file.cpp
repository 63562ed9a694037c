#include "platform/pictures/picture_file.hpp"

#include <utility>

#include "platform/pictures/decode.hpp"

namespace platform {

void PictureFile::decode() {
    std::call_once(decoding_, [this] {
        store_ = decodePicture(path_);
        if (store_) {
            area_ = store_->area();
            isOpaque_ = store_->isOpaque();
        }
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

Bitmap PictureFile::take(const PixelRect& part) {
    decode();
    if (!store_) store_ = decodePicture(path_);
    if (!store_ || store_->area() != area_) return {};
    return part == area_ ? std::exchange(store_, std::nullopt).value().whole() : store_->cut(part);
}

}  // namespace platform
