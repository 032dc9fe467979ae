#pragma once

#include <optional>
#include <vector>

#include "engine/core/JsonFwd.h"
#include "framework/singleton/SingleInstance.h"
#include "framework/util/config/BaseConfig.h"

namespace gr {

/// Loads tables whose cells are all text into rows of the class that each table names. The game's own tables go through
/// BaseArchive instead. A text or a row that is at fault is logged and left out.
///
///     {"class_name": "TestConfig", "dataMaps": [{"id": "1", "value1": "a"}]}
///     <rows><TestConfig id="1" value1="a"/></rows>
class ConfigManager : public SingletonObject<ConfigManager> {
public:
    template <class T>
    using Rows = std::vector<std::shared_ptr<T>>;

    /// The column that the readers add, with the name of the row's class.
    static constexpr std::string_view classKey = "classKey";

    std::string path = "Config/Json/Config";
    /// The texts that Load read.
    std::vector<std::string> files;

    /// Reads every table under `path`.
    void Load();

    /// Nothing, with a log line, if there is no such table.
    template <class T>
    static std::optional<Rows<T>> Load(std::string_view path) {
        const std::optional<std::string> text = ReadText(path);
        return text ? std::optional(ParseToInstances<T>(*text, path)) : std::nullopt;
    }
    template <class T>
    static std::optional<Rows<T>> LoadResourceConfig(const std::string& path) {
        return Load<T>("Configs/" + path);
    }
    template <class T>
    static std::optional<Rows<T>> LoadResourceLevelCollider(const std::string& path) {
        return Load<T>("Configs/LevelColliderConfigs/" + path);
    }

    /// What a text's log lines call it when the caller does not say which table it is.
    static constexpr std::string_view kUnnamedTable = "A table of texts";

    /// From JSON. Rows that are not a `T` are left out. `source` names the text in the log.
    template <class T = BaseConfig>
    static Rows<T> ParseToInstances(std::string_view text, std::string_view source = kUnnamedTable) {
        Rows<T> rows;
        for (const TextRow& map : ParseJson2Maps(text, source))
            if (auto row = ParseToInstance<T>(map)) rows.push_back(std::move(row));
        return rows;
    }
    template <class T = BaseConfig>
    static std::shared_ptr<T> ParseToInstance(const TextRow& map) {
        return std::static_pointer_cast<T>(MakeRow(map, TypeOf<T>()));
    }

    /// `fileType` 0 is XML; any other is JSON.
    static std::vector<TextRow> ParseData2Maps(std::string_view text, int fileType,
                                               std::string_view source = kUnnamedTable) {
        return fileType == 0 ? ParseXml2Map(text, source) : ParseJson2Maps(text, source);
    }
    static std::vector<TextRow> ParseJson2Maps(std::string_view text, std::string_view source = kUnnamedTable);
    static TextRow ParseJson2Map(const Json& row);
    static std::vector<TextRow> ParseXml2Map(std::string_view text, std::string_view source = kUnnamedTable);

private:
    static std::optional<std::string> ReadText(std::string_view path);
    static std::shared_ptr<BaseConfig> MakeRow(const TextRow& map, const TypeInfo& required);
};

}  // namespace gr
