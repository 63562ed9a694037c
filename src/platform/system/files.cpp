/*
 * Reads whole files, tests for regular ones and builds file URLs; file system errors in the first
 * two become an empty or false result.
 */
#include "platform/system/files.hpp"

#include <fstream>
#include <string_view>

namespace platform {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const fs::path& file, std::size_t mostBytes) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error || size > mostBytes) return std::nullopt;
    std::string bytes(size, '\0');
    // A read that comes up short sets the stream's fail state, so a file that shrank after it was
    // measured gives nothing.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool isFile(const fs::path& file) {
    std::error_code error;
    return fs::is_regular_file(file, error);
}

std::string fileUrl(const fs::path& file) {
    constexpr std::string_view plain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~/";
    constexpr std::string_view hex = "0123456789ABCDEF";
    std::string url = "file://";
    for (const char letter : fs::absolute(file).lexically_normal().string()) {
        // A plain char may be negative, which would spoil the indexes below. A space, 32, becomes
        // %20.
        const auto byte = static_cast<unsigned char>(letter);
        if (plain.find(letter) != std::string_view::npos) {
            url += letter;
        } else {
            url += {'%', hex[byte / 16], hex[byte % 16]};
        }
    }
    return url;
}

}  // namespace platform
