/*
 * Loads the game's assets and checks what they refer to. Templates are walked object by object for
 * text IDs, sound names and panel names; materials, meshes, clips, textures and shaders only have
 * to load or compile; sounds are decoded in full. The language tables are compared with each other
 * and with the font. Most checks name the asset in their message, since one test covers many.
 */
#include <regex>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundDecoder.h"
#include "engine/core/Json.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Template.h"
#include "engine/ui/text/Font.h"
#include "framework/text/TextTool.h"
#include "shell/panels/BasePanel.h"
#include "support/EngineFixture.h"

namespace gr {
namespace {

using Texts = std::map<std::string, std::string>;

Texts ReadTexts(std::string_view language) {
    const std::string path = fmt::format("Config/Json/LanguageConfig_{}", language);
    const Json table = ParseJson(Resources::ReadFile(path, ".json").value(), path).value();
    Texts texts;
    for (const Json& row : table["dataMaps"]) {
        // An ID may be a string or a number. The number 3100 is dumped as "3100", so both forms
        // share one key, and a table holding both counts as having it twice.
        const std::string id = row["id"].is_string() ? row["id"].get<std::string>() : row["id"].dump();
        EXPECT_TRUE(texts.emplace(id, row["value"]).second) << path << " has " << id << " twice";
    }
    return texts;
}

/// The templates that another one includes. They are checked there: alone, some would miss what their includer holds.
std::set<std::string> Included(const std::vector<std::string>& paths) {
    std::set<std::string> included;
    // A std::function, because the lambda has to call itself to reach includes at any depth.
    const std::function<void(const Json&)> visit = [&](const Json& json) {
        if (json.is_object() && json.contains("include") && json["include"].is_string())
            included.insert(json["include"]);
        if (json.is_structured())
            for (const Json& part : json) visit(part);
    };
    for (const std::string& path : paths)
        visit(ParseJson(Resources::ReadFile(path, Template::kExtension).value(), path).value());
    return included;
}

// Finds "{0}" and "{1:D2}" but not "{name}", as a digit must follow the brace. The result is a
// set, so a translation may reorder or repeat its placeholders.
std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{\d[^}]*\})");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), {}};
}

/// Loading reports every bad field, reference, handler and asset path to the log, which fails the test.
class AssetsTest : public EngineFixture {
protected:
    // The constructor runs before SetUp, so the first asset root is already gone when that begins.
    AssetsTest() { config.assetRoots.erase(config.assetRoots.begin()); }

    static void CheckComponent(Component& component, const Texts& texts) {
        if (auto* animator = dynamic_cast<Animator*>(&component)) animator->Validate();
        if (const auto* label = dynamic_cast<TextTool*>(&component); label && !label->id.text.empty()) {
            EXPECT_TRUE(texts.contains(label->id.text)) << component.label() << ": text " << label->id.text;
        }
        // Goes by the name: a string field that starts with "sound" must be empty or name a clip
        // in Sound/sfx. A sound kept in a field named otherwise is not checked. The return skips
        // one field, not the rest.
        component.type().ForEachField([&](const FieldInfo& field) {
            if (!field.name.starts_with("sound") || field.type != &ValueTypeOf<std::string>()) return;
            const auto& name = *static_cast<const std::string*>(field.address(&component));
            EXPECT_TRUE(name.empty() || Resources::Has<AudioClip>("Sound/sfx/" + name))
                << component.label() << ": " << name;
        });
    }
};

TEST_F(AssetsTest, EveryTemplateLoadsAndAllThatItNamesExists) {
    // English is enough here, because another test requires both languages to have the same IDs.
    const Texts texts = ReadTexts("English");
    const std::vector<std::string> paths = Resources::List("", Template::kExtension);
    const std::set<std::string> included = Included(paths);
    int checked = 0;
    for (const std::string& path : paths) {
        if (included.contains(path)) continue;
        const auto loaded = Resources::Load<Template>(path);
        ASSERT_TRUE(loaded) << path;
        loaded->root().ForEachInTree([&](SceneObject& object) {
            for (const auto& component : object.components()) CheckComponent(*component, texts);
        });
        // Only a panel on the root is held to this: its file must be named after its `panel_name`
        // value.
        if (const BasePanel* panel = loaded->root().Get<BasePanel>()) {
            EXPECT_EQ(path, fmt::format("Prefab/{}", EnumName(panel->panel_name)));
        }
        ++checked;
    }
    // Keeps the test from passing on an empty or much shortened list of templates.
    EXPECT_GT(checked, 40);
}

TEST_F(AssetsTest, EveryOtherAssetLoadsAndEveryShaderCompiles) {
    EXPECT_FALSE(Resources::LoadAll<Material>("").empty());
    EXPECT_FALSE(Resources::LoadAll<Mesh>("").empty());
    EXPECT_FALSE(Resources::LoadAll<Clips>("").empty());
    EXPECT_FALSE(Resources::LoadAll<Texture>("").empty());
    EXPECT_TRUE(Graphics::Get().Prepare());
}

TEST_F(AssetsTest, EverySoundDecodesToItsEnd) {
    const std::vector<std::string> paths = Resources::List("", AudioClip::kExtension);
    EXPECT_GT(paths.size(), 10);
    for (const std::string& path : paths) {
        const std::unique_ptr<SoundDecoder> decoder = SoundDecoder::Open(path, AudioClip::kExtension);
        ASSERT_TRUE(decoder) << path;
        EXPECT_GT(decoder->frames(), 0) << path;
        // A frame holds one sample per channel, so 1000 stereo frames must give 2000 samples. A
        // sound that breaks off early gives fewer.
        EXPECT_EQ(decoder->ReadAll().size(), decoder->frames() * decoder->channels()) << path;
    }
}

TEST_F(AssetsTest, BothLanguagesHaveEveryTextWithItsPlaceholdersAndGlyphs) {
    const Texts english = ReadTexts("English"), chinese = ReadTexts("Chinese");
    const auto font = Resources::Load<Font>(Font::kDefaultPath);
    // Equal sizes, together with finding each English ID in the Chinese table below, prove that
    // neither language has an ID of its own.
    EXPECT_EQ(english.size(), chinese.size());
    for (const auto& [id, text] : english) {
        ASSERT_TRUE(chinese.contains(id)) << id;
        EXPECT_EQ(Placeholders(text), Placeholders(chinese.at(id))) << id;
        EXPECT_EQ(font->MissingGlyphs(text + chinese.at(id)), "") << id;
    }
}

}  // namespace
}  // namespace gr
