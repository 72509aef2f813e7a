#include <gtest/gtest.h>

#include <set>

#include "controller/scene_fields.h"
#include "support/main_scene_fixture.h"

namespace chestsim {
namespace {

using ZeraDurirSceneTest = MainSceneFixture;

TEST_F(ZeraDurirSceneTest, EveryFieldIsAnElementOfItsNameAndKind) {
  Scene scene("ZeraDurir");
  ChestOpener& o = BuildZeraDurirScene(scene, services);
  std::size_t fields = 0;
  std::set<std::string> names;
  ForEachSceneField(o, [&](std::string_view name, auto*& slot) {
    ++fields;
    names.emplace(name);
    EXPECT_NE(slot, nullptr) << name;
  });
  EXPECT_EQ(fields, 922u + 20u);  // the two row arrays hold ten elements each
  EXPECT_EQ(names.size(), fields);  // no name twice
  EXPECT_EQ(ChestOpener::SceneFieldCount(), 924u);
  EXPECT_EQ(&scene.Get<UiText>("FrundelLv"), o.cardLevelLabels[21]);
  EXPECT_EQ(&scene.Get<UiText>("KarnveldLv"), o.cardLevelLabels[kKarnveldFieldIndex]);
  EXPECT_EQ(&scene.Get<UiImage>("Chest240"), o.trackerTiles[239]);
  EXPECT_EQ(&scene.Get<UiImage>("Vaskolm"), o.cardTiles[0]);
  EXPECT_EQ(&scene.Get<UiImage>("Dovrask"), o.cardTiles[102]);
  EXPECT_EQ(&scene.Get<UiImage>("StatBtn9"), o.StatBtn[9]);
  EXPECT_EQ(&scene.Clip("clickButton"), o.clickButton);
}

TEST_F(ZeraDurirSceneTest, ChestButtonsAndLootOverlayAreWired) {
  Scene scene("ZeraDurir");
  BuildZeraDurirScene(scene, services);
  for (const char* button : {"ThrummenChestClicked", "BrennitChestClicked", "DorvinChestClicked", "SabrantChestClicked",
                             "HobrennChestClicked", "WistradChestClicked", "ZofranChestClicked", "NarvoltChestClicked",
                             "UlmeridChestClicked", "CravathChestClicked", "PelloryChestClicked", "UlmeridOstravImg",
                             "LootBoxClicked"}) {
    ASSERT_NE(scene.Find(button), nullptr) << button;
    EXPECT_TRUE(scene.Find(button)->HasButton()) << button;
  }
  EXPECT_EQ(scene.Find("ZeraDurirClicked"), nullptr);
}

TEST_F(ZeraDurirSceneTest, BindRefusesASceneWithoutAField) {
  Scene scene("ZeraDurir");
  scene.AddText("BarGold", nullptr, Rect{});
  ChestOpener opener(services);
  EXPECT_THROW(opener.Bind(scene), std::logic_error);
}

TEST_F(ZeraDurirSceneTest, LaidOutInsideTheCanvas) {
  Scene scene("ZeraDurir");
  BuildZeraDurirScene(scene, services);
  auto scrolled = [](const UiElement& e) {
    for (const UiElement* p = e.Parent(); p != nullptr; p = p->Parent()) {
      if (p->Kind() == ElementKind::Panel && static_cast<const UiPanel*>(p)->scrollable) return true;
    }
    return false;
  };
  for (const auto& e : scene.Elements()) {
    if (scrolled(*e)) continue;  // scrolled content
    const Rect r = Scene::AbsoluteRect(*e);
    EXPECT_GE(r.x, 0) << e->Name();
    EXPECT_GE(r.y, 0) << e->Name();
    EXPECT_LE(r.x + r.w, 540.0f) << e->Name();
    EXPECT_LE(r.y + r.h, 960.0f) << e->Name();
  }
}

TEST_F(ZeraDurirSceneTest, HiddenElementRefusesTaps) {
  Launch();
  const auto before = store.Entries();
  EXPECT_EQ(host->Tap("LootBoxClicked"), TapResult::Refused);
  EXPECT_EQ(store.Entries(), before);
  EXPECT_TRUE(sound.Take().empty());
}

}  // namespace
}  // namespace chestsim
