/*
 * Bakes the recipes that need it. `chooseJobs` compares the fingerprint of each matching recipe's
 * code with the one in its receipt and puts the longest jobs first, then `run` makes them in
 * parallel. A job deletes its old receipt, lets the recipe fill a tray, and writes a new receipt
 * from what the tray received. After a bake without a pattern, the receipts together tell which
 * assets still belong, and `clearLeftovers` removes the others.
 */
#include "bake/oven.hpp"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "bake/parallel.hpp"
#include "bake/progress.hpp"
#include "bake/source_index.hpp"

namespace art {

namespace fs = std::filesystem;

namespace {

/// What a recipe made, and from which code.
struct Receipt {
    std::string fingerprint;
    std::set<std::string> assets;
};

struct Job {
    // Points into the cookbook, which must outlive the job and gain no recipes meanwhile.
    const Recipe* recipe;
    std::string fingerprint;
};

fs::path receiptName(const Recipe& recipe) {
    return recipe.name + ".receipt";
}

// A receipt that does not exist reads as an empty fingerprint, which matches no real one, so the
// recipe counts as stale.
Receipt readReceipt(const Recipe& recipe, const BakeOrder& order) {
    Receipt receipt;
    std::ifstream in(order.build / "oven" / receiptName(recipe));
    std::getline(in, receipt.fingerprint);
    for (std::string asset; std::getline(in, asset);) receipt.assets.insert(asset);
    return receipt;
}

bool isFresh(const Receipt& receipt, const std::string& fingerprint, const BakeOrder& order) {
    const auto exists = [&](const std::string& asset) { return fs::exists(order.build / "assets" / asset); };
    return receipt.fingerprint == fingerprint && std::ranges::all_of(receipt.assets, exists);
}

std::vector<Job> chooseJobs(const Cookbook& cookbook, const BakeOrder& order) {
    SourceIndex index(order.sources);
    std::vector<Job> jobs;
    for (const Recipe& recipe : cookbook.recipes()) {
        if (recipe.name.find(order.pattern) == std::string::npos) continue;
        const auto [fingerprint, lastEdit] = index.summarise(recipe.source);
        // Receipts do not record proofs, so asking for proofs bakes even what is fresh, as naming
        // recipes by a pattern does.
        const bool forced = !order.pattern.empty() || order.proofs;
        if (!forced && isFresh(readReceipt(recipe, order), fingerprint, order)) continue;
        // If a source was edited after compiling, the running code is older than the file. The
        // receipt then gets words that equal no fingerprint, so the next bake takes the recipe
        // again.
        jobs.push_back({&recipe, lastEdit > order.compiled ? "out of date" : fingerprint});
    }
    // Without a pattern, an empty list may just mean that everything is fresh.
    if (jobs.empty() && !order.pattern.empty()) throw std::runtime_error("no recipe matches " + order.pattern);
    std::ranges::stable_sort(jobs, std::greater{}, [](const Job& job) { return job.recipe->seconds; });
    return jobs;
}

void run(const Job& job, const BakeOrder& order) {
    const Recipe& recipe = *job.recipe;
    const fs::path records = order.build / "oven";
    const fs::path scratch = records / (recipe.name + ".scratch");
    // Goes first: a bake that stops before the new receipt is written must not look fresh.
    fs::remove(records / receiptName(recipe));

    Tray tray(order.build / "assets", scratch, order.proofs ? std::optional(order.build / "proofs") : std::nullopt);
    try {
        recipe.make(tray);
    } catch (const std::exception& error) {
        throw std::runtime_error(recipe.name + ": " + error.what());
    }

    std::string receipt = job.fingerprint + '\n';
    for (const std::string& asset : tray.contents()) receipt += asset + '\n';
    // Putting the receipt through a tray moves it into place whole.
    Tray(records, scratch, std::nullopt).putBytes(receiptName(recipe), receipt);
    fs::remove_all(scratch);
}

// Needs a current receipt for every recipe, or it would delete that recipe's assets. So it runs
// only after a bake without a pattern, and not when a job has thrown.
void clearLeftovers(const Cookbook& cookbook, const BakeOrder& order) {
    const fs::path assets = order.build / "assets";
    fs::create_directories(assets);
    std::set<std::string> made;
    for (const Recipe& recipe : cookbook.recipes()) made.merge(readReceipt(recipe, order).assets);
    // Collected before removal, so that the folders do not change under the iterator.
    std::vector<fs::path> leftovers;
    for (const auto& entry : fs::recursive_directory_iterator(assets)) {
        if (entry.is_regular_file() && !made.contains(entry.path().lexically_relative(assets))) {
            leftovers.push_back(entry);
        }
    }
    for (const fs::path& file : leftovers) fs::remove(file);
}

}  // namespace

void bake(const Cookbook& cookbook, const BakeOrder& order, std::ostream& progress) {
    const std::vector<Job> jobs = chooseJobs(cookbook, order);
    std::vector<double> weights;
    for (const Job& job : jobs) weights.push_back(job.recipe->seconds);
    Progress shown(progress, order.updatesOneLine, std::move(weights));
    parallelFor(jobs.size(), [&](std::size_t index) {
        shown.started(index, jobs[index].recipe->name);
        run(jobs[index], order);
        shown.finished(index);
    });
    if (order.pattern.empty()) clearLeftovers(cookbook, order);
}

}  // namespace art
