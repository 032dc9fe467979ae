/*
 * Keeps the values in memory and passes changes on to a SaveFile. The constructor loads the map,
 * getters read only from it, and setters alter it and note the key in changed_. Commit writes the
 * noted keys and forgets them only after a success, so refused changes stay pending.
 */
#include "engine/platform/Preferences.h"

#include <cmath>

#include "engine/platform/SaveFile.h"

namespace gr {

constexpr int kFramesBetweenRetries = 60;

Preferences::Preferences(const std::filesystem::path& folder) {
    if (folder.empty()) return;
    file_ = std::make_unique<SaveFile>(folder / kFileName);
    values_ = file_->Load();
}

Preferences::~Preferences() {
    // Ends any pause after a failure, so the last changes get one more try.
    framesUntilRetry_ = 0;
    Commit();
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return nullptr;
    const T* value = std::get_if<T>(&found->second);
    if (!value) ReportUnusable(key, "it is of another kind");
    return value;
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const int* value = Get().Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const float* value = Get().Find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Get().Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, Value value) {
    // Besides being useless to readers, a NaN is unequal to itself and would count as a change at
    // each call.
    if (const float* number = std::get_if<float>(&value); number && !std::isfinite(*number))
        return Log::Error("{} is not stored under {}", *number, key);

    Preferences& self = Get();
    // Storing an equal value again causes no write. The kind counts as well: the int 1 and the
    // float 1 differ.
    if (const auto found = self.values_.find(key); found == self.values_.end())
        self.values_.emplace(key, std::move(value));
    else if (found->second != value)
        found->second = std::move(value);
    else
        return;
    self.changed_.emplace(key);
}

void Preferences::Delete(std::string_view key) {
    Preferences& self = Get();
    if (const auto found = self.values_.find(key); found != self.values_.end()) {
        // The key is noted before the erase because it may be a view into that very entry.
        // SaveFile deletes the row of a noted key that has no value.
        self.changed_.emplace(key);
        self.values_.erase(found);
    }
}

void Preferences::DeleteAll() {
    Preferences& self = Get();
    for (const auto& entry : self.values_) self.changed_.insert(entry.first);
    self.values_.clear();
}

void Preferences::ReportUnusable(std::string_view key, std::string_view problem) {
    if (Get().reported_.contains(key)) return;
    Get().reported_.emplace(key);
    Log::Warning("The stored value {} reads as its default: {}", key, problem);
}

void Preferences::Commit() {
    // After a failure the counter starts at 60: 59 calls count down and return, and the 60th tries
    // again. From 0 it drops to -1 and the write goes ahead at once.
    if (changed_.empty() || --framesUntilRetry_ > 0) return;
    const bool written = !file_ || file_->Write(values_, changed_);
    if (written) changed_.clear();
    framesUntilRetry_ = written ? 0 : kFramesBetweenRetries;
}

}  // namespace gr
