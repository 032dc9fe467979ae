/*
 * Finds files by path and extension, first among those in memory and then in each root in turn,
 * and shares the assets made from them. Loaded assets are kept by kind and path, and delayed loads
 * wait in a queue that ServeRequest works off. The value type at the end lets JSON fields name an
 * asset by its path.
 */
#include "engine/scene/Resources.h"

#include <fstream>
#include <set>

#include "engine/core/Json.h"

namespace gr {
namespace fs = std::filesystem;
namespace {

// Parts are compared whole, so "a..b" passes while "a/../b" is refused, although it would end up
// inside. A null character is refused because system calls would end the path there.
bool StaysInside(std::string_view path) {
    const fs::path parts(path);
    if (parts.is_relative() && path.find('\0') == path.npos && std::ranges::count(parts, "..") == 0) return true;
    Log::Error("The resource path \"{}\" leads out of the asset folder", path);
    return false;
}

std::string FileName(std::string_view path, std::string_view extension) {
    return std::string(path).append(extension);
}

}  // namespace

std::optional<fs::path> Resources::Locate(std::string_view path, std::string_view extension) {
    if (!StaysInside(path)) return std::nullopt;
    // With an error code, a file that cannot be examined counts as absent instead of throwing.
    std::error_code ignored;
    for (const fs::path& root : Get().roots_)
        if (fs::path file = root / FileName(path, extension); fs::is_regular_file(file, ignored)) return file;
    return std::nullopt;
}

bool Resources::InMemory(std::string_view path, std::string_view extension) {
    return Get().memoryFiles_.contains(FileName(path, extension));
}

bool Resources::HasFile(std::string_view path, std::string_view extension) {
    return InMemory(path, extension) || Locate(path, extension);
}

std::optional<std::string> Resources::ReadFile(std::string_view path, std::string_view extension) {
    const auto& memoryFiles = Get().memoryFiles_;
    if (const auto found = memoryFiles.find(FileName(path, extension)); found != memoryFiles.end())
        return found->second;

    const std::optional<fs::path> location = Locate(path, extension);
    if (!location) return std::nullopt;
    // Opened at its end, so that tellg gives the size. An empty file yields an empty string, which
    // differs from no file.
    std::ifstream file(*location, std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    std::string bytes(static_cast<size_t>(file.tellg()), '\0');
    if (!file.seekg(0).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    if (!StaysInside(folder)) return {};
    // The closing slash keeps the folder "ui" from matching "uikit/a" among the memory files.
    const std::string prefix = folder.empty() || folder.ends_with('/') ? std::string(folder) : FileName(folder, "/");

    // The set sorts the paths and merges a file that is found in several places.
    std::set<std::string> paths;
    const auto consider = [&](std::string_view name) {
        if (name.starts_with(prefix) && name.ends_with(extension))
            paths.emplace(name.substr(0, name.size() - extension.size()));
    };
    for (const auto& file : Get().memoryFiles_) consider(file.first);
    std::error_code ignored;
    for (const fs::path& root : Get().roots_)
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, ignored))
            if (entry.is_regular_file()) consider(entry.path().lexically_relative(root).generic_string());
    return {paths.begin(), paths.end()};
}

bool Resources::ReadRecord(void* record, const ValueType& type, std::string_view path, std::string_view extension) {
    ReadContext context(FileName(path, extension));
    const std::optional<std::string> text = ReadFile(path, extension);
    if (!text) context.Error("no such asset");
    return text && ReadJsonText(record, type, *text, context);
}

std::shared_ptr<Asset> Resources::LoadOnce(std::string_view path, std::string_view extension, std::type_index kind,
                                           Loader load) {
    // Each kind has its own shelf, so one path can hold a different asset for each. A null found
    // here is an earlier failure or a load still under way; failures are not retried until Clear.
    Shelf& shelf = loaded_[kind];
    if (const auto found = shelf.find(path); found != shelf.end()) return found->second;

    // The entry stays null while it loads, so an asset that needs itself fails instead of recursing.
    auto& [storedPath, asset] = *shelf.emplace(path, nullptr).first;
    if (!StaysInside(path)) return nullptr;
    if (!HasFile(path, extension)) {
        Log::Error("{}{}: no such asset", path, extension);
        return nullptr;
    }
    // Loading may add other assets to this shelf. Map entries do not move when others are added,
    // so both references stay good.
    asset = load(storedPath);
    if (asset) asset->path_ = storedPath;
    return asset;
}

void Resources::ServeRequest() {
    if (requests_.empty()) return;
    const auto request = std::move(requests_.front());
    // Taken out of the queue before it runs, because the request may append another and move the
    // queue's storage. The new one waits for a later call.
    requests_.erase(requests_.begin());
    request();
}

// Files in memory stay. Assets that others still hold live on, but the next Load makes a new one.
void Resources::Clear() {
    requests_.clear();
    loaded_.clear();
}

namespace detail {

void AssetValueBase::Read(void* value, const Json& json, ReadContext& context) const {
    if (json.is_null()) {
        SetByPath(value, "");
    } else if (json.is_string()) {
        // A path that cannot be loaded also leaves the value null; the old asset is not kept.
        if (!SetByPath(value, json.get_ref<const std::string&>()))
            context.Error(fmt::format("cannot load the asset {}", DumpJson(json)));
    } else if (!SetInPlace(value, json, context)) {
        context.Error("expected the path of an asset");
    }
}

void AssetValueBase::Write(const void* value, Json& json) const {
    const Asset* asset = Held(value);
    json = asset ? Json(asset->path()) : Json();
}

}  // namespace detail
}  // namespace gr
