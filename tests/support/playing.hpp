#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>

#include "quarnel/save_format.hpp"
#include "replay/interpreter.hpp"
#include "support/temporary_folder.hpp"

namespace support {

inline const std::filesystem::path scriptFolder = PINDREL_SCRIPTS;

struct Machine {
    const char* name;
    pindrel::Platform platform;
    engine::Size pixels;
};

inline constexpr Machine desktop{"desktop_4x3", pindrel::Platform::MacOs, {1024, 768}};
inline constexpr Machine wideDesktop{"desktop_16x9", pindrel::Platform::Win32, {1920, 1080}};
inline constexpr Machine tablet{"tablet_4x3", pindrel::Platform::Ios, {2048, 1536}};
inline constexpr Machine phone{"phone_16x9", pindrel::Platform::Android, {1920, 1080}};

/// The real game with an empty documents folder of its own, played from scripts. A failed line throws.
class Playing {
public:
    explicit Playing(const Machine& machine = desktop, const std::filesystem::path& assets = "assets")
        : session({.platform = machine.platform,
                   .pixels = machine.pixels,
                   .assets = assets,
                   .documents = documents.path()}) {}

    void play(const std::string& script) {
        std::istringstream lines(script);
        replay::Interpreter(session, std::cout).run(lines, scriptFolder / "(inline)");
    }
    /// Continues from that save, and waits until the room takes touches.
    void startFrom(const pindrel::GameState& save) {
        play("file save " + pindrel::encodeSave(save) + "\n continue \n settle");
    }
    /// Runs until `wait` has ended, and says how long that took, in whole milliseconds.
    long await(const engine::Wait& wait) const {
        const engine::Ms start = game().engine.now();
        while (wait.isPending()) session.step();
        return std::lround((game().engine.now() - start).count());
    }

    [[nodiscard]] pindrel::Game& game() const { return session.game(); }
    [[nodiscard]] pindrel::Hero& hero() const { return *game().player; }
    [[nodiscard]] pindrel::Camera& camera() const { return *game().camera; }

    TemporaryFolder documents;
    replay::Session session;
};

/// A test that starts with the hero standing in the forest: 2048 wide, with a flat floor.
class InTheForest : public testing::Test, protected Playing {
protected:
    static constexpr double floorY = 650;

    InTheForest() { startFrom({.currRoom = pindrel::SceneId::ExtForest}); }

    void stand(double noseX, pindrel::Facing facing) const {
        hero().rest();
        hero().face(facing);
        hero().place(noseX, floorY);
    }
};

}  // namespace support
