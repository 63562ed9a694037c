/*
 * Copies three font files from their places on disk into the tray, under the names listed here.
 */
#include "ui/fonts.hpp"

#include "bake/locations.hpp"

namespace art {

namespace fs = std::filesystem;

void addFonts(Cookbook& cookbook) {
    cookbook.add("ui/fonts", [](Tray& tray) {
        const std::pair<std::string, fs::path> fonts[] = {
            {"Montserrat-Medium.ttf", locations::montserrat() / "Montserrat_500Medium.ttf"},
            {"Montserrat-MediumItalic.ttf", locations::montserrat() / "Montserrat_500Medium_Italic.ttf"},
            {"Aldous Vertical.otf", locations::posterFont()},
        };
        for (const auto& font : fonts) {
            tray.put(font.first, [&](const fs::path& file) {
                // Without this option a file left from an earlier bake would make copy_file throw,
                // as a missing source does.
                fs::copy_file(font.second, file, fs::copy_options::overwrite_existing);
            });
        }
    });
}

}  // namespace art
