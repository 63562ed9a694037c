#pragma once

#include <vector>

#include "engine/core/owner.hpp"

namespace engine {

/// A list of listeners, each of which ends with its owner. An event reaches those that existed when it came.
template <class Event>
class Signal {
public:
    using Listener = std::function<void(const Event&)>;

    /// Cancel the result to stop listening.
    Wait connect(Owner& owner, Listener listener) {
        std::erase_if(connections_, [](const Connection& connection) { return !connection.wait.isPending(); });
        return connections_.emplace_back(Connection{owner.openWait(), std::move(listener)}).wait;
    }

    void emit(const Event& event) const {
        for (const Connection& connection : std::vector(connections_)) {
            if (connection.wait.isPending()) connection.listener(event);
        }
    }

private:
    struct Connection {
        Wait wait;
        Listener listener;
    };

    std::vector<Connection> connections_;
};

}  // namespace engine
