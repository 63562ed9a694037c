#pragma once

#include "engine/ports/documents.hpp"
#include "engine/ports/host.hpp"
#include "engine/ports/media.hpp"
#include "engine/ports/speakers.hpp"

namespace engine {

/// All that the engine asks of the machine. They outlive the engine.
struct Ports {
    Media& media;
    Speakers& speakers;
    Documents& documents;
    Host& host;
};

}  // namespace engine
