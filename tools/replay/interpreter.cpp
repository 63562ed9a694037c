/*
 * Runs a replay script line by line against a session of the game. Each line is looked up in a
 * table of commands, which read their own arguments, send input to the session and step it frame
 * by frame, so time in a script is game time. Commands that wait share one loop with a limit, and
 * those that draw or drag share one stroke. Errors are thrown as exceptions and gain the script's
 * name and line number on their way out.
 */
#include "replay/interpreter.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

namespace replay {

using namespace pindrel;
using Action = PointerEvent::Action;
using Json = nlohmann::json;

namespace {

constexpr Ms longestWait = 120s;
/// Bounds that no test comes near, and that keep a slip of the pen from running for hours.
constexpr int mostRounds = 10'000;
constexpr int mostSteps = 10'000;
/// Deeper than any state, and shallow enough to be compared and printed without running out of stack.
constexpr int deepestClaim = 100;

// The parser calls back as it reads, so text nested too deeply is refused before the whole value
// has been built.
Json parseClaim(const std::string& text) {
    return Json::parse(text, [](int depth, Json::parse_event_t, const Json&) {
        if (depth > deepestClaim)
            throw std::runtime_error("a value nested deeper than " + std::to_string(deepestClaim));
        return true;
    });
}

// Looks a word of the script up in a table, and makes an unknown word an error instead of a
// default.
template <class T>
T choose(const std::map<std::string, T>& choices, const std::string& name) {
    const auto found = choices.find(name);
    if (found == choices.end()) throw std::runtime_error("unknown word: " + name);
    return found->second;
}

/// A claim about the state, such as `hero.noseX 791`.
struct Claim {
    // The path must be declared before the value: members are initialised in that order, and the
    // path's word has to be taken before the rest of the line.
    explicit Claim(Words& words) : path(words.word()), value(parseClaim(words.rest())) {}

    // Turns the dotted path into a JSON pointer, so `hero.noseX` becomes `/hero/noseX`. A path
    // that leads nowhere gives a text instead of an error, which lets `until` wait for a value
    // that does not exist yet.
    [[nodiscard]] Json actual(const Session& session) const {
        std::string pointer = "/" + path;
        std::ranges::replace(pointer, '.', '/');
        const Json state = session.state();
        const Json::json_pointer place(pointer);
        return state.contains(place) ? state[place] : Json("(no such value)");
    }

    std::string path;
    Json value;
};

}  // namespace

void Interpreter::run(std::istream& script, const std::filesystem::path& name) {
    // An included script changes the folder for its own includes, so the outer one is put back at
    // the end.
    const auto outerFolder = std::exchange(folder_, name.parent_path());
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        ++number;
        try {
            runLine(line);
        } catch (const std::exception& error) {
            // With nested scripts each level adds its own place in front, so the message reads
            // from the outermost script to the line that failed.
            throw std::runtime_error(name.string() + ", line " + std::to_string(number) + ": " + error.what());
        }
    }
    folder_ = outerFolder;
}

void Interpreter::runFile(const std::filesystem::path& file) {
    std::error_code error;
    // Compares real locations, so a file reached through a link or another spelling of its path is
    // still recognised.
    const auto identity = std::filesystem::canonical(file, error);
    std::ifstream script(file);
    if (error || !std::filesystem::is_regular_file(identity, error) || !script) {
        throw std::runtime_error("cannot read " + file.string());
    }
    if (std::ranges::find(running_, identity) != running_.end()) {
        throw std::runtime_error(file.string() + " is already running: it would include itself for ever");
    }
    // Listed only while it runs: a script may include the same file twice in a row, but not from
    // within itself.
    running_.push_back(identity);
    run(script, file);
    running_.pop_back();
}

// Runs one command; `repeat` calls it too, for each of its parts. Blank lines do nothing, and
// words left over after a command are an error.
void Interpreter::runLine(const std::string& line) {
    using Self = Interpreter;
    static const std::map<std::string, void (Self::*)(Words&)> commands{
        {"wait", &Self::wait},       {"settle", &Self::settle},   {"press", &Self::press},
        {"move", &Self::move},       {"release", &Self::release}, {"tap", &Self::tap},
        {"drag", &Self::drag},       {"circle", &Self::circle},   {"key", &Self::key},
        {"alert", &Self::alert},     {"event", &Self::event},     {"approach", &Self::approach},
        {"expect", &Self::expect},   {"until", &Self::until},     {"inventory", &Self::inventory},
        {"repeat", &Self::repeat},   {"include", &Self::include}, {"file", &Self::file},
        {"continue", &Self::resume}, {"shot", &Self::shot},       {"relaunch", &Self::relaunch},
        {"state", &Self::state},
    };
    Words words(line, session_.game());
    if (words.atEnd()) return;
    (this->*choose(commands, words.word()))(words);
    words.expectEnd();
}

void Interpreter::wait(Words& words) {
    const Ms span{words.number()};
    if (span < 0ms) throw std::runtime_error("time does not run backwards");
    // The time is multiplied out from the frame count and not summed, so rounding errors do not
    // build up over a long wait.
    for (int frames = 0; !hasReached(frameTime * frames, span); ++frames) session_.step();
}

void Interpreter::settle(Words&) {
    runUntilSettled();
}

// Sends the event without stepping, as `move` and `release` do, so the script decides when frames
// pass in between.
void Interpreter::press(Words& words) {
    session_.send(PointerEvent{Action::Press, words.point()});
}

void Interpreter::move(Words& words) {
    session_.send(PointerEvent{Action::Move, words.point()});
}

void Interpreter::release(Words& words) {
    session_.send(PointerEvent{Action::Release, words.point()});
}

void Interpreter::tap(Words& words) {
    tapAt(words.point());
}

void Interpreter::drag(Words& words) {
    constexpr int usualSteps = 8;
    const Point from = words.point();
    const Point to = words.point();
    // The step count may be left out, and is then 8.
    const int steps = words.atEnd() ? usualSteps : words.count(1, mostSteps);
    stroke([=](double t) { return Point{std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)}; }, steps);
}

void Interpreter::circle(Words& words) {
    const Point centre = words.point();
    const double radius = words.number();
    const double degrees = words.number();
    const int steps = words.count(1, mostSteps);
    // Starts at the angle 0 and turns by an equal share each step: 360 degrees in 36 steps are 10
    // degrees a step.
    stroke([=](double t) { return Transform::placing(centre, degrees * t)({radius, 0}); }, steps);
}

void Interpreter::key(Words& words) {
    pressKey(choose<Key>({{"tab", Key::Tab}, {"escape", Key::Escape}}, words.word()));
}

void Interpreter::alert(Words& words) {
    Engine& engine = session_.game().engine;
    const double button = words.number();
    const Alert* shown = engine.alerts.current();
    // Buttons count from 1. The check comes before the press, so a script cannot answer an alert
    // that is not showing.
    if (shown == nullptr || button < 1 || button > std::ssize(shown->buttons)) {
        throw std::runtime_error("there is no such button");
    }
    engine.alerts.press(static_cast<int>(button));
    engine.context.scheduler.runDeferred();
}

void Interpreter::event(Words& words) {
    session_.send(choose<AppEvent>(
        {{"suspend", AppEvent::Suspend}, {"resume", AppEvent::Resume}, {"exit", AppEvent::Exit}}, words.word()));
}

// Walks the hero by tapping the floor near one edge of the stage until the wanted place is in
// view, at least 40 from either side. On a stage 1024 wide, a place at 1500 with no offset lies
// beyond 984, so the tap goes to 1024 - 110 = 914. The camera is checked each round, as a tap may
// lead to a scene without one.
void Interpreter::approach(Words& words) {
    constexpr double margin = 40;
    constexpr double clearOfExits = 110;
    constexpr int mostTaps = 20;
    const double roomX = words.number();
    const Game& game = session_.game();
    for (int taps = 0; taps < mostTaps && game.camera; ++taps) {
        const double onStage = roomX - game.camera->currXOffset();
        if (onStage >= margin && onStage <= game.stageWidth - margin) return;
        tapAt({onStage < margin ? clearOfExits : game.stageWidth - clearOfExits, game.stageHeight - 2});
        runUntilSettled();
    }
    throw std::runtime_error("the floor does not lead there");
}

void Interpreter::inventory(Words& words) {
    const bool open = choose<bool>({{"open", true}, {"close", false}}, words.word());
    const Game& game = session_.game();
    runUntil([&] { return game.playerControl(); }, "touch");
    // Needed because the same key both opens and closes: pressing it now would undo the wanted
    // state.
    if (game.inventoryOpen == open) return;
    if (game.deviceInfo.hasCursor) {
        pressKey(Key::Tab);
    } else if (open) {
        // A drag to the left in four moves of 25, from 110 to 210 short of the right edge.
        stroke([&](double t) { return Point{game.stageWidth - 110 - 100 * t, 120}; }, 4);
    } else {
        tapAt(game.stageCentre);
    }
    runUntil([&] { return game.inventoryOpen == open && game.playerControl(); }, "the inventory");
}

// Compares at once, without a step. Numbers compare by value, so 791 equals 791.0, but fractions
// must match exactly.
void Interpreter::expect(Words& words) {
    const Claim claim(words);
    if (const Json actual = claim.actual(session_); actual != claim.value) {
        throw std::runtime_error(claim.path + " is " + actual.dump() + ", not " + claim.value.dump());
    }
}

void Interpreter::until(Words& words) {
    const Claim claim(words);
    runUntil([&] { return claim.actual(session_) == claim.value; }, claim.path + " " + claim.value.dump());
}

void Interpreter::repeat(Words& words) {
    const int count = words.count(0, mostRounds);
    const std::string commands = words.rest();
    for (int round = 0; round < count; ++round) {
        std::istringstream parts(commands);
        // Splits at each semicolon, whatever stands around it, so a `repeat` inside another gets
        // only the one command up to the next semicolon.
        for (std::string command; std::getline(parts, command, ';');) runLine(command);
    }
}

void Interpreter::include(Words& words) {
    runFile(folder_ / words.word());
}

// Writes the document but does not tell the running game, so a launch should follow, as with
// `continue`.
void Interpreter::file(Words& words) {
    const std::string name =
        choose<std::string>({{"save", saveFileName}, {"settings", settingsFileName}}, words.word());
    if (!session_.machine().ports().documents.write(name, words.rest()))
        throw std::runtime_error("cannot write " + name);
}

void Interpreter::relaunch(Words&) {
    session_.launch();
}

void Interpreter::resume(Words&) {
    session_.launch();
    runUntilSettled();
    // Fetched after the launch, so that it refers to the game that is now running.
    const Game& game = session_.game();
    if (!game.gameState.gameInProgress) throw std::runtime_error("there is no saved game");
    tapAt({690, game.deviceInfo.byShape(380.0, 284.0)});
    runUntil([&] { return isRoom(game.currentScene()); }, "a room");
}

void Interpreter::shot(Words& words) {
    session_.machine().screenshot(session_.game().engine.drawList(), words.word());
}

void Interpreter::state(Words&) {
    out_ << session_.state() << std::endl;
}

// Tests the condition before the first step, so one that already holds costs no frame. The limit
// is 120 s of game time, however long the computer takes.
void Interpreter::runUntil(const Condition& condition, const std::string& what) {
    for (int frames = 0; !condition(); ++frames) {
        if (frameTime * frames >= longestWait) throw std::runtime_error("gave up waiting for " + what);
        session_.step();
    }
}

void Interpreter::runUntilSettled() {
    runUntil([this] { return session_.isSettled(); }, "the game to settle");
}

// Press and release go out together, before the one step that follows.
void Interpreter::tapAt(Point spot) {
    session_.send(PointerEvent{Action::Press, spot});
    session_.send(PointerEvent{Action::Release, spot});
    session_.step();
}

void Interpreter::pressKey(Key which) {
    session_.send(KeyEvent{which, true});
    session_.send(KeyEvent{which, false});
    session_.step();
}

void Interpreter::stroke(const std::function<Point(double)>& path, int steps) {
    session_.send(PointerEvent{Action::Press, path(0)});
    for (int step = 1; step <= steps; ++step) {
        // The cast matters: whole-number division would give 0 for each step but the last. A
        // stroke of 8 steps takes 9 frames, as the release gets one of its own.
        session_.send(PointerEvent{Action::Move, path(static_cast<double>(step) / steps)});
        session_.step();
    }
    session_.send(PointerEvent{Action::Release, path(1)});
    session_.step();
}

}  // namespace replay
