#pragma once

#include <thread>
#include <vector>

namespace bench {

/// Keeps some cores busy with plain arithmetic for as long as it lives, so that the game can be measured on a machine
/// that is doing something else, as a player's often is, and the load is known.
class BusyCores {
public:
    explicit BusyCores(int count);

private:
    std::vector<std::jthread> workers_;
};

/// Takes "--busy N" out of the command line, and says N, or 0 if it is not there. Throws if N is not a count.
[[nodiscard]] int takeBusyOption(int& argc, char** argv);

}  // namespace bench
