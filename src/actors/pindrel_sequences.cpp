/*
 * Holds the tables of drawings for the hero's body, his two costume pieces and his two kinds of
 * boots. The body's sequences are listed outright, while those of the costume pieces are built
 * from one shared table, a row for each movement. A piece keeps in step with the body only while
 * its row has as many entries as the body's sequence, or is a single still drawing. Change one and
 * the other has to follow.
 */
#include "actors/pindrel_sequences.hpp"

namespace pindrel {

namespace {

// Three strides, with a blink in the second.
constexpr std::string_view strides = "90-98 100 102-107  90-97 99 101-107  90-98 100 102-107";
constexpr std::string_view darkStrides = "17-25 27 29-34  17-24 26 28-34  17-25 27 29-34";
// Times for the whole of a timed sequence, not for one entry: the three strides make 3 x 16 = 48
// entries.
constexpr Ms slowStrides = 1600ms;
constexpr Ms fastStrides = 1000ms;

// One movement of both costume pieces. The rows below are filled by position, so the bow tie's
// drawings come before the mustache's.
struct Companion {
    const char* name;
    std::string_view bowTie;
    std::string_view mustache;
    bool loops = false;
    std::optional<Ms> time;
};

// The timed rows write their 16 drawings three times over to match the body's 48 entries under the
// same time; plain "walk" needs them only once, since it loops three times to the body's one.
// "interact_up" shows the matching of holds: 14 + 10 + 8 = 32 entries for body and mustache alike.
// Not every body sequence has a row: "rest_dark" and "walk_dark", for instance, have none.
constexpr Companion companions[] = {
    {"rest", "88", "105"},
    {"walk", "72-87", "89-104", true},
    {"walk_slow", "72-87 72-87 72-87", "89-104 89-104 89-104", true, slowStrides},
    {"run", "72-87 72-87 72-87", "89-104 89-104 89-104", true, fastStrides},
    {"interact_up", "59", "60-66x2 67x10 68-71x2"},
    {"interact_up_half", "59", "60-66x2 67x20"},
    {"interact_down", "33-39x2 40x10 41-44x2", "45-51x2 52x10 53-56x2"},
    {"interact_down_half", "33-39x2 40x20", "45-51x2 52x20"},
    {"idle", "57", "58"},
    {"idle_blink", "57", "58"},
    {"turn", "148-152x2", "153-157x2"},
    {"climb_up", "17-24x2", "25-32x2"},
    {"climb_down", "1-8x2", "9-16x2"},
    {"moonBoot_Enter", "106-116x2", "117-127x2"},
    {"moonBoot_Exit_1", "128-133x2", "138-143x2"},
    {"moonBoot_Exit_2", "134-137x2", "144-147x2"},
};

}  // namespace

std::vector<Sequence> bodySequences() {
    return {
        looping("rest", "75x90 76-77x2"),
        looping("rest_dark", "35x90 26x2 28x2"),
        looping("walk", strides),
        looping("walk_dark", darkStrides),
        looping("walk_slow", strides, {.time = slowStrides}),
        looping("run", strides, {.time = fastStrides}),
        looping("run_dark", darkStrides, {.time = fastStrides}),
        once("interact_up", "78-84x2 85x10 86-89x2"),
        once("interact_up_half", "78-84x2 85x20"),
        once("interact_down", "36-42x2 43x10 44-47x2"),
        once("interact_down_half", "36-42x2 43x20"),
        once("look_down", "36-41x2"),
        once("watch_capsule_land", "78-84x2 85x51 86-88x5 89x75 36-40x2 41x22 45-47x2"),
        once("idle", "48-73x2"),
        looping("idle_blink", "74x90 72-73x2"),
        once("idle_deactivate", "55"),
        once("turn", "109-113x2"),
        once("climb_up", "9-16x2"),
        once("climb_down", "1-8x2"),
    };
}

std::string costumePrefix(Costume piece) {
    return piece == Costume::Mustache ? "m-" : "b-";
}

std::vector<Sequence> costumeSequences(Costume piece) {
    std::vector<Sequence> sequences;
    for (const Companion& companion : companions) {
        const std::string_view runs = piece == Costume::Mustache ? companion.mustache : companion.bowTie;
        // Both makers are called in the same way, so the row's flag alone decides whether the
        // piece repeats.
        const auto make = companion.loops ? looping : once;
        sequences.push_back(make(costumePrefix(piece) + companion.name, runs, {.time = companion.time}));
    }
    return sequences;
}

// Drawing numbers count within one sheet. The last sequence names a sheet of its own, so its
// numbers start again at 1.
std::vector<Sequence> moonBootSequences() {
    return {
        once("moonBoot_enter", "1-11x2"),
        once("moonBoot_exit_1", "12-17x2"),
        once("moonBoot_exit_2", "1-4x2", {.sheet = "P-Anim-MoonBoot_2"}),
    };
}

// The two sequences on "P-Anim-Paraboot-Out" divide that sheet: the hop takes drawings 1-6 and the
// exit goes on from 7.
std::vector<Sequence> parabootSequences() {
    return {
        once("paraboot_enter", "3-13x2"),
        once("paraboot_exit", "7-13x2", {.sheet = "P-Anim-Paraboot-Out"}),
        once("paraboot_hop_1", "1-2x2"),
        once("paraboot_hop_2", "1-6x2", {.sheet = "P-Anim-Paraboot-Out"}),
    };
}

}  // namespace pindrel
