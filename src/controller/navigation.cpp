// The tab screens and pop-ups of the main scene, the arena screen, the restart dialog and the
// rate-the-app button.
#include <array>
#include <cstdint>
#include <exception>
#include <stdexcept>

#include <fmt/format.h>

#include "controller/chest_opener.h"
#include "model/inventory/inventory.h"
#include "model/saturating.h"
#include "platform/ui_image.h"
#include "platform/ui_panel.h"
#include "platform/ui_text.h"

namespace chestsim {

namespace {

using HandlerCall = void (ChestOpener::*)();

// The elements the navigation shows and hides, as bits of a set.
enum Pane : unsigned {
  kInvLoad = 1u << 0,
  kRestartCanvas = 1u << 1,
  kArenaManage = 1u << 2,
  kArenaList = 1u << 3,
  kArenaListClicked1 = 1u << 4,
  kArenaListClicked2 = 1u << 5,
  kShop = 1u << 6,
  kAchievements = 1u << 7,
};
constexpr std::array<Pane, 8> kPanes{kInvLoad,          kRestartCanvas,     kArenaManage, kArenaList,
                                     kArenaListClicked1, kArenaListClicked2, kShop,        kAchievements};
// The arena screen's list and its two arena-view images.
constexpr unsigned kArenaViews = kArenaList | kArenaListClicked1 | kArenaListClicked2;

UiElement& PaneElement(const ChestOpener& o, Pane pane) {
  switch (pane) {
    case kInvLoad: return *o.mainScreen.InvLoad;
    case kRestartCanvas: return *o.mainScreen.RestartCanvas;
    case kArenaManage: return *o.arenaScreen.ArenaManage;
    case kArenaList: return *o.arenaScreen.ArenaList;
    case kArenaListClicked1: return *o.arenaScreen.ArenaListClicked1;
    case kArenaListClicked2: return *o.arenaScreen.ArenaListClicked2;
    case kShop: return *o.shop.Shop;
    case kAchievements: return *o.goals.Achievements;
  }
  throw std::logic_error("unknown pane");
}

struct PanelSwitch {
  HandlerCall handler;
  unsigned shows;
  unsigned hides;
};

// What each handler shows and hides; a handler's changes all happen within its call. The
// collection tab also closes the restart dialog, so that the wipe dialog never stays open over
// another screen.
constexpr std::array<PanelSwitch, 9> kPanelSwitches{{
    {&ChestOpener::ChestOpenClicked, 0, kInvLoad | kRestartCanvas | kArenaManage | kArenaViews},
    {&ChestOpener::ArenaManageClicked, kArenaManage | kArenaListClicked1 | kArenaListClicked2,
     kRestartCanvas | kInvLoad},
    {&ChestOpener::InvLoadClicked, kInvLoad, kRestartCanvas | kArenaManage | kArenaViews},
    {&ChestOpener::RestartCanvasClicked, kRestartCanvas, kInvLoad | kArenaManage | kArenaViews},
    {&ChestOpener::ShopClicked, kShop, kInvLoad | kRestartCanvas | kArenaManage | kArenaViews},
    {&ChestOpener::ShopClicked_No, 0,
     kShop | kInvLoad | kRestartCanvas | kArenaManage | kArenaViews},
    {&ChestOpener::AchievementsClicked, kAchievements, 0},
    {&ChestOpener::AchievementsClicked_No, 0, kAchievements},
    {&ChestOpener::RestartClicked_No, 0, kRestartCanvas},
}};

const PanelSwitch& SwitchOf(HandlerCall handler) {
  for (const PanelSwitch& row : kPanelSwitches) {
    if (row.handler == handler) return row;
  }
  throw std::logic_error("no panel switch for this handler");
}

}  // namespace

// The handlers play their own sound first, before any other step.
void ChestOpener::SwitchPanels(HandlerCall handler) {
  const PanelSwitch& row = SwitchOf(handler);
  for (const Pane pane : kPanes) {
    if ((row.hides & pane) != 0) PaneElement(*this, pane).SetActive(false);
    if ((row.shows & pane) != 0) PaneElement(*this, pane).SetActive(true);
  }
}

void ChestOpener::ChestOpenClicked() {
  Play(sounds.clickMenuSound);
  SwitchPanels(&ChestOpener::ChestOpenClicked);
}

void ChestOpener::RestartCanvasClicked() {
  Play(sounds.clickMenuSound);
  SwitchPanels(&ChestOpener::RestartCanvasClicked);
}

void ChestOpener::ShopClicked() {
  Play(sounds.clickButton);
  SwitchPanels(&ChestOpener::ShopClicked);
}

void ChestOpener::ShopClicked_No() {
  Play(sounds.clickButton);
  SwitchPanels(&ChestOpener::ShopClicked_No);
}

void ChestOpener::AchievementsClicked() {
  Play(sounds.clickButton);
  QuestRewards();
  SwitchPanels(&ChestOpener::AchievementsClicked);
  Save();
  Need(inv.get(), "inv").Write();
}

void ChestOpener::AchievementsClicked_No() {
  Play(sounds.clickButton);
  QuestRewards();
  SwitchPanels(&ChestOpener::AchievementsClicked_No);
  Save();
  Need(inv.get(), "inv").Write();
}

void ChestOpener::RestartClicked_No() {
  Play(sounds.clickButton);
  QuestRewards();
  SwitchPanels(&ChestOpener::RestartClicked_No);
  Save();
  Need(inv.get(), "inv").Write();
}

void ChestOpener::ArenaManageClicked() {
  Play(sounds.clickMenuSound);
  CurrencyShow();
  SwitchPanels(&ChestOpener::ArenaManageClicked);
  LoadInventory();
  std::int32_t nextThreshold = 0;
  arena = inv->Arena(nextThreshold);
  ArenaTxt(true);
}

void ChestOpener::ArenaTxt(bool init) {
  arenaScreen.ArenaList->SetActive(false);
  arenaScreen.CloseBtnIcon->SetActive(!init);
  arenaScreen.CloseBtn->SetActive(!init);
  CurrencyShow();
  SetPicture(*arenaScreen.ArenaImageHolder, fmt::format("Sprites/buttons/arena{}", arena));
  SetPicture(*arenaScreen.ArenaImageHolderBG, fmt::format("Sprites/arenas/arena{}", arena));
}

void ChestOpener::ArenaListClick() {
  Play(sounds.clickArena);
  ArenaTxt(false);
  arenaScreen.ArenaList->SetActive(true);
  arenaScreen.ArenaListClicked1->SetActive(false);
  arenaScreen.ArenaListClicked2->SetActive(false);
}

void ChestOpener::CloseBtnClicked() {
  Play(sounds.clickButton);
  ArenaTxt(true);
  arenaScreen.ArenaListClicked1->SetActive(true);
  arenaScreen.ArenaListClicked2->SetActive(true);
}

void ChestOpener::InvLoadClicked() {
  Play(sounds.clickMenuSound);
  SpriteLibrary& sprites = Need(services_.sprites, "sprites");
  const Sprite* neutral = sprites.Load("Sprites/CardList");
  bool deckEmpty = true;
  for (const Bound<UiImage>& slot : deck.slots) {
    if (slot->GetSprite() != neutral) deckEmpty = false;
  }
  if (deckEmpty) {
    Inventory& i = Need(inv.get(), "inv");
    for (const DeckSlotCounters& slot : kDeckSlotCounters) i.*slot.count = i.*slot.cost = 0.0f;
    i.Write();
    CurrencyShow();
  }
  CurrencyShow();
  SwitchPanels(&ChestOpener::InvLoadClicked);
  LoadInventory();
  StatsUI(false);
  CardListUI(true);
  LoadCards();
}

void ChestOpener::RestartClicked_Yes() {
  Play(sounds.clickMenuSound);
  // Both services first: progress is never wiped without the reload that follows it.
  PreferenceStore& store = Need(services_.store, "store");
  SceneLoader& scenes = Need(services_.scenes, "scenes");
  // One unit: the host commits the deletion as one transaction after this handler. What this
  // dispatch recorded before goes first, as it would have been stored before the wipe.
  WritePending();
  store.DeleteAll();
  scenes.LoadScene(sceneName_);
}

void ChestOpener::OpenReviewLink() {
  const std::string& url = services_.settings.reviewUrl;
  if (services_.urls == nullptr || !IsAllowedUrl(url)) return;
  try {
    services_.urls->Open(url);
  } catch (const std::exception&) {
    // No handler for the link: nothing is read back, and the button's reward still stands.
  }
}

void ChestOpener::ReviewClicked() {
  Inventory& i = Need(inv.get(), "inv");
  if (i.ReviewClickedOnce < 1) {
    OpenReviewLink();
    i.ReviewClickedOnce = SatAdd(i.ReviewClickedOnce, 1);
    i.gem = SatAdd(i.gem, 2500);
    i.gold = SatAdd(i.gold, 5000);
    i.trophy = SatAdd(i.trophy, 50);
    i.exp = SatAdd(i.exp, 250);
    i.Write();
    CurrencyShow();
    Need(services_.scenes, "scenes").LoadScene(sceneName_);
  } else {
    CurrencyShow();
    OpenReviewLink();
  }
}

}  // namespace chestsim
