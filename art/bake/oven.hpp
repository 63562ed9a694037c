#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

#include "bake/cookbook.hpp"

namespace art {

struct BakeOrder {
    std::filesystem::path sources;
    std::filesystem::path build;  ///< Receives assets/, proofs/ and the oven's own records.
    std::string pattern;          ///< Bakes the recipes whose name contains it; when empty, all that are out of date.
    bool proofs = false;
    /// When the recipes were compiled. One whose source is newer is baked, but does not count as up to date.
    std::filesystem::file_time_type compiled = std::filesystem::file_time_type::max();
    bool updatesOneLine = false;  ///< Shows progress as one line that changes, as suits a terminal.
};

/// Bakes recipes on all cores and reports on `progress`. A recipe is done only once its receipt is written, which
/// comes last. A full bake also clears out the files that no recipe makes any more. Throws when a recipe fails.
void bake(const Cookbook& cookbook, const BakeOrder& order, std::ostream& progress);

}  // namespace art
