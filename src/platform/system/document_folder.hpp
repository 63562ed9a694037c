#pragma once

#include <filesystem>

#include "engine/ports/documents.hpp"

namespace platform {

/// The player's files, in a folder that is made with the first of them. What it has done survives a power cut, and
/// what it could not bring to the disk is a failure.
class DocumentFolder : public engine::Documents {
public:
    explicit DocumentFolder(std::filesystem::path folder);

    bool exists(const std::string& name) override;
    bool canRead(const std::string& name) override;
    std::optional<std::string> read(const std::string& name, std::size_t mostBytes) override;
    bool write(const std::string& name, std::string_view bytes) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool remove(const std::string& name) override;

private:
    [[nodiscard]] bool flushNames() const;

    std::filesystem::path folder_;
};

}  // namespace platform
