/*
 * Reads the command line, opens the desktop, builds the app on it and runs the game to its exit.
 */
#include <iostream>

#include "app.hpp"
#include "command_line.hpp"
#include "platform/desktop.hpp"

// The try spans the whole body, so an exception while the desktop or the app is being built also
// ends as one line and a failing exit code.
int main(int argc, char** argv) try {
    CLI::App commandLine("A dog wakes on the Moon and finds his way home.", "pindrel");
    pindrel::MachineOptions options;
    bool isFullscreen = false;
    options.addTo(commandLine);
    commandLine.add_flag("--fullscreen", isFullscreen, "Fill the display");
    CLI11_PARSE(commandLine, argc, argv);

    platform::Desktop desktop({.name = pindrel::applicationName,
                               .assets = pindrel::findAssets(),
                               .documents = options.documents,
                               .size = options.size,
                               .isFullscreen = isFullscreen});
    const pindrel::DeviceInfo device(options.platform, desktop.pixels());
    // Declared after the desktop so that it is destroyed first, since its engine works through the
    // desktop's ports.
    pindrel::App app(desktop.ports(device.stage), device);
    app.engine.handle(engine::AppEvent::Start);
    try {
        desktop.run(app.engine);
    } catch (...) {
        // The game catches its own faults; this is the machine failing under it. The exit event keeps the progress.
        app.engine.handle(engine::AppEvent::Exit);
        // Goes on to the handler around main, which prints it.
        throw;
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "pindrel: " << error.what() << '\n';
    return EXIT_FAILURE;
}
