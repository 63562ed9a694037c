#pragma once

#include "engine/ports/documents.hpp"

namespace platform {

/// Stands in for the documents folder when the user has none that can be used. The game then plays on, and keeps
/// nothing.
class NoFolder : public engine::Documents {
public:
    [[nodiscard]] bool hasFolder() const override { return false; }
    bool exists(const std::string& /*name*/) override { return false; }
    bool canRead(const std::string& /*name*/) override { return false; }
    std::optional<std::string> read(const std::string& /*name*/, std::size_t /*mostBytes*/) override { return {}; }
    bool write(const std::string& /*name*/, std::string_view /*bytes*/) override { return false; }
    bool rename(const std::string& /*from*/, const std::string& /*to*/) override { return false; }
    bool remove(const std::string& /*name*/) override { return true; }
};

}  // namespace platform
