/*
 * Checks how the panel manager opens, raises, closes and reports panels, and how their arguments
 * are read. A panel is loaded from a template file named after its enum value, then kept both in a
 * list of open panels and as a child of one parent object. The tests compare the two, since the
 * order of the list and the order of the children must agree.
 */
#include "engine/core/reflect/ValueTypes.h"
#include "shell/panels/UIPanelManager.h"
#include "support/EngineFixture.h"

namespace gr {
namespace {

using testing::ElementsAre;
using enum PanelName;

struct UIPanelManagerTest : EngineFixture {
    // Writes a minimal template for the two panels used below, holding nothing but the component
    // that carries the panel's name.
    void SetUp() override {
        EngineFixture::SetUp();
        for (const PanelName panel : {Login, ChildLock})
            AddFile(fmt::format("Prefab/{}.template.json", EnumName(panel)),
                    fmt::format(R"({{"BasePanel": {{"panel_name": "{}"}}}})", EnumName(panel)));
    }

    static UIPanelManager& Panels() { return UIPanelManager::instance(); }
    static std::vector<PanelName> Open() {
        std::vector<PanelName> names;
        for (const Ref<BasePanel>& panel : Panels().openpanels()) names.push_back(panel->panel_name);
        return names;
    }
};

TEST_F(UIPanelManagerTest, OpeningAgainBringsTheSamePanelToTheTop) {
    Panels().OpenPanel(Login);
    SceneObject& login = Panels().GetPanel(Login)->object();
    // Shrunk by hand, so the scale of 1 below can only come from opening the panel again.
    login.SetLocalScale(Vec3(0));
    Panels().OpenPanel(ChildLock);
    Panels().OpenPanel(Login);
    EXPECT_THAT(Open(), ElementsAre(ChildLock, Login));
    // Comparing addresses shows that the first panel was moved to the end and no second copy was
    // made.
    EXPECT_THAT(Panels().PanelParent().children(), ElementsAre(testing::_, &login));
    EXPECT_EQ(login.localScale(), Vec3(1));

    Panels().BackPanel();
    EXPECT_THAT(Open(), ElementsAre(ChildLock));
    // Closing switches the panel off but keeps the object, so the reference is still good.
    EXPECT_FALSE(login.active());
}

TEST_F(UIPanelManagerTest, WhatCannotBeOpenedOrClosedIsLoggedAndChangesNothing) {
    // This file exists but holds no panel component, so loading works and opening still fails. The
    // empty child list below shows that nothing of it is left behind.
    AddFile("Prefab/old.template.json", "{}");
    Panels().OpenPanel(old);
    Panels().OpenPanel(ChoosePanel);
    Panels().ClosePanel(None);
    EXPECT_THAT(TakeLog(), ElementsAre(testing::HasSubstr("old"), testing::HasSubstr("Prefab/ChoosePanel"),
                                       "没有找到面板 = None"));
    EXPECT_THAT(Panels().PanelParent().children(), ElementsAre());
}

TEST_F(UIPanelManagerTest, ArgumentsReadAlikeFromCodeAndFromJson) {
    PanelArgs parsed;
    ReadContext context("arguments");
    ASSERT_TRUE(ReadJsonText(parsed, R"([2, 0.3, "HomePanel"])", context));
    // Alert and 2 read as each other, and a name reads as an enum value but not as an int. Index 3
    // is past the end and gives nothing.
    for (const PanelArgs& args : {parsed, PanelArgs{Alert, 0.3f, "HomePanel"}}) {
        EXPECT_EQ(args.Get<PanelName>(0), Alert);
        EXPECT_EQ(args.Get<float>(0), 2);
        EXPECT_EQ(args.Text(1), "0.3");
        EXPECT_EQ(args.Get<PanelName>(2), HomePanel);
        EXPECT_FALSE(args.Get<int>(2) || args.Get<int>(3));
    }

    SceneObject& object = Scene::Create("Origin");
    const PanelArgs args{object};
    EXPECT_EQ(args.GetObject<SceneObject>(0), &object);
    object.Destroy();
    // The arguments do not keep the object alive: once the frame has carried out the removal, the
    // same index gives null.
    Frames();
    EXPECT_EQ(args.GetObject<SceneObject>(0), nullptr);
}

}  // namespace
}  // namespace gr
