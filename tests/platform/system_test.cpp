/*
 * Tests what the platform offers besides picture and sound output: assets, documents, file
 * addresses, the step clock and the worker pool. The machine tests work through the engine's ports
 * on a headless machine whose files lie in the fixture's asset folder, so they can also damage or
 * inspect those files directly. The clock is given made-up times, while the pool runs real threads
 * and is checked with time limits.
 */
#include <sys/resource.h>
#include <sys/stat.h>

#include <future>

#include "platform/asset_fixture.hpp"
#include "platform/system/files.hpp"
#include "platform/system/worker_pool.hpp"
#include "platform/window/step_clock.hpp"

namespace platform {
namespace {

class Machine : public AssetFixture {
protected:
    // The documents folder does not exist yet, so the first write has to work without it.
    Headless machine{assets, assets / "not yet" / "documents", {100, 100}, {{100, 100}}};
    engine::Ports ports = machine.ports();
};

TEST_F(Machine, NeedsItsAssetTree) {
    EXPECT_THROW(Headless(assets / "nowhere", assets, {1, 1}, {{1, 1}}), std::runtime_error);
}

TEST_F(Machine, GivesOneLineForEachMissingOrDamagedAssetAndTreatsItAsEmpty) {
    for (const auto* file : {"bad.wav", "bad.mp3", "bad.mp4", "bad.ogv", "bad.ttf"}) {
        std::ofstream(assets / file) << std::string(5000, 'x');
    }
    testing::internal::CaptureStderr();
    // The second attempt must give the same empty results and add nothing to the error output,
    // which is compared as a whole, order included.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_NE(ports.media.openPicture("none.png"), nullptr);
        EXPECT_FALSE(ports.media.readText("none.json"));
        for (const auto* file : {"none.wav", "bad.wav", "bad.mp3"}) EXPECT_EQ(ports.media.soundLength(file), 0ms);
        for (const auto* file : {"none.mp4", "bad.mp4", "bad.ogv"})
            EXPECT_EQ(ports.media.openFilm(file)->length(), 0ms);
        EXPECT_EQ(ports.media.measure({"Woof", "bad.ttf", 20}), engine::Size{});
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "missing asset none.png\nmissing asset none.json\nmissing asset none.wav\ndamaged asset bad.wav\n"
              "damaged asset bad.mp3\nmissing asset none.mp4\ndamaged asset bad.mp4\ndamaged asset bad.ogv\n"
              "damaged asset bad.ttf\n");
}

TEST_F(Machine, KeepsDocuments) {
    engine::Documents& documents = ports.documents;
    // The length is given because the text holds a zero byte, at which a plain C string would end
    // after one character.
    const std::string bytes("a\0b\n", 4);
    // Removing what is not there counts as success, whereas renaming it fails.
    EXPECT_TRUE(documents.remove("save"));
    EXPECT_FALSE(documents.rename("draft", "save"));
    ASSERT_TRUE(documents.write("save", "an older and longer one"));
    ASSERT_TRUE(documents.write("draft", bytes));
    ASSERT_TRUE(documents.rename("draft", "save"));
    EXPECT_FALSE(documents.exists("draft"));
    EXPECT_EQ(documents.read("save", 4), bytes);
    // The number is a limit on size: a document of four bytes read with a limit of 3 gives
    // nothing, not its first three bytes.
    EXPECT_EQ(documents.read("save", 3), std::nullopt);
    EXPECT_TRUE(documents.remove("save"));
    EXPECT_EQ(documents.read("save", 4), std::nullopt);
}

TEST_F(Machine, OwnsUpToADocumentThatItCouldNotWrite) {
    std::filesystem::create_directories(assets / "not yet/documents/folder");
    EXPECT_FALSE(ports.documents.write("folder", "bytes"));
    EXPECT_EQ(ports.documents.read("folder", 1 << 20), std::nullopt);

    // A file-size limit makes the write fail, and does not end the program.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered, since a process without privileges cannot raise its hard
    // limit again.
    const rlimit tight{.rlim_cur = 4, .rlim_max = limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool isWritten = ports.documents.write("long", "more than four bytes");
    // The limit holds for the whole process, so it is lifted before the result is checked and
    // anything else is written.
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_FALSE(isWritten);
}

TEST_F(Machine, WritesOnlyAFileOfItsOwn) {
    const auto folder = assets / "not yet/documents";
    const auto outside = assets / "outside";
    std::filesystem::create_directories(folder);
    std::ofstream(outside) << "not ours";
    std::filesystem::create_symlink(outside, folder / "link");
    std::filesystem::create_symlink(assets / "nowhere", folder / "dangling");
    // Opening a pipe to write normally waits for a reader, and there is none here, so writing into
    // it would hang the test.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);

    for (const auto* name : {"link", "dangling", "pipe"}) {
        ASSERT_TRUE(ports.documents.write(name, "ours")) << name;
        // The status of the link itself is asked for; the usual query would follow a link and
        // report on its target.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(folder / name))) << name;
        EXPECT_EQ(ports.documents.read(name, 4), "ours") << name;
    }
    EXPECT_EQ(readFile(outside), "not ours");
    EXPECT_FALSE(std::filesystem::exists(assets / "nowhere"));
}

TEST(FileUrl, EncodesAllThatABrowserWouldMisread) {
    // The parent step is resolved first, which drops "bin". Slashes stay, and the accented letter
    // becomes its two UTF-8 bytes.
    EXPECT_EQ(fileUrl("/my games/bin/../#1 café?/100%.html"), "file:///my%20games/%231%20caf%C3%A9%3F/100%25.html");
}

TEST(StepClock, KeepsThirtyASecondAndCatchesUpOnlySoFar) {
    const StepClock::Clock::time_point start;
    StepClock clock(start);
    int steps = 0;
    // The last time asked is 126 * 79 = 9954 ms, or 298.62 thirtieths of a second. Steps lost to
    // rounding at each call would add up and miss 299.
    for (auto time = 0ms; time < 10s; time += 79ms) steps += clock.takeSteps(start + time);
    EXPECT_EQ(steps, 299);
    EXPECT_EQ(clock.takeSteps(start + 60s), StepClock::mostStepsAtOnce);
    // The steps beyond the cap are dropped and not owed: 10 ms later none is due, and by 40 ms one
    // step of 33.3 ms is.
    EXPECT_EQ(clock.takeSteps(start + 60s + 10ms), 0);
    EXPECT_EQ(clock.takeSteps(start + 60s + 40ms), 1);
}

// A waiter wakes for the first job that ends after it looked, and does not wait at all for a pool with nothing to do.
TEST(WorkerPool, WakesAWaiterWhenAJobEndsAndNeverLetsItWaitOnNothing) {
    WorkerPool pool;
    pool.awaitMoreThan(pool.finished());

    std::promise<void> release;
    // Both jobs wait for the same signal, which a plain future would hand to only one of them.
    std::shared_future<void> released = release.get_future().share();
    pool.add([released] { released.wait(); }, WorkerPool::Turn::Last);
    pool.add([released] { released.wait(); }, WorkerPool::Turn::Last);
    // Read while both jobs are held back, so the count can rise only after the release.
    const std::uint64_t before = pool.finished();
    auto waiter = std::async(std::launch::async, [&pool, before] { pool.awaitMoreThan(before); });
    EXPECT_EQ(waiter.wait_for(50ms), std::future_status::timeout);
    release.set_value();
    EXPECT_EQ(waiter.wait_for(10s), std::future_status::ready);
    EXPECT_GT(pool.finished(), before);
}

}  // namespace
}  // namespace platform
