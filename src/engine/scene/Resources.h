#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Service.h"
#include "engine/core/reflect/ValueTypes.h"

namespace gr {

/// Base of what is loaded by path and shared. A kind of asset `T` also has
///
///     static constexpr std::string_view kExtension = ".material.json";
///     static std::shared_ptr<T> Load(const std::string& path);   // logs what is wrong and returns null
///
/// and may have `static std::shared_ptr<T> FromJson(const Json&, ReadContext&)`, to be written in place of its path.
class Asset {
public:
    virtual ~Asset() = default;

    /// Empty for an asset made at run time.
    const std::string& path() const { return path_; }

private:
    friend class Resources;
    std::string path_;
};

/// The packaged assets, by path. Paths use "/" and have no extension; one that leads out of the asset folder is
/// refused.
class Resources : public Service<Resources> {
public:
    /// A file is taken from the first of the `roots` that has it.
    explicit Resources(std::vector<std::filesystem::path> roots) : roots_(std::move(roots)) {}

    /// Loads an asset once and shares it from then on. A missing one is null, and is logged the first time.
    template <std::derived_from<Asset> T>
    static std::shared_ptr<T> Load(std::string_view path) {
        const auto load = [](const std::string& each) -> std::shared_ptr<Asset> { return T::Load(each); };
        return std::static_pointer_cast<T>(Get().LoadOnce(path, T::kExtension, typeid(T), load));
    }

    /// Loads it at the start of a later frame, one request to a frame, and then calls `done`.
    template <class T>
    static void LoadLater(std::string path, Callback<std::shared_ptr<T>> done) {
        Get().requests_.push_back([path = std::move(path), done = std::move(done)] { done(Load<T>(path)); });
    }

    /// Every asset of that kind in a folder and below it.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> assets;
        for (const std::string& path : List(folder, T::kExtension))
            if (auto asset = Load<T>(path)) assets.push_back(std::move(asset));
        return assets;
    }

    template <class T>
    static bool Has(std::string_view path) {
        return HasFile(path, T::kExtension);
    }

    static bool HasFile(std::string_view path, std::string_view extension);
    /// Whether the file is one added by AddFile.
    static bool InMemory(std::string_view path, std::string_view extension);
    /// The file's bytes. A missing file is not logged.
    static std::optional<std::string> ReadFile(std::string_view path, std::string_view extension);
    /// Where the file is on disk, for libraries that read or map it themselves.
    static std::optional<std::filesystem::path> Locate(std::string_view path, std::string_view extension);
    /// The paths of the files with that extension in a folder and below it, sorted.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);

    /// Fills a described record from a JSON file. False, with a log line, if the file is missing or not JSON.
    template <class T>
    static bool ReadRecord(T& record, std::string_view path, std::string_view extension) {
        return ReadRecord(&record, ValueTypeOf<T>(), path, extension);
    }

    /// Adds a file, named with its extension, that exists in memory only and hides any other of that name.
    void AddFile(std::string name, std::string bytes) { memoryFiles_[std::move(name)] = std::move(bytes); }

    void ServeRequest();
    void Clear();

private:
    using Loader = std::shared_ptr<Asset> (*)(const std::string&);
    using Shelf = std::map<std::string, std::shared_ptr<Asset>, std::less<>>;

    static bool ReadRecord(void* record, const ValueType& type, std::string_view path, std::string_view extension);
    std::shared_ptr<Asset> LoadOnce(std::string_view path, std::string_view extension, std::type_index kind,
                                    Loader load);

    std::vector<std::filesystem::path> roots_;
    std::map<std::string, std::string, std::less<>> memoryFiles_;
    std::map<std::type_index, Shelf> loaded_;
    std::vector<std::function<void()>> requests_;
};

namespace detail {

class AssetValueBase : public ValueType {
public:
    void Read(void* value, const Json& json, ReadContext& context) const override;
    void Write(const void* value, Json& json) const override;

private:
    virtual const Asset* Held(const void* value) const = 0;
    /// An empty path clears the value. False if there is no such asset.
    virtual bool SetByPath(void* value, std::string_view path) const = 0;
    virtual bool SetInPlace(void* value, const Json& json, ReadContext& context) const = 0;
};

template <class T>
struct Value<std::shared_ptr<T>> : AssetValueBase {
    using Pointer = std::shared_ptr<T>;
    const Asset* Held(const void* value) const override { return static_cast<const Pointer*>(value)->get(); }
    bool SetByPath(void* value, std::string_view path) const override {
        Pointer& asset = *static_cast<Pointer*>(value);
        asset = !path.empty() && Resources::Has<T>(path) ? Resources::Load<T>(path) : nullptr;
        return asset || path.empty();
    }
    bool SetInPlace([[maybe_unused]] void* value, [[maybe_unused]] const Json& json,
                    [[maybe_unused]] ReadContext& context) const override {
        constexpr bool possible = requires {
            T::FromJson(json, context);
        };
        if constexpr (possible) *static_cast<Pointer*>(value) = T::FromJson(json, context);
        return possible;
    }
};

}  // namespace detail
}  // namespace gr
