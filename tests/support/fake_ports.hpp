#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ports/ports.hpp"
#include "platform/system/no_folder.hpp"

namespace support {

struct FakeReel : engine::Reel {
    explicit FakeReel(engine::Ms runningTime) : total(runningTime) {}

    engine::Ms total;
    std::optional<engine::Ms> soundAt;  ///< While its sound plays.
    double volume = 0;

    [[nodiscard]] engine::Ms length() const override { return total; }
    void runAt(engine::Ms position, double level) override {
        soundAt = position;
        volume = level;
    }
    void pause() override { soundAt.reset(); }
};

/// Assets that are only names. What has not been given a length or a text is missing.
struct FakeMedia : engine::Media {
    std::map<std::string, engine::Ms> lengths;
    std::map<std::string, std::string> texts;
    std::vector<std::weak_ptr<engine::Picture>> pictures;  ///< In the order of their opening.
    std::shared_ptr<FakeReel> lastReel;

    std::shared_ptr<engine::Picture> openPicture(const std::string& /*file*/) override {
        auto picture = std::make_shared<engine::Picture>();
        pictures.emplace_back(picture);
        return picture;
    }
    std::shared_ptr<engine::Reel> openFilm(const std::string& file) override {
        return lastReel = std::make_shared<FakeReel>(lengths[file]);
    }
    engine::Ms soundLength(const std::string& file) override { return lengths[file]; }
    std::optional<std::string> readText(const std::string& file) override {
        return texts.contains(file) ? std::optional(texts[file]) : std::nullopt;
    }
    engine::Size measure(const engine::Lettering& lettering) override {
        return {lettering.size * static_cast<double>(lettering.text.size()) / 2, lettering.size};
    }
};

/// Remembers what each channel was last told.
struct FakeSpeakers : engine::Speakers {
    struct Orders {
        std::string file;
        engine::Ms from{};
        int loops = 0;
        bool isPaused = false;
        double gain = 1;
    };
    std::map<engine::Channel, Orders> channels;

    void play(engine::Channel channel, const std::string& file, engine::Ms from, int loops) override {
        channels[channel] = {file, from, loops, false, channels[channel].gain};
    }
    void stop(engine::Channel channel) override { channels[channel].file.clear(); }
    void setPaused(engine::Channel channel, bool paused) override { channels[channel].isPaused = paused; }
    void setGain(engine::Channel channel, double gain) override { channels[channel].gain = gain; }
};

/// No folder at all: it holds nothing and takes nothing, as when the user has none that can be used.
using NoDocuments = platform::NoFolder;

struct FakeHost : engine::Host {
    std::vector<std::string> problems;

    void hint(engine::SystemHint /*hint*/) override {}
    void showSystemCursor(bool /*shown*/) override {}
    void openPage(const std::string& /*file*/) override {}
    void print(const std::string& /*line*/) override {}
    void report(const std::string& problem) override { problems.push_back(problem); }
};

}  // namespace support
