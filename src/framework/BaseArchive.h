#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Service.h"
#include "engine/core/reflect/ValueTypes.h"
#include "framework/util/config/TextRow.h"

namespace gr {

/// What the loader knows of a table's rows, so that it can tell what it makes of each: a cell that is missing or of
/// the wrong type, and a row whose id an earlier row has.
struct TableRows {
    /// The table's field that holds the rows.
    const FieldInfo* list = nullptr;
    const TypeInfo* row = nullptr;
    std::string_view idColumn;
    /// Whether a row that lacks the cell of that column is worth a word; some columns count only in some rows.
    bool (*needs)(const void* row, std::string_view column) = nullptr;
};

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
    /// A missing cell reads as its default, and a row with an earlier row's id stays in the table, where a look-up by
    /// that id finds the earlier one. With `rows`, each such cell and row gets a line of the log, up to a few for one
    /// table and a count of the rest; so does each fallback to another copy.
    static void Load(void* table, const ValueType& type, std::string_view file, bool copyOut,
                     const TableRows* rows = nullptr);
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
        Load(&table, ValueTypeOf<T>(), file, autoWriteIfNotExit, Rows());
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

    /// A table of rows keeps them in `dataMaps`, and knows each by its `IdColumn()`, else by "id". A row may say which
    /// cells it can do without, with `NeedsCell(column)`.
    static const TableRows* Rows() {
        if constexpr (requires(T & table) { table.dataMaps.front(); }) {
            using Row = typename decltype(T::dataMaps)::value_type;
            static const TableRows rows{.list = TypeOf<T>().FindField("dataMaps"),
                                        .row = &TypeOf<Row>(),
                                        .idColumn =
                                            [] {
                                                if constexpr (requires { T::IdColumn(); }) return T::IdColumn();
                                                return std::string_view("id");
                                            }(),
                                        .needs =
                                            [](const void* row, std::string_view column) {
                                                if constexpr (requires(const Row& each) { each.NeedsCell(column); })
                                                    return static_cast<const Row*>(row)->NeedsCell(column);
                                                return true;
                                            }};
            return &rows;
        }
        return nullptr;
    }
};

}  // namespace gr
