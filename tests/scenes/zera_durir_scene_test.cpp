#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "controller/scene_fields.h"
#include "model/cards/card_orders.h"
#include "model/goals/goal_catalogue.h"
#include "support/main_scene_fixture.h"

namespace chestsim {
namespace {

using ZeraDurirSceneTest = MainSceneFixture;

TEST_F(ZeraDurirSceneTest, EveryFieldIsAnElementOfItsNameAndKind) {
  Scene scene("ZeraDurir");
  ChestOpener& o = BuildZeraDurirScene(scene, services);
  std::size_t fields = 0;
  std::size_t clipFields = 0;
  std::set<std::string> names;
  ForEachSceneField(o, [&](std::string_view name, auto& slot) {
    ++fields;
    if constexpr (std::is_same_v<std::remove_reference_t<decltype(slot)>, Bound<const SoundClip>>) ++clipFields;
    names.emplace(name);
    EXPECT_NE(slot.get(), nullptr) << name;
  });
  EXPECT_EQ(names.size(), fields);  // no name twice
  // Every field that is not a clip is one element of the scene's own list.
  std::size_t elementFields = 0;
  for (const auto& e : scene.Elements()) elementFields += names.count(e->Name());
  EXPECT_EQ(elementFields + clipFields, fields);
  EXPECT_EQ(&scene.Get<UiText>("FrundelLv"), o.cards[CardName::Frundel].level.get());
  EXPECT_EQ(&scene.Get<UiText>("KarnveldLv"), o.cards[CardName::Karnveld].level.get());
  EXPECT_EQ(o.cards[CardName::Karnveld].tile.get(), nullptr);
  EXPECT_EQ(&scene.Get<UiImage>("currentFrundelBar"), o.cards[CardName::Frundel].goalBar.get());
  EXPECT_EQ(&scene.Get<UiText>("ReachFrundelText"), o.cards[CardName::Frundel].goalText.get());
  EXPECT_EQ(&scene.Get<UiText>("FrundelCounter"), o.cards[CardName::Frundel].goalCounter.get());
  EXPECT_EQ(&scene.Get<UiImage>("Chest240"), o.tracker.tiles[239].get());
  EXPECT_EQ(&scene.Get<UiImage>("Vaskolm"), o.cards[CardName::Vaskolm].tile.get());
  EXPECT_EQ(&scene.Get<UiImage>("Dovrask"), o.cards[CardName::Dovrask].tile.get());
  EXPECT_EQ(&scene.Get<UiImage>("StatBtn9"), o.detail.StatBtn[9].get());
  EXPECT_EQ(&scene.Get<UiImage>("BattleDeckSlot8"), o.deck.slots[7].get());
  EXPECT_EQ(&scene.Get<UiText>("BarGold"), o.status.BarGold.get());
  EXPECT_EQ(&scene.Clip("clickButton"), o.sounds.clickButton.get());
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

// Each handler of the table is the button of its element, and no two share a name or element.
TEST_F(ZeraDurirSceneTest, EveryHandlerIsTheButtonOfItsElement) {
  Scene scene("ZeraDurir");
  BuildZeraDurirScene(scene, services);
  std::set<std::string> names;
  std::set<std::string> elements;
  for (const ChestOpener::Handler& h : ChestOpener::Handlers()) {
    EXPECT_TRUE(names.insert(h.name).second) << h.name;
    if (h.element.empty()) continue;
    EXPECT_TRUE(elements.insert(h.element).second) << h.element;
    ASSERT_NE(scene.Find(h.element), nullptr) << h.name;
    EXPECT_TRUE(scene.Find(h.element)->HasButton()) << h.name;
  }
  EXPECT_EQ(names.count("ZeraDurirClicked"), 1u);
  EXPECT_EQ(elements.count("UlmeridOstravImg"), 1u);
}

// A family's rows keep their names and elements, and each calls the routine with its own
// argument on the controller it is given.
TEST_F(ZeraDurirSceneTest, HandlerFamilyRowsCallTheRoutineWithTheirArgument) {
  ChestOpener opener(services);
  std::vector<std::pair<const ChestOpener*, CardName>> calls;
  ChestOpener::HandlerTable table;
  ChestOpener::AddHandlerFamily<CardName>(
      table, [&](ChestOpener& o, CardName w) { calls.emplace_back(&o, w); },
      {{"ShowVaskolm", "Vaskolm", CardName::Vaskolm}, {"ShowDovrask", "Dovrask", CardName::Dovrask}});
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table[1].name, "ShowDovrask");
  EXPECT_EQ(table[1].element, "Dovrask");
  table[1].call(opener);
  table[0].call(opener);
  const std::vector<std::pair<const ChestOpener*, CardName>> expected{{&opener, CardName::Dovrask},
                                                                      {&opener, CardName::Vaskolm}};
  EXPECT_EQ(calls, expected);
}

TEST_F(ZeraDurirSceneTest, BindRefusesASceneWithoutAField) {
  Scene scene("ZeraDurir");
  scene.AddText("BarGold", nullptr, Rect{});
  ChestOpener opener(services);
  EXPECT_THROW(opener.Bind(scene), std::logic_error);
}

// A controller that no scene bound fails its handlers, element by element, instead of reaching
// through a null element.
TEST_F(ZeraDurirSceneTest, UnboundControllerFailsItsHandlers) {
  ChestOpener opener(services);
  EXPECT_THROW(opener.ShopClicked(), std::logic_error);
  EXPECT_THROW(opener.ArenaListClick(), std::logic_error);
  EXPECT_TRUE(sound.Take().empty());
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

// The banner stays on screen over every screen of the main scene and takes the taps that land
// on it: no button may lie under it, or part of it could not be tapped (a button as large as the
// loot overlay still has room beside it). Nor may the visible box of any scrolled list, of
// buttons or of texts: its rows would pass under the banner, the last ones could never be read,
// and rows would show in the strip below the banner.
TEST_F(ZeraDurirSceneTest, NoButtonNorScrolledListLiesUnderTheBanner) {
  Scene scene("ZeraDurir");
  BuildZeraDurirScene(scene, services);
  const Rect banner = SimulatedAdService::BannerRect(
      BannerRequest{BannerSize::Smart, BannerPosition::BottomCenter, AdManager::kBannerMargin, "defaultBanner"});
  std::set<std::string> lists;
  for (const auto& e : scene.Elements()) {
    if (e->Kind() == ElementKind::Panel && static_cast<const UiPanel&>(*e).scrollable) {
      lists.insert(e->Name());
      const Rect r = Scene::AbsoluteRect(*e);
      EXPECT_LE(r.y + r.h, banner.y) << e->Name() << " scrolls at " << r.y << ".." << r.y + r.h;
    }
    if (!e->HasButton()) continue;
    const UiElement* box = e.get();  // the button, or the scrolled list it moves in
    for (const UiElement* p = e->Parent(); p != nullptr; p = p->Parent()) {
      if (p->Kind() == ElementKind::Panel && static_cast<const UiPanel*>(p)->scrollable) box = p;
    }
    const Rect r = Scene::AbsoluteRect(*box);
    if (r.h > 480 && box == e.get()) continue;
    EXPECT_TRUE(r.y + r.h <= banner.y || r.y >= banner.y + banner.h)
        << e->Name() << " in " << box->Name() << " at " << r.y << ".." << r.y + r.h;
  }
  EXPECT_EQ(lists, (std::set<std::string>{"ArenaListRows", "CardList", "ChestTrackerGrid", "GoalList"}));
}

// Scene builds go through the host, which refuses a pop-up that Escape could not close: the
// main scene builds without a failure.
TEST_F(ZeraDurirSceneTest, BuildsWithEveryPopupClosedByAButtonOfItsOwn) {
  Launch();
  EXPECT_EQ(host->FailureCount(), 0) << host->LastFailure();
}

// Escape closes the topmost panel shown through the close button that panel names. Every panel
// with a close button of its own names that button, and the button hides the panel and leaves
// the panel it was opened from in place.
TEST_F(ZeraDurirSceneTest, EveryPanelWithACloseButtonNamesItForEscape) {
  struct Case {
    std::vector<std::string_view> open;  // taps that show the panel
    std::string_view panel;
    std::string_view close;
    std::string_view under;  // the panel it lies in, which stays; empty when none
  };
  const std::vector<Case> cases = {
      {{"ShopClicked"}, "Shop", "ShopClicked_No", ""},
      {{"AchievementsClicked"}, "Achievements", "AchievementsClicked_No", ""},
      {{"UpgradesClicked"}, "Upgrades", "UpgradesClicked_No", ""},
      {{"RestartCanvasClicked"}, "RestartCanvas", "RestartClicked_No", ""},
      {{"ArenasButton", "ArenaListClick"}, "ArenaList", "CloseBtnClicked", "ArenaManage"},
      {{"CardsButton", "Vaskolm"}, "StatPage", "CancelBtn", "InvLoad"},
      {{"ChestTrackerCanvasClicked"}, "ChestTrackerCanvas", "ChestTrackerCancelBtnClick", ""},
      {{"ChestTrackerCanvasClicked", "InfoChestTrackerCanvasClicked"},
       "ChestTrackerCanvasInfo",
       "InfoChestTrackerCancelBtnClick",
       "ChestTrackerCanvas"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    Launch();
    for (std::string_view tap : c.open) ASSERT_TRUE(Tap(tap)) << tap;
    ASSERT_TRUE(Shown(c.panel));
    EXPECT_EQ(host->Current()->Find(c.panel)->closeButton, c.close);
    ASSERT_TRUE(Tap(c.close));
    EXPECT_FALSE(Shown(c.panel));
    if (!c.under.empty()) {
      EXPECT_TRUE(Shown(c.under));
    }
  }
}

TEST_F(ZeraDurirSceneTest, TheGoalsListHoldsEveryGoalInOrderWithinItsScrolledHeight) {
  Scene scene("ZeraDurir");
  BuildZeraDurirScene(scene, services);
  const auto& list = scene.Get<UiPanel>("GoalList");
  ASSERT_TRUE(list.scrollable);
  EXPECT_GT(list.contentHeight, list.rect.h);
  std::vector<std::vector<std::string>> rows;
  for (const AccountGoal& g : kAccountGoals) {
    rows.push_back({std::string(g.textElement), std::string(g.counterElement), std::string(g.barElement)});
  }
  for (const CardName name : kCardGoalOrder) {
    const std::string w(ToString(name));
    rows.push_back({"Reach" + w + "Text", w + "Counter", "current" + w + "Bar"});
  }
  ASSERT_EQ(rows.size(), 121u);
  float previousBottom = 0;
  for (const auto& row : rows) {
    float top = list.contentHeight;
    float bottom = 0;
    for (const std::string& name : row) {
      const UiElement* e = scene.Find(name);
      ASSERT_NE(e, nullptr) << name;
      EXPECT_EQ(e->Parent(), &list) << name;
      top = std::min(top, e->rect.y);
      bottom = std::max(bottom, e->rect.y + e->rect.h);
    }
    // Each row below the one before it, all inside the scrolled content.
    EXPECT_GE(top, previousBottom) << row[0];
    EXPECT_LE(bottom, list.contentHeight) << row[0];
    previousBottom = bottom;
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
