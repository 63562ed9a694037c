#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace art {

/// Tells whether the code behind a recipe has changed. That code is the recipe's own file, every project header that
/// it includes, the source file beside each of those headers, and so on.
class SourceIndex {
public:
    explicit SourceIndex(std::filesystem::path root) : root_(std::move(root)) {}

    struct Summary {
        std::string fingerprint;
        std::filesystem::file_time_type lastEdit;
    };

    /// `file` is a path as the compiler saw it.
    Summary summarise(const std::filesystem::path& file);

private:
    struct File {
        std::size_t hash = 0;
        std::filesystem::file_time_type edited;
        std::vector<std::string> uses;
    };

    const File& read(const std::string& name);
    void gather(const std::string& name, std::set<std::string>& found);

    std::filesystem::path root_;
    std::map<std::string, File> files_;
};

}  // namespace art
