#include "platform/system/document_folder.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/system/files.hpp"

namespace platform {

namespace fs = std::filesystem;

bool DocumentFolder::exists(const std::string& name) {
    std::error_code error;
    return fs::exists(folder_ / name, error);
}

std::optional<std::string> DocumentFolder::read(const std::string& name, std::size_t mostBytes) {
    return readFile(folder_ / name, mostBytes);
}

bool DocumentFolder::write(const std::string& name, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(folder_, error);
    std::FILE* file = std::fopen((folder_ / name).c_str(), "wbe");
    if (file == nullptr) return false;
    const bool isWritten = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1;
    const bool isOnDisk = isWritten && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    return std::fclose(file) == 0 && isOnDisk;
}

bool DocumentFolder::rename(const std::string& from, const std::string& to) {
    if (std::rename((folder_ / from).c_str(), (folder_ / to).c_str()) != 0) return false;
    flushNames();
    return true;
}

bool DocumentFolder::remove(const std::string& name) {
    if (unlink((folder_ / name).c_str()) != 0) return errno == ENOENT;
    flushNames();
    return true;
}

void DocumentFolder::flushNames() const {
    const int folder = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

}  // namespace platform
