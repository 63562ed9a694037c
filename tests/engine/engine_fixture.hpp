#pragma once

#include <gmock/gmock.h>

#include <utility>

#include "engine/core/script.hpp"
#include "engine/engine.hpp"
#include "support/fake_ports.hpp"

namespace engine {

using testing::ElementsAre;
using testing::IsEmpty;

/// An engine on fake ports, with a diary in which callbacks note that they ran.
class EngineFixture : public testing::Test {
protected:
    using Diary = std::vector<std::string>;

    support::FakeMedia media;
    support::FakeSpeakers speakers;
    support::NoDocuments documents;
    support::FakeHost host;
    Diary diary;
    Engine game{{media, speakers, documents, host}, {{{1024, 768}}, "font.ttf"}};
    Group& stage = game.stage;

    Callback note(std::string entry) {
        return [this, entry = std::move(entry)] { diary.push_back(entry); };
    }
    /// What has been noted since the last call.
    Diary news() { return std::exchange(diary, {}); }

    void step(int frames = 1) {
        for (; frames > 0; --frames) game.step();
    }
    void press(Point at) { game.handle(PointerEvent{PointerEvent::Action::Press, at}); }
    void move(Point at) { game.handle(PointerEvent{PointerEvent::Action::Move, at}); }
    void release(Point at) { game.handle(PointerEvent{PointerEvent::Action::Release, at}); }
    void tap(Point at) {
        press(at);
        release(at);
    }
};

}  // namespace engine
