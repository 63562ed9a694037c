/*
 * Turns asset names into paths under one root folder, and passes complaints about bad ones to the
 * host.
 */
#include "platform/system/asset_tree.hpp"

#include <stdexcept>

#include "platform/system/files.hpp"

namespace platform {

namespace fs = std::filesystem;

AssetTree::AssetTree(fs::path root, engine::Host& host) : root_(std::move(root)), host_(host) {
    std::error_code error;
    if (!fs::is_directory(root_, error)) throw std::runtime_error("the asset tree is missing: " + root_.string());
}

std::optional<fs::path> AssetTree::find(const std::string& file) {
    fs::path path = pathOf(file);
    if (isFile(path)) return path;
    report("missing", file);
    return std::nullopt;
}

void AssetTree::report(const std::string& fault, const std::string& file) {
    // The set holds names without their fault, so a file reported as missing is not reported later
    // as damaged.
    if (reported_.insert(file).second) host_.report(fault + " asset " + file);
}

}  // namespace platform
