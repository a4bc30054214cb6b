#include "engine/io/ResourceLocator.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {

namespace {

std::string programDirectory() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(".") : program.parent_path().string();
}

std::string userDataDirectory() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return joinPath(data, "tipoff");
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return joinPath(home, ".local/share/tipoff");
    return joinPath(std::filesystem::temp_directory_path().string(), "tipoff");
}

}  // namespace

ResourceLocator& ResourceLocator::shared() {
    static ResourceLocator locator;
    return locator;
}

ResourceLocator::ResourceLocator()
    : root_(joinPath(programDirectory(), "resources")), writableDirectory_(userDataDirectory()) {}

void ResourceLocator::setRoot(std::string directory) {
    std::lock_guard lock(mutex_);
    root_ = std::move(directory);
    forgetAnswers();
}

std::string ResourceLocator::root() const {
    std::lock_guard lock(mutex_);
    return root_;
}

void ResourceLocator::addSearchPath(std::string_view path) {
    std::lock_guard lock(mutex_);
    if (std::find(searchPaths_.begin(), searchPaths_.end(), path) != searchPaths_.end()) return;
    searchPaths_.emplace_back(path);
    forgetAnswers();
}

void ResourceLocator::clearSearchPaths() {
    std::lock_guard lock(mutex_);
    searchPaths_.clear();
    forgetAnswers();
}

std::vector<std::string> ResourceLocator::searchPaths() const {
    std::lock_guard lock(mutex_);
    return searchPaths_;
}

std::optional<std::string> ResourceLocator::findOnDisk(std::string_view name) const {
    for (const auto& path : searchPaths_) {
        const std::string folder = path.starts_with('/') ? path : joinPath(root_, path);
        std::string candidate = joinPath(folder, name);
        if (isRegularFile(candidate)) return candidate;
    }
    std::string candidate = joinPath(root_, name);
    if (isRegularFile(candidate)) return candidate;
    return std::nullopt;
}

std::optional<std::string> ResourceLocator::resolve(std::string_view name) {
    if (!isSafeRelativeName(name)) return std::nullopt;
    std::lock_guard lock(mutex_);
    if (auto known = answers_.find(std::string(name)); known != answers_.end())
        return known->second;
    if (answers_.size() >= maxAnswers) forgetAnswers();
    auto found = findOnDisk(name);
    answers_.emplace(std::string(name), found);
    return found;
}

void ResourceLocator::setWritableDirectory(std::string directory) {
    std::lock_guard lock(mutex_);
    writableDirectory_ = std::move(directory);
}

std::string ResourceLocator::writableDirectory() const {
    std::lock_guard lock(mutex_);
    return writableDirectory_;
}

std::optional<std::string> ResourceLocator::writablePath(std::string_view name) {
    if (!isSafeRelativeName(name)) return std::nullopt;
    const std::string directory = writableDirectory();
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        log("file: cannot make the writable directory %s: %s", directory.c_str(),
            error.message().c_str());
        return std::nullopt;
    }
    return joinPath(directory, name);
}

std::optional<std::string> resolveResource(std::string_view name) {
    return ResourceLocator::shared().resolve(name);
}

std::optional<std::string> readResource(std::string_view name) {
    const auto path = resolveResource(name);
    return path ? readFile(*path) : std::nullopt;
}

}  // namespace engine
