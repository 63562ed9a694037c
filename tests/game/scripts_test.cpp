/*
 * Turns each .replay file in the script folder into tests, one for each of four machines, by
 * replaying it and expecting the machine to report no problems.
 */
#include <gmock/gmock.h>

#include "support/playing.hpp"

namespace {

using namespace support;

std::vector<std::string> scriptNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(scriptFolder)) {
        if (entry.path().extension() == ".replay") names.push_back(entry.path().stem());
    }
    // The folder is listed in no set order, so sorting keeps the tests in the same order from run
    // to run.
    std::ranges::sort(names);
    return names;
}

/// Every script in tests/scripts, on both screen shapes, with a cursor and by touch.
class Scripts : public testing::TestWithParam<std::tuple<std::string, Machine>> {};

TEST_P(Scripts, Play) {
    const auto& [name, machine] = GetParam();
    Playing playing(machine);
    playing.play("include " + name + ".replay");
    EXPECT_THAT(playing.session.machine().problems(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(All, Scripts,
                         testing::Combine(testing::ValuesIn(scriptNames()),
                                          testing::Values(desktop, wideDesktop, tablet, phone)),
                         [](const auto& test) { return std::get<0>(test.param) + "_" + std::get<1>(test.param).name; });

}  // namespace
