/*
 * Runs the whole story on different platforms and screens, then goes on from each collected save
 * and checks the inventory. The second test gets its saves from a walkthrough of its own, so it
 * does not depend on the first having run.
 */
#include "game/story.hpp"

#include <gmock/gmock.h>

namespace {

using namespace support;
using testing::IsEmpty;

using Profile = std::pair<std::string, pindrel::Platform>;

std::vector<Profile> profiles() {
    const auto names = pindrel::platformNames();
    return {names.begin(), names.end()};
}

class Walkthrough : public testing::TestWithParam<std::tuple<Profile, engine::Size>> {};

TEST_P(Walkthrough, LeadsToTheCreditsAndBack) {
    const auto& [profile, pixels] = GetParam();
    Playing playing({"", profile.second, pixels});
    playing.play("include story/walkthrough.replay");
    EXPECT_THAT(playing.session.machine().problems(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Everywhere, Walkthrough,
                         testing::Combine(testing::ValuesIn(profiles()),
                                          testing::Values(engine::Size{2048, 1536}, engine::Size{2560, 1600},
                                                          engine::Size{1920, 1080}, engine::Size{2340, 1080})),
                         [](const auto& test) {
                             // Only the width goes into the name, so the sizes need different
                             // widths: two alike would give two tests one name.
                             return std::get<0>(test.param).first + "_" +
                                    std::to_string(static_cast<int>(std::get<1>(test.param).width));
                         });

TEST(QuittingAnywhere, LeavesAGameThatGoesOn) {
    const std::vector<std::string> saves = story::everySave();
    // With no saves the loop below would pass without checking anything.
    ASSERT_GT(saves.size(), 100);
    Playing playing(wideDesktop);
    playing.play(R"(file settings {"firstGame": false, "hasSeenAnniversaryCard": true})");
    for (const std::string& save : saves) {
        SCOPED_TRACE(save);
        // One Playing serves all the saves, so each round writes the save file anew before it
        // continues.
        playing.play("file save " + save + "\n continue \n settle \n inventory open");
        ASSERT_EQ(story::misplacedItem(playing.game().gameState), "");
    }
    EXPECT_THAT(playing.session.machine().problems(), IsEmpty());
}

}  // namespace
