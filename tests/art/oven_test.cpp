/*
 * Bakes a small cookbook in a temporary source tree and checks when a recipe runs again, what a
 * failure leaves behind and what progress is printed. The fixture's recipe counts its own runs, so
 * a test can tell a real bake from a skipped one. Each bake reads the order as it then stands, so
 * tests change files or options between bakes.
 */
#include "bake/oven.hpp"

#include <gtest/gtest.h>

#include <algorithm>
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
        // Only kit.hpp is included, and it is not even written, yet a change to kit.cpp must count
        // as a change to the recipe's code.
        std::ofstream(order.sources / "oven_test.cpp") << "#include \"kit.hpp\"\n";
        std::ofstream(order.sources / "kit.cpp") << "first";
        cookbook.add("biscuit", [this](Tray& tray) {
            ++bakes;
            tray.put("biscuit.txt", [this](const fs::path& file) {
                std::ofstream(file) << "half";
                // The temporary stream has closed by now, so the throw leaves a half-written file
                // behind for the bake to deal with.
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

    // No include leads from oven_test.cpp to this file, so it must not cause a bake. The leftover
    // belongs to no recipe and must go even when nothing is baked.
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

TEST_F(Oven, TellsOfEachRecipeOnALineOfItsOwnOrElseRemakesOneLine) {
    cookbook.add("scone", [](Tray& tray) { tray.putBytes("scone.txt", "round"); });
    bakeAll();
    const std::string lines = progress.str();
    EXPECT_NE(lines.find("] Baked biscuit ("), std::string::npos) << lines;
    // Which recipe finishes second is left open, so the name and the full count are looked for
    // separately.
    EXPECT_NE(lines.find("[2/2] Baked "), std::string::npos) << lines;
    EXPECT_EQ(std::ranges::count(lines, '\n'), 2) << lines;
    EXPECT_EQ(lines.find('\r'), std::string::npos) << lines;

    progress.str("");
    order.pattern = "c";  // Both, up to date or not.
    order.updatesOneLine = true;
    bakeAll();
    const std::string line = progress.str();
    EXPECT_EQ(std::ranges::count(line, '\n'), 1) << line;
    EXPECT_TRUE(line.ends_with("\n")) << line;
    EXPECT_NE(line.find("\r[0/2] baking "), std::string::npos) << line;
    EXPECT_NE(line.find(" s left"), std::string::npos) << line;
    EXPECT_NE(line.find("\r[2/2] done in "), std::string::npos) << line;
}

}  // namespace
}  // namespace art
