#pragma once

#include <filesystem>
#include <functional>
#include <source_location>
#include <string>
#include <vector>

#include "bake/tray.hpp"

namespace art {

/// Makes a few related files of the asset tree.
struct Recipe {
    std::string name;  ///< Such as "rooms/ext_crater"; what a pattern on the command line is matched against.
    std::function<void(Tray&)> make;
    double seconds;                ///< Roughly how long it takes. Long recipes start first.
    std::filesystem::path source;  ///< The file that added it; it is baked again when that, or what it uses, changes.
};

/// The list of all recipes.
class Cookbook {
public:
    void add(std::string name, std::function<void(Tray&)> make, double seconds = 1,
             std::source_location where = std::source_location::current()) {
        recipes_.push_back({std::move(name), std::move(make), seconds, where.file_name()});
    }

    [[nodiscard]] const std::vector<Recipe>& recipes() const { return recipes_; }

private:
    std::vector<Recipe> recipes_;
};

}  // namespace art
