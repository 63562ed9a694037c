#pragma once

#include "quarnel/vesk_engine.hpp"

namespace pindrel {

enum class CloseIcon { White, Gray };

/// The cross in the top right corner of every overlay and panel.
class CloseControl : public Group {
public:
    CloseControl(VeskEngine& game, CloseIcon icon, Callback close, Condition guard);

    /// Takes its touches.
    Circle& circle;
};

}  // namespace pindrel
