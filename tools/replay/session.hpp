#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>

#include "app.hpp"
#include "platform/headless.hpp"

namespace replay {

struct Setup {
    pindrel::Platform platform = pindrel::defaultPlatform;
    engine::Size pixels{1024, 768};
    std::filesystem::path assets = "assets";
    std::filesystem::path documents;
};

/// The real game on a machine with no display and no sound card, where time passes only when it is told to.
class Session {
public:
    /// The game runs on `ports`, which outlive it, if they are given.
    explicit Session(Setup chosen, std::optional<engine::Ports> ports = std::nullopt);

    const Setup setup;
    /// Called after every frame.
    engine::Callback afterFrame;

    [[nodiscard]] pindrel::Game& game() const { return app_->game; }
    [[nodiscard]] platform::Headless& machine() { return machine_; }

    /// Starts the game afresh on the same documents folder. The old one gets no exit event.
    void launch();
    void send(const engine::Event& event) const { app_->engine.handle(event); }
    void step() const;

    /// Touch is allowed, and the hero and the camera stand still.
    [[nodiscard]] bool isSettled() const;
    [[nodiscard]] nlohmann::json state() const;

private:
    pindrel::DeviceInfo device_;
    platform::Headless machine_;
    engine::Ports ports_;
    std::unique_ptr<pindrel::App> app_;
};

}  // namespace replay
