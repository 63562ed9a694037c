/*
 * Moves finished files into the asset tree and notes their names. Each path is handed out with its
 * folder already made, so whoever writes there need not create it.
 */
#include "bake/tray.hpp"

#include <fstream>
#include <stdexcept>

namespace art {

namespace fs = std::filesystem;

namespace {

fs::path withFolder(fs::path file) {
    fs::create_directories(file.parent_path());
    return file;
}

}  // namespace

Tray::Tray(fs::path assets, fs::path scratch, std::optional<fs::path> proofs)
    : assets_(std::move(assets)), scratch_(std::move(scratch)), proofs_(std::move(proofs)) {}

// If `write` throws, the asset tree and the contents stay as they were. Scratch and assets should
// share a file system, since a rename may fail across two. The lock covers only the set, so
// threads can write different assets at once.
void Tray::put(const std::string& asset, const std::function<void(const fs::path&)>& write) {
    const fs::path partial = scratchFile("partial/" + asset);
    write(partial);
    fs::rename(partial, withFolder(assets_ / asset));
    const std::lock_guard lock(mutex_);
    contents_.insert(asset);
}

void Tray::putBytes(const std::string& asset, std::string_view bytes) {
    put(asset, [&](const fs::path& file) {
        std::ofstream out(file, std::ios::binary);
        out << bytes;
        // Closing flushes the stream, so that a late write error shows in the test below.
        out.close();
        if (!out) throw std::runtime_error("cannot write " + file.string());
    });
}

fs::path Tray::scratchFile(const std::string& name) const {
    return withFolder(scratch_ / name);
}

std::optional<fs::path> Tray::proofFile(const std::string& name) const {
    if (!proofs_) return std::nullopt;
    return withFolder(*proofs_ / name);
}

}  // namespace art
