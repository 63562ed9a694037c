#pragma once

#include "engine/engine.hpp"
#include "platform/asset_fixture.hpp"
#include "platform/media/media_library.hpp"
#include "platform/window/window.hpp"
#include "support/fake_ports.hpp"

namespace platform {

/// An engine and a window in memory, which is twice as wide as the stage needs.
class WindowFixture : public AssetFixture {
protected:
    support::FakeHost host;
    support::FakeSpeakers speakers;
    support::NoDocuments documents;
    AssetTree tree{assets, host};
    MediaLibrary library{tree, MediaLibrary::Decoding::WhenOpened, nullptr};
    Video video{Video::Output::Memory};
    Window window{"", {400, 200}, SDL_WINDOW_HIDDEN};
    engine::Engine game{{library, speakers, documents, host}, {{{100, 100}}}};
};

}  // namespace platform
