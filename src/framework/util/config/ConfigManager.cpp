/*
 * Turns JSON or XML text into rows of plain text cells, and such rows into config objects. Both
 * readers put the class name under classKey, by which MakeRow creates the object before that
 * object parses its own cells. Load sends the JSON tables under `path` through these steps.
 */
#include "framework/util/config/ConfigManager.h"

#include <pugixml.hpp>

#include "engine/core/Json.h"
#include "engine/core/reflect/Describe.h"
#include "engine/scene/Resources.h"
#include "framework/util/reflection/TypeUtility.h"

namespace gr {
namespace {

constexpr std::string_view kExtension = ".json";

// A string gives its bare text, since a dump would put it in quotes; any other cell, such as 5,
// gives its JSON form.
std::string CellText(const Json& cell) {
    return cell.is_string() ? cell.get<std::string>() : DumpJson(cell);
}

}  // namespace

DESCRIBE(ConfigManager, void, path, files, ParseData2Maps, ParseJson2Maps, ParseXml2Map);

void ConfigManager::Load() {
    files.clear();
    // The returned rows are dropped here, so a row lives on only if its class stores it, as
    // BaseConfigOf does in its map.
    for (const std::string& table : Resources::List(path, kExtension))
        if (const auto text = ReadText(table)) ParseToInstances(files.emplace_back(*text), table);
}

std::optional<std::string> ConfigManager::ReadText(std::string_view path) {
    std::optional<std::string> text = Resources::ReadFile(path, kExtension);
    if (!text) Log::Error("没有读取到文件:{}", path);
    return text;
}

std::vector<TextRow> ConfigManager::ParseJson2Maps(std::string_view text, std::string_view source) {
    std::vector<TextRow> maps;
    std::optional<Json> table = ParseJson(text, source);
    // A missing dataMaps reads as null, which is no array, so such a table gives no rows.
    if (!table || !table->is_object() || !(*table)["dataMaps"].is_array()) return maps;
    const std::string className = CellText((*table)["class_name"]);
    for (const Json& row : (*table)["dataMaps"])
        maps.emplace_back(ParseJson2Map(row))[std::string(classKey)] = className;
    return maps;
}

TextRow ConfigManager::ParseJson2Map(const Json& row) {
    TextRow map;
    for (const auto& cell : row.items()) map[cell.key()] = CellText(cell.value());
    return map;
}

std::vector<TextRow> ConfigManager::ParseXml2Map(std::string_view text, std::string_view source) {
    std::vector<TextRow> maps;
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result) {
        Log::Error("{} is not XML: {} at byte {}", source, result.description(), result.offset);
        return maps;
    }
    for (const pugi::xml_node row : document.document_element()) {
        if (row.type() != pugi::node_element) continue;
        TextRow& map = maps.emplace_back();
        for (const pugi::xml_attribute cell : row.attributes()) map[cell.name()] = cell.value();
        // Written after the attributes, so that the element's name wins over an attribute called
        // classKey.
        map[std::string(classKey)] = row.name();
    }
    return maps;
}

std::shared_ptr<BaseConfig> ConfigManager::MakeRow(const TextRow& map, const TypeInfo& required) {
    const auto className = map.find(classKey);
    std::unique_ptr<Object> made =
        TypeUtility::GetSubInstanceByName(TypeOf<BaseConfig>(), className == map.end() ? "" : className->second);
    const auto* instance = made.get();
    // ParseToInstance casts the result without a check of its own, so a row of another class must
    // end here.
    if (!instance || !Types::Get(typeid(*instance)).IsA(required)) return nullptr;
    // The shared_ptr must own the row before it parses, because BaseConfigOf::OnParse calls
    // shared_from_this, which throws without an owner.
    const std::shared_ptr<BaseConfig> row(static_cast<BaseConfig*>(made.release()));
    return row->Parse2Map(map) ? row : nullptr;
}

}  // namespace gr
