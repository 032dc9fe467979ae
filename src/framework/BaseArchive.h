#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Service.h"
#include "engine/core/reflect/ValueTypes.h"
#include "framework/util/config/TextRow.h"

namespace gr {

/// Where the JSON tables live. A copy in the writable folder wins over the packaged one.
class Archive {
public:
    /// For a record that is filled from text cells instead. No file holds these two.
    std::string id;
    std::string name;

    virtual ~Archive() = default;

    virtual std::string Key() const { return id; }
    /// Sets the fields that `map` names. False if a cell does not convert.
    bool Parse(const TextRow& map);

    /// "Config/Json" in the data folder, which this makes if it is missing.
    static std::filesystem::path JsonPath();
    static std::filesystem::path GetFilePath(std::string_view file);
    static std::string GetFileResoucesPath(std::string_view file);
    /// Replaces the writable copy, whole or not at all.
    static bool SaveText(std::string_view file, std::string_view txt);

protected:
    Archive() = default;
    Archive(const Archive&) = default;
    Archive& operator=(const Archive&) = default;

    virtual bool OnParse(const TextRow& map);
    virtual void OnParseAfter() {}

    /// Empty, with a log line, when there is no copy. `copyOut` makes a writable copy of a packaged table.
    static std::string LoadText(std::string_view file, bool copyOut);
    static void Load(void* table, const ValueType& type, std::string_view file, bool copyOut);
};

/// Base of a described record that is read from a JSON file, by default the one named after its class.
template <class T>
class BaseArchive : public Archive {
public:
    static void SetAutoWriteSingle(bool value) {
        if (autoWriteIfNotExit && !value) AtShutdown([] { autoWriteIfNotExit = true; });
        autoWriteIfNotExit = value;
    }

    static std::string LoadText(std::string_view file) { return Archive::LoadText(file, autoWriteIfNotExit); }

    /// A table that exists nowhere comes back empty, and is written out like that.
    static T LoadArchiveJson(std::string_view file = TypeOf<T>().name) {
        T table;
        Load(&table, ValueTypeOf<T>(), file, autoWriteIfNotExit);
        return table;
    }

    static bool SaveArchiveJson(const T& self, std::string_view filename) {
        return SaveText(filename, ToJsonText(self));
    }
    bool Save2Json(std::string_view fname = TypeOf<T>().name) const {
        return SaveArchiveJson(static_cast<const T&>(*this), fname);
    }

private:
    static inline bool autoWriteIfNotExit = true;
};

}  // namespace gr
