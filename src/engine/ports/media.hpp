#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/geometry.hpp"
#include "engine/core/time.hpp"

namespace engine {

/// A picture file in use. The platform decodes it when it sees fit, and frees it with this object.
class Picture {
public:
    virtual ~Picture() = default;
};

/// A film file in use. The engine keeps the time; the platform makes the sound follow it.
class Reel {
public:
    virtual ~Reel() = default;

    /// Zero for a file that cannot be played.
    [[nodiscard]] virtual Ms length() const = 0;
    /// Called in every frame in which the film plays. Starts its sound if need be, and keeps it in step.
    virtual void runAt(Ms position, double volume) = 0;
    virtual void pause() = 0;
};

/// One line of text in a font file of the asset tree. `size` is the height of an em in stage units.
struct Lettering {
    std::string text;
    std::string font;
    double size = 0;

    bool operator==(const Lettering&) const = default;
};

/// The asset tree; every `file` is a path within it. A missing or damaged file is reported once, by name, and then
/// behaves as an empty one.
class Media {
public:
    virtual ~Media() = default;

    /// Returns at once. Chooses the "@2x" variant where the screen calls for it.
    [[nodiscard]] virtual std::shared_ptr<Picture> openPicture(const std::string& file) = 0;
    [[nodiscard]] virtual std::shared_ptr<Reel> openFilm(const std::string& file) = 0;
    [[nodiscard]] virtual Ms soundLength(const std::string& file) = 0;
    [[nodiscard]] virtual std::optional<std::string> readText(const std::string& file) = 0;
    /// Its advance and line height, in stage units.
    [[nodiscard]] virtual Size measure(const Lettering& lettering) = 0;
};

}  // namespace engine
