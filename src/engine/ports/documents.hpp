#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The folder in which the game keeps the player's files.
class Documents {
public:
    virtual ~Documents() = default;

    /// False where there is no folder at all, which the player has been told once. Nothing is kept then.
    [[nodiscard]] virtual bool hasFolder() const { return true; }
    [[nodiscard]] virtual bool exists(const std::string& name) = 0;
    /// Whether the file may be opened for reading, whatever it holds.
    [[nodiscard]] virtual bool canRead(const std::string& name) = 0;
    /// Nothing if the file is absent, unreadable or longer than `mostBytes`.
    [[nodiscard]] virtual std::optional<std::string> read(const std::string& name, std::size_t mostBytes) = 0;
    /// Puts a new file in the place of whatever has that name, writes it and flushes it to disk. A failure may leave
    /// part of it behind.
    [[nodiscard]] virtual bool write(const std::string& name, std::string_view bytes) = 0;
    /// Replaces `to` in one step; true once the new name is on disk.
    [[nodiscard]] virtual bool rename(const std::string& from, const std::string& to) = 0;
    /// True if the file is gone afterwards, also when there was none.
    [[nodiscard]] virtual bool remove(const std::string& name) = 0;
};

}  // namespace engine
