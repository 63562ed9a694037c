#pragma once

#include <iostream>

#include "engine/ports/host.hpp"

namespace platform {

/// The part of a host that is the same with and without a window.
class ConsoleHost : public engine::Host {
public:
    void print(const std::string& line) override { std::cout << line << '\n' << std::flush; }
    void report(const std::string& problem) override { std::cerr << problem + '\n'; }
};

}  // namespace platform
