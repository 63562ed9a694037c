#pragma once

#include <iostream>

#include "engine/ports/host.hpp"

namespace platform {

/// A host that has only its standard output and standard error.
class ConsoleHost : public engine::Host {
public:
    void hint(engine::SystemHint /*hint*/) override {}
    void showSystemCursor(bool /*shown*/) override {}
    void openPage(const std::string& /*file*/) override {}
    void print(const std::string& line) override { std::cout << line << '\n' << std::flush; }
    void report(const std::string& problem) override { std::cerr << problem + '\n'; }
};

}  // namespace platform
