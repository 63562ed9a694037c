/*
 * Feeds the player scripts that it must refuse, and checks that the error names both the place and
 * the reason. Bad counts, values nested too deep, and includes that loop or name a folder are
 * covered.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "support/playing.hpp"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// A script that would run for ever, overflow the stack or do nothing unasked ends with an error that names its line.
class BadScripts : public testing::Test, protected support::Playing {
protected:
    auto failsAt(const std::string& where, const std::string& message) {
        // Looks for a part of the message only, so the path in front of a script's name may vary
        // with the temporary folder.
        return ThrowsMessage<std::runtime_error>(HasSubstr(where + ": " + message));
    }
    void write(const std::string& name, const std::string& text) { std::ofstream(documents.path() / name) << text; }
};

TEST_F(BadScripts, AreRefusedLineByLine) {
    const std::string count = "expected a whole number from ";
    const std::pair<std::string, std::string> cases[] = {
        {"repeat -1 wait 1", count + "0 to 10000, not -1"},
        {"repeat 1.5 wait 1", count + "0 to 10000, not 1.5"},
        {"repeat 1e12 wait 1", count + "0 to 10000, not 1e12"},
        {"drag 0 0 10 10 0", count + "1 to 10000, not 0"},
        {"circle 500 300 50 90 -2", count + "1 to 10000, not -2"},
        {"expect hero " + std::string(100'000, '['), "a value nested deeper than 100"},
    };
    for (const auto& [line, message] : cases) {
        EXPECT_THAT([&] { play("wait 1\n" + line); }, failsAt("(inline), line 2", message)) << line;
    }
}

TEST_F(BadScripts, MayNotIncludeThemselvesNorBeAFolder) {
    write("self.replay", "wait 1\ninclude self.replay\n");
    write("ping.replay", "include pong.replay\n");
    write("pong.replay", "wait 1\ninclude ping.replay\n");
    const auto folder = documents.path();
    EXPECT_THAT([&] { play("include " + (folder / "self.replay").string()); },
                failsAt("self.replay, line 2", (folder / "self.replay").string() + " is already running"));
    // The error names the place where the ring closes: pong's second line, not the include that
    // began it.
    EXPECT_THAT([&] { play("include " + (folder / "ping.replay").string()); },
                failsAt("pong.replay, line 2", (folder / "ping.replay").string() + " is already running"));
    // A folder exists as a path but has no text to play, so it is refused as unreadable.
    EXPECT_THAT([&] { play("wait 1\ninclude " + folder.string()); },
                failsAt("(inline), line 2", "cannot read " + folder.string()));
}

}  // namespace
