#pragma once

#include <iosfwd>

#include "replay/session.hpp"
#include "replay/words.hpp"

namespace replay {

/// Plays a session from a text script; docs/testing.md lists the commands. A bad line or a failed wait throws an error
/// that names the line.
class Interpreter {
public:
    Interpreter(Session& session, std::ostream& out) : session_(session), out_(out) {}

    /// `name` is for errors, and `include` looks beside it.
    void run(std::istream& script, const std::filesystem::path& name);
    void runFile(const std::filesystem::path& file);

private:
    void runLine(const std::string& line);

    void wait(Words& words);
    void settle(Words& words);
    void press(Words& words);
    void move(Words& words);
    void release(Words& words);
    void tap(Words& words);
    void drag(Words& words);
    void circle(Words& words);
    void key(Words& words);
    void alert(Words& words);
    void event(Words& words);
    void approach(Words& words);
    void inventory(Words& words);
    void expect(Words& words);
    void until(Words& words);
    void repeat(Words& words);
    void include(Words& words);
    void file(Words& words);
    void relaunch(Words& words);
    void resume(Words& words);
    void shot(Words& words);
    void state(Words& words);

    void runUntil(const pindrel::Condition& condition, const std::string& what);
    void runUntilSettled();
    void tapAt(engine::Point spot);
    void pressKey(engine::Key which);
    /// Presses at `path(0)`, moves along it, one step a frame, and releases at `path(1)`.
    void stroke(const std::function<engine::Point(double)>& path, int steps);

    Session& session_;
    std::ostream& out_;
    std::filesystem::path folder_;
    /// The files being run, the outermost first.
    std::vector<std::filesystem::path> running_;
};

}  // namespace replay
