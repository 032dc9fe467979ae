#include "framework/BaseArchive.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/reflect/Describe.h"
#include "engine/platform/Files.h"
#include "engine/scene/Resources.h"
#include "framework/util/config/ObjectExtension.h"

namespace gr {
namespace {

constexpr std::string_view kFolder = "Config/Json";
constexpr std::string_view kExtension = ".json";

std::filesystem::path WritableFolder() {
    return Engine::Get().config().dataFolder / kFolder;
}

/// Keeps the mistakes within rows, to be told with the row's id; logs the others as usual.
class TableContext : public ReadContext {
public:
    struct Problem {
        size_t row;
        /// Empty for the row as a whole.
        std::string column;
        std::string text;
    };

    TableContext(std::string source, std::string_view list) : ReadContext(std::move(source)), list_(list) {}

    std::vector<Problem> problems;

protected:
    void Report(const std::string& place, std::string_view problem) override {
        // "dataMaps[3].score[1]" is row 3, column "score".
        std::string_view rest = place;
        if (!list_.empty() && rest.starts_with(list_) && rest.substr(list_.size()).starts_with('[')) {
            rest.remove_prefix(list_.size() + 1);
            size_t row = 0;
            const auto [end, failed] = std::from_chars(rest.data(), rest.data() + rest.size(), row);
            rest.remove_prefix(end - rest.data());
            if (failed == std::errc() && rest.starts_with(']')) {
                rest.remove_prefix(1);
                if (rest.starts_with('.')) rest.remove_prefix(1);
                problems.push_back({row, std::string(rest.substr(0, rest.find_first_of(".["))), std::string(problem)});
                return;
            }
        }
        ReadContext::Report(place, problem);
    }

private:
    std::string_view list_;
};

/// A value as the log shows it: a text in quotes, nothing as "nothing".
std::string Shown(const ValueType& type, void* value) {
    Json json;
    type.Write(value, json);
    if (json.is_null()) return "nothing";
    return DumpJson(json);
}

/// The most lines that tell of one table's rows; one more line counts the problems after them.
constexpr int kToldPerTable = 20;

/// The lines of one table's survey: the first few in full, the rest only counted, so that a damaged table costs a
/// screenful of log and not a line per cell.
class Telling {
public:
    explicit Telling(std::string_view name) : name_(name) {}
    ~Telling() {
        if (untold_ > 0)
            Log::Write(worst_, fmt::format("{}: {} more problems with its rows are not told", name_, untold_));
    }

    /// `line` is made only for a line that is told.
    void operator()(Log::Level level, const auto& line) {
        if (told_ < kToldPerTable) {
            ++told_;
            Log::Write(level, fmt::format("{}, {}", name_, line()));
        } else {
            ++untold_;
            worst_ = std::max(worst_, level);
        }
    }

private:
    std::string_view name_;
    int told_ = 0;
    int untold_ = 0;
    Log::Level worst_ = Log::Level::Info;
};

/// Tells, row by row, each cell that is missing or of the wrong type with the value that is used instead, and each
/// row whose id an earlier row has, which a look-up by that id does not find. A row is named by its place in the
/// file, and by its id as well when the id was read from it.
void Survey(void* table, const Json& json, const TableRows& rows, std::string_view name,
            std::vector<TableContext::Problem> problems) {
    const auto* list = dynamic_cast<const detail::ListBase*>(rows.list->type);
    if (!list || !json.is_object()) return;
    const auto cells = json.find(std::string(rows.list->name));
    // A list of another type is told by the reading itself; one that is not there leaves no row and no other word.
    if (cells == json.end())
        return Log::Warning("{}: the file has no \"{}\", so the table has no rows", name, rows.list->name);
    if (!cells->is_array()) return;

    // The reading reports the rows in order; each row then looks among its own problems only.
    std::ranges::stable_sort(problems, {}, &TableContext::Problem::row);
    auto next = problems.cbegin();

    Telling tell(name);
    void* all = rows.list->address(table);
    const FieldInfo* idField = rows.row->FindField(rows.idColumn);
    std::unordered_map<std::string, size_t> seen;
    for (size_t i = 0; i < list->Size(all) && i < cells->size(); ++i) {
        void* row = list->At(all, i);
        const Json& cell = (*cells)[i];
        while (next != problems.cend() && next->row < i) ++next;
        const auto from = next;
        while (next != problems.cend() && next->row == i) ++next;
        const std::span<const TableContext::Problem> own(from, next);
        const auto problem = [&](std::string_view column) -> const TableContext::Problem* {
            const auto found = std::ranges::find(own, column, &TableContext::Problem::column);
            return found == own.end() ? nullptr : &*found;
        };

        const bool idRead = idField && cell.is_object() && cell.contains(rows.idColumn) && !problem(rows.idColumn);
        const std::string id = idField ? Shown(*idField->type, idField->address(row)) : std::string();
        const auto place = [&] {
            return idRead ? fmt::format("row {} (id {})", i + 1, id) : fmt::format("row {}", i + 1);
        };

        if (const auto* whole = problem(""))
            tell(Log::Level::Error,
                 [&] { return fmt::format("{}: {}, so each of its cells is its default", place(), whole->text); });
        rows.row->ForEachField([&](const FieldInfo& field) {
            if (!field.assign || field.isStatic) return;
            const auto used = [&] { return Shown(*field.type, field.address(row)); };
            if (const auto* wrong = problem(field.name))
                tell(Log::Level::Error, [&] {
                    return fmt::format("{}, {}: {}, so {} is used", place(), field.name, wrong->text, used());
                });
            else if (cell.is_object() && !cell.contains(field.name) && rows.needs(row, field.name))
                tell(Log::Level::Warning,
                     [&] { return fmt::format("{}, {}: missing, so {} is used", place(), field.name, used()); });
        });
        // A row whose id was not read keeps the default one, which a later row may have, but is no copy itself.
        if (const auto [earlier, fresh] = seen.emplace(id, i); idRead && !fresh)
            tell(Log::Level::Warning, [&, earlier = earlier->second + 1] {
                return fmt::format("{}, {}: row {} has it already, so a look-up by it finds row {}", place(),
                                   rows.idColumn, earlier, earlier);
            });
    }
}

/// False when the text is not JSON.
bool Fill(void* table, const ValueType& type, std::string_view text, std::string source, const TableRows* rows,
          std::string_view name) {
    TableContext context(source, rows && rows->list ? rows->list->name : std::string_view());
    context.ignoreUnknownFields = true;
    const std::optional<Json> json = ParseJson(text, source);
    if (!json) return false;
    type.Read(table, *json, context);
    if (rows && rows->list && rows->row) Survey(table, *json, *rows, name, std::move(context.problems));
    return true;
}

}  // namespace

// Tables are described without this base, which keeps its fields out of their files.
DESCRIBE(Archive, void, id, name);

bool Archive::Parse(const TextRow& map) {
    if (!OnParse(map)) return false;
    OnParseAfter();
    return true;
}

bool Archive::OnParse(const TextRow& map) {
    const TypeInfo& type = Types::Get(typeid(*this));
    if (!ObjectExtension::SetValue(this, TypeOf<Archive>(), map) ||
        !ObjectExtension::SetValue(dynamic_cast<void*>(this), type, map))
        return false;
    ObjectExtension::RequireKey(type, Key());
    return true;
}

std::filesystem::path Archive::JsonPath() {
    // A folder that cannot be made is reported by the write that needs it; reading does without.
    std::error_code ignored;
    std::filesystem::create_directories(WritableFolder(), ignored);
    return WritableFolder();
}

std::filesystem::path Archive::GetFilePath(std::string_view file) {
    return (JsonPath() / file) += kExtension;
}

std::string Archive::GetFileResoucesPath(std::string_view file) {
    return fmt::format("{}/{}", kFolder, file);
}

bool Archive::SaveText(std::string_view file, std::string_view txt) {
    return Files::Write(GetFilePath(file), txt);
}

std::string Archive::LoadText(std::string_view file, bool copyOut) {
    if (auto text = Files::Read(GetFilePath(file))) return *text;
    if (auto text = Resources::ReadFile(GetFileResoucesPath(file), kExtension)) {
        if (copyOut && !Files::Exists(GetFilePath(file))) SaveText(file, *text);
        return *text;
    }
    Log::Info("在{} 中没有找到配置表", GetFileResoucesPath(file));
    return {};
}

void Archive::Load(void* table, const ValueType& type, std::string_view file, bool copyOut, const TableRows* rows) {
    const std::filesystem::path writable = GetFilePath(file);
    const std::string packaged = GetFileResoucesPath(file);
    const bool overridden = Files::Exists(writable);

    const std::string text = LoadText(file, copyOut);
    if (text.empty() && !overridden) return (void)SaveText(file, ToJsonText(table, type));
    if (Fill(table, type, text, overridden ? writable.string() : packaged, rows, file)) return;
    if (!overridden) return Log::Warning("{}: the packaged table cannot be read, so the table is empty", file);

    // The broken copy is somebody's work, or the trace of some damage: it stays as it is. Nothing here writes an empty
    // file, so an empty one is broken too.
    const auto fallback = Resources::ReadFile(packaged, kExtension);
    if (!fallback)
        return Log::Warning("{}: {} cannot be read and nothing is packaged, so the table is empty", file,
                            writable.string());
    Log::Warning("{}: {} cannot be read, so the packaged table is used", file, writable.string());
    if (!Fill(table, type, *fallback, packaged, rows, file))
        Log::Warning("{}: the packaged table cannot be read either, so the table is empty", file);
}

}  // namespace gr
