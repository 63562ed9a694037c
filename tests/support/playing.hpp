#pragma once

#include <gtest/gtest.h>

#include <iostream>
#include <nlohmann/json.hpp>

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
    explicit Playing(const Machine& machine = desktop)
        : session({.platform = machine.platform, .pixels = machine.pixels, .documents = documents.path()}) {}

    void play(const std::string& script) {
        std::istringstream lines(script);
        replay::Interpreter(session, std::cout).run(lines, scriptFolder / "(inline)");
    }
    [[nodiscard]] pindrel::Game& game() const { return session.game(); }

    TemporaryFolder documents;
    replay::Session session;
};

}  // namespace support
