#include "platform/system/document_folder.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

#include "platform/system/files.hpp"

namespace platform {

namespace fs = std::filesystem;

namespace {

/// Readable by all, less what the user's umask takes away.
constexpr mode_t newFileMode = 0666;

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

DocumentFolder::DocumentFolder(fs::path folder) : folder_(std::move(folder)) {
    // Past a file-size limit, a write then fails as any other does, instead of ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
}

bool DocumentFolder::exists(const std::string& name) {
    std::error_code error;
    return fs::exists(folder_ / name, error);
}

bool DocumentFolder::canRead(const std::string& name) {
    // Not held up by a pipe.
    const int file = open((folder_ / name).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    return file >= 0 && close(file) == 0;
}

std::optional<std::string> DocumentFolder::read(const std::string& name, std::size_t mostBytes) {
    return readFile(folder_ / name, mostBytes);
}

bool DocumentFolder::write(const std::string& name, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(folder_, error);
    const fs::path path = folder_ / name;
    // Whatever stands at the name goes first, and only a new file of our own is opened: a link there is never
    // followed out of the folder, and a pipe there cannot hold the game up.
    if (unlink(path.c_str()) != 0 && errno != ENOENT) return false;
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, newFileMode);
    if (file < 0) return false;
    const bool isOnDisk = writeAll(file, bytes) && fsync(file) == 0;
    return close(file) == 0 && isOnDisk;
}

bool DocumentFolder::rename(const std::string& from, const std::string& to) {
    return std::rename((folder_ / from).c_str(), (folder_ / to).c_str()) == 0 && flushNames();
}

bool DocumentFolder::remove(const std::string& name) {
    if (unlink((folder_ / name).c_str()) != 0) return errno == ENOENT;
    return flushNames();
}

bool DocumentFolder::flushNames() const {
    const int folder = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return false;
    const bool isFlushed = fsync(folder) == 0;
    return close(folder) == 0 && isFlushed;
}

}  // namespace platform
