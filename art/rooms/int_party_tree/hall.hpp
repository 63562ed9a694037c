#pragma once

#include "cast/squirrel.hpp"
#include "kit/paint/canvas.hpp"

/// The lecture hall in the hollow of the party tree. Its parts are listed from the back to the front.
namespace art::lecture_hall {

constexpr Rect area{1024, 768};
constexpr Rect screenArea{247, 233, 530, 499};
constexpr Rect slideArea{282, 258, 460, 345};
/// Where Vizeruvorid stands, facing left.
constexpr Point speakerPlace{917, 721};

/// The curtains stay shut behind the screen until the unveiling.
enum class Occasion { Lecture, Unveiling };

/// Who has which seat.
SquirrelLook guest(int seat);

/// The walls, the stage and the decorations.
void drawRoom(Canvas& c, Occasion occasion = Occasion::Lecture);
/// The audience fidgets as the `seconds` pass.
void drawGalleries(Canvas& c, Occasion occasion = Occasion::Lecture, double seconds = 0);
void drawSpeaker(Canvas& c);
void drawScreen(Canvas& c);
/// The open trap, and the part of the stage that is in front of whatever comes up through it.
void drawTrap(Canvas& c);
void drawApron(Canvas& c);
void drawStalls(Canvas& c, double seconds = 0);
/// Throws one of slides.hpp on the screen.
void projectSlide(Canvas& c, const Drawing& slide);
/// Darkens all that is drawn so far, except by the lamps.
void dim(Canvas& c);

/// All of that, as the game first shows it.
void drawFirstView(Canvas& c);

}  // namespace art::lecture_hall
