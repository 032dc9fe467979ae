#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Service.h"

namespace gr {

class SaveFile;

/// The persisted key-value store. A stored value reads back at once; the changes of one frame reach the disk together
/// at its end, or not at all. While the disk refuses them the game plays on from memory and they are tried again.
///
/// A value of another kind than the one asked for reads as the default, with one log line.
class Preferences : public Service<Preferences> {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// The save's name in the data folder.
    static constexpr std::string_view kFileName = "save.db";

    /// Without a folder nothing is kept.
    explicit Preferences(const std::filesystem::path& folder);
    ~Preferences();

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static bool Has(std::string_view key) { return Get().values_.contains(key); }
    static const Values& All() { return Get().values_; }

    static void SetInt(std::string_view key, int value) { Set(key, value); }
    static void SetFloat(std::string_view key, float value) { Set(key, value); }
    static void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    static void Set(std::string_view key, Value value);
    static void Delete(std::string_view key);
    static void DeleteAll();

    /// Logs, once for each key, that what is stored there cannot be used.
    static void ReportUnusable(std::string_view key, std::string_view problem);

    /// Writes the pending changes. After a failure, the next attempts are a second's worth of frames apart.
    void Commit();

private:
    template <class T>
    const T* Find(std::string_view key) const;

    std::unique_ptr<SaveFile> file_;
    Values values_;
    /// Keys that were set or deleted since the last good commit.
    std::set<std::string, std::less<>> changed_;
    std::set<std::string, std::less<>> reported_;
    int framesUntilRetry_ = 0;
};

}  // namespace gr
