#pragma once

#include "quarnel/vesk_engine.hpp"

namespace pindrel {

/// The two sides of the record, as they sound in one room.
struct RecordSides {
    Music sideA;
    Music sideB;
};

inline constexpr RecordSides recordInHouse{{"Int_House-Side_A"}, {"Int_House-Side_B"}};
inline constexpr RecordSides recordInDogCave{{"Int_Dog_Cave-Side_A"}, {"Int_Dog_Cave-Side_B"}};

/// Plays the side of the record that is up, and keeps `musicSeekTime` at where it has got to, so that the house and the
/// dog cave can each carry on where the other left off.
class RecordMusic : public Node {
public:
    RecordMusic(VeskEngine& game, const RecordSides& sides);

    [[nodiscard]] Music currentSide() const;
    /// Fades it in, if the record is playing.
    void start(bool carryOn);

private:
    VeskEngine& game_;
    RecordSides sides_;
};

}  // namespace pindrel
