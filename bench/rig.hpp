#pragma once

#include "command_line.hpp"
#include "meters.hpp"
#include "platform/sound/channel_speakers.hpp"
#include "platform/system/console_host.hpp"
#include "platform/system/document_folder.hpp"
#include "platform/temporary_folder.hpp"
#include "platform/window/presenter.hpp"
#include "replay/session.hpp"

namespace bench {

inline constexpr engine::Size fullHd{1920, 1080};
/// The forest has the most layers to paint of all the rooms.
inline constexpr const char* inTheForest =
    R"({"currRoom": "rooms.ext_forest", "currInventory": [{"label": "Dog Tag"}]})";

/// Runs a replay script whose `include` looks among the chapters of the story.
void play(replay::Session& session, const std::string& script);

/// A library that remembers the pictures it has opened.
class NotingLibrary : public platform::MediaLibrary {
public:
    using MediaLibrary::MediaLibrary;

    std::shared_ptr<engine::Picture> openPicture(const std::string& file) override;
    /// The names of those that something still holds.
    [[nodiscard]] std::vector<std::string> picturesInUse() const;

private:
    std::map<std::string, std::weak_ptr<engine::Picture>> opened_;
};

/// The real game with all that it has on a desktop: a window of 1920 x 1080, decoding threads and a mixer. Only its
/// time is in the benchmark's hands, and nothing is painted until that asks for it.
struct Rig {
    Rig() { library.setScreen(stage, fullHd); }

    [[nodiscard]] pindrel::Game& game() const { return session.game(); }
    [[nodiscard]] engine::Engine& engine() const { return game().engine; }
    /// Continues a saved game, and waits until the player has control.
    void continueFrom(const std::string& save) { play(session, "file save " + save + "\ncontinue\nsettle"); }
    /// Paints the game as it stands.
    void show() { presenter.show(engine().drawList(), stage); }

    const engine::StageConfig stage = pindrel::DeviceInfo(pindrel::defaultPlatform, fullHd).stage;
    platform::ConsoleHost host;
    platform::AssetTree assets{pindrel::findAssets(), host};
    platform::TemporaryFolder folder;
    platform::DocumentFolder documents{folder.path()};
    platform::Window window{"pindrel-bench", fullHd, 0};
    std::unique_ptr<platform::Mixer> mixer = platform::Mixer::open();
    platform::ChannelSpeakers speakers{assets, mixer.get()};
    NotingLibrary library{assets, platform::MediaLibrary::Decoding::WhenOpened, mixer.get()};
    platform::Presenter presenter{window, library};
    replay::Session session{{.pixels = fullHd, .assets = pindrel::findAssets(), .documents = folder.path()},
                            engine::Ports{library, speakers, documents, host}};
};

/// Null unless the command is a quad with that kind of fill.
template <class Fill>
const Fill* fillOf(const engine::DrawList::value_type& command) {
    const auto* quad = std::get_if<engine::Quad>(&command);
    return quad != nullptr ? std::get_if<Fill>(&quad->fill) : nullptr;
}

/// Whether the black of a change of scene hides everything.
[[nodiscard]] bool isBlackedOut(const engine::DrawList& list);

}  // namespace bench
