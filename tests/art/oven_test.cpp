#include "bake/oven.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/temporary_folder.hpp"

namespace art {
namespace {

namespace fs = std::filesystem;

class Oven : public testing::Test {
protected:
    Oven() {
        // The recipes below count as added by this file, so a stand-alone source tree needs a file of its name.
        fs::create_directories(order.sources);
        std::ofstream(order.sources / "oven_test.cpp") << "#include \"kit.hpp\"\n";
        std::ofstream(order.sources / "kit.cpp") << "first";
        cookbook.add("biscuit", [this](Tray& tray) {
            ++bakes;
            tray.put("biscuit.txt", [this](const fs::path& file) {
                std::ofstream(file) << "half";
                if (interrupted) throw std::runtime_error("power cut");
            });
        });
    }

    void bakeAll() { bake(cookbook, order, progress); }

    support::TemporaryFolder folder;
    BakeOrder order{.sources = folder.path() / "art", .build = folder.path() / "build"};
    fs::path biscuit = order.build / "assets/biscuit.txt";
    Cookbook cookbook;
    std::ostringstream progress;
    int bakes = 0;
    bool interrupted = false;
};

TEST_F(Oven, BakesAgainOnlyWhenTheCodeChangedOrAFileIsMissing) {
    bakeAll();
    bakeAll();
    EXPECT_EQ(bakes, 1);

    std::ofstream(order.sources / "unrelated.cpp") << "new";
    std::ofstream(order.build / "assets/leftover.txt") << "old";
    bakeAll();
    EXPECT_EQ(bakes, 1);
    EXPECT_FALSE(fs::exists(order.build / "assets/leftover.txt"));

    std::ofstream(order.sources / "kit.cpp") << "second";
    bakeAll();
    EXPECT_EQ(bakes, 2);

    fs::remove(biscuit);
    bakeAll();
    EXPECT_EQ(bakes, 3);
}

TEST_F(Oven, AnInterruptedRecipeLeavesNoFileAndIsNotDone) {
    interrupted = true;
    EXPECT_THROW(bakeAll(), std::runtime_error);
    EXPECT_FALSE(fs::exists(biscuit));

    interrupted = false;
    bakeAll();
    EXPECT_TRUE(fs::exists(biscuit));
}

}  // namespace
}  // namespace art
