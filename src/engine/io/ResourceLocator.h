// Finds the packaged files (layouts, tables, pictures, sounds) by name through the resource
// search paths, and names the one writable directory where the game keeps its own files.
#pragma once

#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class ResourceLocator {
  public:
    // The process-wide locator that the engine and the game look files up through.
    static ResourceLocator& shared();

    // The folder the search paths start from; by default "resources" beside the program.
    void setRoot(std::string directory);
    std::string root() const;

    // A search path is a folder under the root (or an absolute folder); they are tried in
    // the order they were added, then the root itself. Adding one twice keeps the first.
    void addSearchPath(std::string_view path);
    void clearSearchPaths();
    std::vector<std::string> searchPaths() const;

    // The path of the first file of that name, or nothing. Names that would leave the
    // search folders (absolute, or with a ".." step) are missing. Answers are remembered,
    // so probing the same missing picture every frame reads the disk once.
    std::optional<std::string> resolve(std::string_view name);

    // Where the game writes its own files; by default the user's data folder. Created when
    // first asked for a path in it.
    void setWritableDirectory(std::string directory);
    std::string writableDirectory() const;
    // The path of a file in the writable directory; nothing for an unsafe name or when the
    // directory cannot be made.
    std::optional<std::string> writablePath(std::string_view name);

  private:
    ResourceLocator();
    std::optional<std::string> findOnDisk(std::string_view name) const;
    void forgetAnswers() { answers_.clear(); }

    static constexpr std::size_t maxAnswers = 4096;

    mutable std::mutex mutex_;
    std::string root_;
    std::vector<std::string> searchPaths_;
    std::string writableDirectory_;
    std::unordered_map<std::string, std::optional<std::string>> answers_;
};

// The scene layer's, the audio's and the tables' way to find a packaged file by name.
std::optional<std::string> resolveResource(std::string_view name);
// The bytes of a packaged file, or nothing when it is missing.
std::optional<std::string> readResource(std::string_view name);

}  // namespace engine
