#pragma once

#include <string>
#include <vector>

#include "bake/tray.hpp"
#include "kit/film/film.hpp"

namespace art {

/// A film with one of its soundtracks.
struct Print {
    std::string name;
    Clip soundtrack;
};

/// Makes "videos/NAME.mp4" and "videos/NAME.ogv" for each print, from a picture that is drawn and encoded once. The
/// proof is a contact sheet of what a wide screen shows. Throws if the ffmpeg program fails.
void saveFilm(Tray& tray, const Film& film, const std::vector<Print>& prints);

}  // namespace art
