/*
 * Follows quoted includes from a recipe's file through the source folder and condenses the text of
 * all files reached into one fingerprint, with the latest edit time beside it. `gather` collects
 * the names and `read` loads each file once, so recipes that share code share the work.
 */
#include "bake/source_index.hpp"

#include <fstream>
#include <stdexcept>

namespace art {

namespace fs = std::filesystem;

SourceIndex::Summary SourceIndex::summarise(const fs::path& file) {
    // Cuts the path down to what follows the root folder: with a root named art,
    // "../art/cast/capsule.cpp" gives "cast/capsule.cpp". The added slash lets a path that begins
    // with "art/" match too.
    const std::string seen = "/" + file.generic_string();
    const std::string folder = "/" + root_.filename().string() + "/";
    std::set<std::string> names;
    gather(seen.substr(seen.rfind(folder) + folder.size()), names);
    if (names.empty()) throw std::runtime_error("cannot find the source file " + file.string());

    std::string hashes;
    auto lastEdit = fs::file_time_type::min();
    // The set is sorted, so the order in which files were found does not affect the fingerprint.
    for (const std::string& name : names) {
        hashes += std::to_string(read(name).hash);
        lastEdit = std::max(lastEdit, read(name).edited);
    }
    return {std::to_string(std::hash<std::string>{}(hashes)), lastEdit};
}

const SourceIndex::File& SourceIndex::read(const std::string& name) {
    const auto [entry, isNew] = files_.try_emplace(name);
    File& file = entry->second;
    if (!isNew) return file;

    constexpr std::string_view include = "#include \"";
    std::ifstream in(root_ / name);
    std::string text;
    for (std::string line; std::getline(in, line); text += line + '\n') {
        if (!line.starts_with(include)) continue;
        const fs::path header = line.substr(include.size(), line.find('"', include.size()) - include.size());
        file.uses.push_back(header);
        file.uses.push_back(fs::path(header).replace_extension(".cpp"));
    }
    file.hash = std::hash<std::string>{}(text);
    file.edited = fs::last_write_time(root_ / name);
    return file;
}

void SourceIndex::gather(const std::string& name, std::set<std::string>& found) {
    // The first test ends cycles, as when a source file includes its own header. The second drops
    // headers from outside the root and source files that a header does not have.
    if (found.contains(name) || !fs::exists(root_ / name)) return;
    found.insert(name);
    for (const std::string& used : read(name).uses) gather(used, found);
}

}  // namespace art
