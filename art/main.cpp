#include <malloc.h>
#include <unistd.h>
#include <CLI/CLI.hpp>
#include <iostream>

#include "bake/locations.hpp"
#include "bake/oven.hpp"
#include "recipes.hpp"

namespace {

/// Many threads draw large pictures at once. Left alone, the heap gives each thread an arena of its own, which keeps
/// what it frees for that thread, and soon keeps large blocks too: a few arenas, and blocks the size of a film's frame
/// and up straight from the system and back, hold the bake to the memory that it is using.
void keepHeapLean() {
    constexpr int arenas = 8;
    constexpr int ownMappingFrom = 4 << 20;
    mallopt(M_ARENA_MAX, arenas);
    mallopt(M_MMAP_THRESHOLD, ownMappingFrom);
}

}  // namespace

int main(int argc, char** argv) try {
    keepHeapLean();
    art::BakeOrder order{.sources = art::locations::sources(),
                         .build = art::locations::build(),
                         .compiled = std::filesystem::last_write_time("/proc/self/exe"),
                         .updatesOneLine = isatty(STDOUT_FILENO) == 1};
    bool list = false;

    CLI::App app("Draws, synthesises and films Pindrel's asset tree.", "pindrel-bake");
    app.add_option("PATTERN", order.pattern, "Bake the recipes whose name contains this, up to date or not");
    app.add_flag("--proofs", order.proofs, "Also write contact sheets and other proofs to proofs/ beside assets/");
    app.add_flag("--list", list, "Name the recipes and bake nothing");
    app.failure_message(CLI::FailureMessage::help);
    CLI11_PARSE(app, argc, argv);

    const art::Cookbook cookbook = art::allRecipes();
    if (list) {
        for (const art::Recipe& recipe : cookbook.recipes()) std::cout << recipe.name << '\n';
    } else {
        art::bake(cookbook, order, std::cout);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "pindrel-bake: " << error.what() << '\n';
    return EXIT_FAILURE;
}
