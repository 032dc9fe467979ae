#include "framework/BaseArchive.h"

#include "engine/Engine.h"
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

bool Fill(void* table, const ValueType& type, std::string_view text, std::string source) {
    ReadContext context(std::move(source));
    context.ignoreUnknownFields = true;
    return ReadJsonText(table, type, text, context);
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

void Archive::Load(void* table, const ValueType& type, std::string_view file, bool copyOut) {
    const std::filesystem::path writable = GetFilePath(file);
    const std::string packaged = GetFileResoucesPath(file);
    const bool overridden = Files::Exists(writable);

    const std::string text = LoadText(file, copyOut);
    if (text.empty() && !overridden) {
        SaveText(file, ToJsonText(table, type));
    } else if (!Fill(table, type, text, overridden ? writable.string() : packaged) && overridden) {
        // The broken copy is somebody's work, or the trace of some damage: it stays as it is. Nothing here writes an
        // empty file, so an empty one is broken too.
        if (const auto fallback = Resources::ReadFile(packaged, kExtension)) Fill(table, type, *fallback, packaged);
    }
}

}  // namespace gr
