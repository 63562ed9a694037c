/*
 * Reads the command line, builds a session from it and plays one script, from a file or standard
 * input. An exception ends the program with a message and a failure code.
 */
#include <iostream>

#include "command_line.hpp"
#include "platform/temporary_folder.hpp"
#include "replay/interpreter.hpp"

int main(int argc, char** argv) try {
    CLI::App app("Plays Pindrel from a script, on game time and with no display.", "pindrel-replay");
    pindrel::MachineOptions options;
    std::string script;
    options.addTo(app);
    app.add_option("SCRIPT", script, "The script's file, or - for standard input")->required();
    CLI11_PARSE(app, argc, argv);

    // Declared before the session, so it is destroyed after it and the folder outlasts its user.
    const platform::TemporaryFolder scratch;
    replay::Session session({.platform = options.platform,
                             .pixels = options.size.value_or(pindrel::fullStage),
                             .assets = pindrel::findAssets(),
                             .documents = options.documents.value_or(scratch.path())});
    replay::Interpreter interpreter(session, std::cout);
    // This name has no folder part, so includes are looked up from the working directory.
    script == "-" ? interpreter.run(std::cin, "standard input") : interpreter.runFile(script);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "pindrel-replay: " << error.what() << '\n';
    return EXIT_FAILURE;
}
