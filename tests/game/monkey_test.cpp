#include "game/monkey.hpp"

#include <cstdlib>

#include "game/story.hpp"
#include "quarnel/save_format.hpp"

namespace {

using namespace support;
using namespace std::chrono_literals;

unsigned setting(const char* name, unsigned otherwise) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::stoul(value) : otherwise;
}

/// The walkthrough's saves, less the hundreds that differ only in how far the hatch's lock has been worked.
std::vector<std::string> startingPoints() {
    std::vector<std::string> saves = story::everySave();
    std::erase_if(saves, [count = 0](const std::string& save) mutable {
        const auto crater = pindrel::decodeSave(save)->roomState.intCrater;
        return crater.currentCombination[0] != crater.blankDial && !crater.hatchOpen && ++count % 200 != 0;
    });
    return saves;
}

/// Each seed is five minutes of game time. For a long run, set PINDREL_MONKEY_SEEDS, and PINDREL_MONKEY_FIRST_SEED.
TEST(Monkey, BreaksNothing) {
    constexpr Machine machines[] = {desktop, wideDesktop, tablet, phone};
    const std::vector<std::string> saves = startingPoints();
    const unsigned first = setting("PINDREL_MONKEY_FIRST_SEED", 1);
    for (unsigned seed = first; seed < first + setting("PINDREL_MONKEY_SEEDS", 60); ++seed) {
        const Machine& machine = machines[seed / saves.size() % std::size(machines)];
        // Said first, since a crash leaves no chance to say it afterwards.
        std::cout << "Seed " << seed << " on " << machine.name << std::endl;
        story::Monkey monkey(seed, machine, saves[seed % saves.size()]);
        try {
            monkey.playFor(5min);
        } catch (const std::exception& error) {
            FAIL() << "Seed " << seed << ": " << error.what() << "\nTo replay it on " << machine.name << ":\n"
                   << monkey.script();
        }
        EXPECT_EQ(monkey.problems(), std::vector<std::string>()) << "Seed " << seed;
    }
}

}  // namespace
