#pragma once

namespace platform {

/// Shuts standard error while it lives. Drivers and decoders chatter there as they probe, and cannot be told not to.
class Quiet {
public:
    Quiet();
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;
    ~Quiet();

private:
    int saved_;
};

}  // namespace platform
