/*
 * Reads the options that describe the machine and finds the folder of assets. An option that is
 * not given leaves its field at the default, and a malformed value is reported as a parsing error.
 */
#include "command_line.hpp"

#include <sstream>

namespace pindrel {

namespace fs = std::filesystem;

namespace {

Size parseSize(const std::string& text) {
    constexpr int fewestPixels = 64;
    constexpr int mostPixels = 16384;
    std::istringstream in(text);
    int width = 0;
    int height = 0;
    // The order matters, as each step reads on from the last: "1920x1080" gives 1920, then the
    // "x", then 1080 up to the end. "1920x" fails for want of a height, and "1920x1080p" because
    // text is left over.
    const bool isWellFormed = in >> width && in.get() == 'x' && in >> height && in.eof();
    if (!isWellFormed || std::min(width, height) < fewestPixels || std::max(width, height) > mostPixels) {
        throw CLI::ValidationError("--size", "expected pixels such as 1920x1080, not " + text);
    }
    return {static_cast<double>(width), static_cast<double>(height)};
}

}  // namespace

// The callbacks keep a pointer to this object, so it must stay alive and in place until the
// parsing is done.
void MachineOptions::addTo(CLI::App& app) {
    using Text = const std::string&;
    app.failure_message(CLI::FailureMessage::help);
    app.add_option_function<std::string>(
           "--platform", [this](Text name) { platform = platformNames().at(name); }, "The platform to behave as")
        ->check(CLI::IsMember(platformNames()))
        ->type_name("NAME");
    app.add_option_function<std::string>(
           "--size", [this](Text text) { size = parseSize(text); }, "The screen's size in pixels")
        ->type_name("WxH");
    app.add_option_function<std::string>(
           "--documents",
           [this](Text folder) {
               if (folder.empty()) throw CLI::ValidationError("--documents", "expected a folder, not an empty name");
               documents = folder;
           },
           "The folder for the save and the settings")
        ->type_name("DIR");
}

fs::path findAssets() {
    // Linux's link to the running program; where it does not exist, this throws.
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = programs.parent_path() / "share/pindrel/assets";
    // The folder beside the program wins. A program in /usr/bin without one gets
    // /usr/share/pindrel/assets if that exists; if neither does, the path beside the program is
    // returned all the same.
    return !fs::exists(programs / "assets") && fs::exists(installed) ? installed : programs / "assets";
}

}  // namespace pindrel
