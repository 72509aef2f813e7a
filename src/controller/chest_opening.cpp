// Scene start, the chest-kind buttons, opening a chest and the item-by-item loot reveal.
#include <fmt/format.h>

#include "ads/ad_manager.h"
#include "controller/chest_opener.h"
#include "model/chests/brennit_chest.h"
#include "model/chests/cravath_chest.h"
#include "model/chests/dorvin_chest.h"
#include "model/chests/hobrenn_chest.h"
#include "model/chests/narvolt_chest.h"
#include "model/chests/ostrav_chest.h"
#include "model/chests/pellory_chest.h"
#include "model/chests/sabrant_chest.h"
#include "model/chests/thrummen_chest.h"
#include "model/chests/ulmerid_chest.h"
#include "model/chests/wistrad_chest.h"
#include "model/chests/zofran_chest.h"
#include "model/goals/goal_catalogue.h"
#include "model/inventory/inventory.h"
#include "model/saturating.h"
#include "platform/scene.h"

namespace chestsim {

namespace {

// Takes one seed from the shared seed source per call, so the order of the calls in Start decides
// which seed each chest kind receives.
template <class Kind>
std::unique_ptr<Kind> MakeChest(Services& services) {
  return std::make_unique<Kind>(std::make_unique<SeededRandom>(Need(services.seeds, "seeds").NextSeed()));
}

// The interstitial request every chest button and loot tap makes first. False when there is no
// advert manager: the handler then does nothing more.
bool RequestInterstitial() {
  // The result only says that a manager was there to be asked; whether a video really appeared is
  // not looked at.
  AdManager* ads = AdManager::Instance();
  if (ads == nullptr) return false;
  ads->ShowVideo();
  return true;
}

}  // namespace

void ChestOpener::Start() {
  // The host runs Start and stores what its dispatches recorded at their end (WritePending).
  deferStores_ = true;
  ListenToRewardedVideo();
  for (UiPanel* panel : {&*tracker.ChestTrackerCanvas, &*tracker.ChestTrackerCanvasInfo, &*mainScreen.RestartCanvas,
                         &*mainScreen.InvLoad, &*arenaScreen.ArenaManage, &*goals.Achievements, &*bonuses.Upgrades,
                         &*shop.Shop}) {
    panel->SetActive(false);
  }
  LoadInventory();
  thrummenChest = MakeChest<ThrummenChest>(services_);
  brennitChest = MakeChest<BrennitChest>(services_);
  dorvinChest = MakeChest<DorvinChest>(services_);
  sabrantChest = MakeChest<SabrantChest>(services_);
  hobrennChest = MakeChest<HobrennChest>(services_);
  wistradChest = MakeChest<WistradChest>(services_);
  zofranChest = MakeChest<ZofranChest>(services_);
  narvoltChest = MakeChest<NarvoltChest>(services_);
  ulmeridChest = MakeChest<UlmeridChest>(services_);
  cravathChest = MakeChest<CravathChest>(services_);
  pelloryChest = MakeChest<PelloryChest>(services_);
  ostravChest = MakeChest<OstravChest>(services_);
  // Progress overwrites the counter fields with the stored values, so it has to run before Save,
  // which would otherwise record the fields' initial values over the player's progress.
  Progress();
  StartupButtonsInit(true);
  Save();
  ShowTopLeagueIfReached();
  const std::array<Chest*, 12> chests{thrummenChest.get(), brennitChest.get(), dorvinChest.get(), sabrantChest.get(),
                                      hobrennChest.get(),  wistradChest.get(), zofranChest.get(), narvoltChest.get(),
                                      ulmeridChest.get(),  cravathChest.get(), pelloryChest.get(), ostravChest.get()};
  // The chests were made just above and have had no arena steps yet, so the steps are replayed: an
  // arena of 3 gives each chest three UpArena calls, and 0 gives none.
  for (std::int32_t step = 0; step < arena; ++step) {
    for (Chest* chest : chests) chest->UpArena();
  }
  // The path is built from the chest's own name, so the chest has to exist by now.
  SetPicture(*mainScreen.UlmeridOstravImg, fmt::format("Sprites/icons/{}", ostravChest->Name()));
  CurrencyShow();
}

// The common path of the chest-kind buttons; `progress` points to the counter of the kind pressed.
// The loot is drawn and its first item shown before the counters and bonuses are added.
void ChestOpener::ChestButton(Chest& chest, const Bound<const SoundClip>& sound, std::int32_t ChestOpener::*progress) {
  if (!RequestInterstitial()) return;
  Play(sound);
  // A borrowed pointer: the chest members keep ownership. ChestClicked opens whatever it points
  // to, and ZeraDurirClicked later uses it to open the same kind again.
  c = &chest;
  ChestClicked();
  Inventory& i = *inv;
  i.trophy = SatAdd(i.trophy, 1);
  // This reloads every counter field, so the increments have to come after it; placed above, they
  // would be overwritten. A counter changed without a later Save is lost here in the same way.
  Progress();
  this->*progress = SatAdd(this->*progress, 1);
  anyChestCount = SatAdd(anyChestCount, 1);
  i.exp = SatAdd(SatAdd(i.expExtra, i.exp), Need(services_.random, "random").Next(1, 5));
  i.gold = SatAdd(i.gold, i.goldExtra);
  // The second part of the trophy gain: with a trophyExtra of 2, one press adds 1 above and 2
  // here, 3 in all.
  i.trophy = SatAdd(i.trophy, i.trophyExtra);
  i.gem = SatAdd(i.gem, i.gemExtra);
  i.elixir = SatAdd(i.elixir, i.elixirExtra);
  QuestRewards();
  // Goes through inv again rather than `i`, so it writes whichever inventory inv holds after
  // QuestRewards.
  inv->Write();
  Save();
}

// Some kinds share a clip: Pellory, Sabrant and Narvolt use one, Wistrad and Zofran another,
// Ulmerid and Ostrav a third.
void ChestOpener::ThrummenChestClicked() { ChestButton(*thrummenChest, sounds.thrummenChestOpen, &ChestOpener::thrummenChestCount); }
void ChestOpener::CravathChestClicked() { ChestButton(*cravathChest, sounds.cravathChestOpen, &ChestOpener::cravathChestCount); }
void ChestOpener::PelloryChestClicked() { ChestButton(*pelloryChest, sounds.pellorySabrantChestOpen, &ChestOpener::pelloryChestCount); }
void ChestOpener::OstravChestClicked() { ChestButton(*ostravChest, sounds.ulmeridOstravChestOpen, &ChestOpener::ostravChestCount); }
void ChestOpener::BrennitChestClicked() { ChestButton(*brennitChest, sounds.brennitChestOpen, &ChestOpener::brennitChestCount); }
void ChestOpener::DorvinChestClicked() { ChestButton(*dorvinChest, sounds.dorvinChestOpen, &ChestOpener::dorvinChestCount); }
void ChestOpener::SabrantChestClicked() { ChestButton(*sabrantChest, sounds.pellorySabrantChestOpen, &ChestOpener::sabrantChestCount); }
void ChestOpener::HobrennChestClicked() { ChestButton(*hobrennChest, sounds.hobrennChestOpen, &ChestOpener::hobrennChestCount); }
void ChestOpener::WistradChestClicked() { ChestButton(*wistradChest, sounds.wistradChestOpen, &ChestOpener::wistradChestCount); }
void ChestOpener::ZofranChestClicked() { ChestButton(*zofranChest, sounds.wistradChestOpen, &ChestOpener::zofranChestCount); }
void ChestOpener::NarvoltChestClicked() { ChestButton(*narvoltChest, sounds.pellorySabrantChestOpen, &ChestOpener::narvoltChestCount); }
void ChestOpener::UlmeridChestClicked() { ChestButton(*ulmeridChest, sounds.ulmeridOstravChestOpen, &ChestOpener::ulmeridChestCount); }

// Draws the loot of `c` into two parallel lists and starts the reveal. `count` then walks down
// through the lists, so the last entry is shown first and entry 0 last.
void ChestOpener::ChestClicked() {
  Chest& chest = Need(c, "c");
  const Loot drawn = chest.Open(gold, gem);
  rollNames.clear();
  rollValues.clear();
  for (const auto& [name, copies] : drawn) {
    rollNames.push_back(name);
    rollValues.push_back(copies);
  }
  StartupButtonsInit(false);
  SetPicture(*loot.LootChestClick, fmt::format("Sprites/chests/{}", chest.Name()));
  loot.StatsCanvas->SetActive(true);
  const auto entries = static_cast<std::int32_t>(rollNames.size());
  // With three entries and some gold, count starts at 3, one past the last index, which marks that
  // no card has been shown yet. Without gold it starts at 2 and entry 2 appears at once.
  if (gold > 0) {
    count = entries;
    DisplayGold();
  } else {
    count = entries - 1;
    DisplayLoot();
  }
}

// The texts of a gold or gem item on the loot overlay.
void ChestOpener::ShowResourceItem(std::string_view picture, std::string_view name, std::int32_t amount,
                                   std::string_view stockLabel, std::int32_t stock) {
  SetPicture(*loot.LootIcon, picture);
  loot.LootUnitName->SetText(std::string(name));
  loot.LootUnitQuantity->SetText(fmt::format("{}", amount));
  loot.LootUnitType->SetText("Resource Card");
  loot.LootPlayerPref1->SetText(std::string(stockLabel));
  loot.LootPlayerPref2->SetText(fmt::format("{}", stock));
  loot.LootSpareCaption->SetActive(false);  // the stock label names the number
  loot.LootLeftText->SetText(fmt::format("{}", count));
}

// Adds the gold before showing it, so the stock includes it: 120 drawn on top of 500 shows 120 and
// 620. `count` stays at the list size, which lets the next tap reach the gem check.
void ChestOpener::DisplayGold() {
  Inventory& i = Need(inv.get(), "inv");
  i.gold = SatAdd(i.gold, gold);
  i.Write();
  ShowResourceItem("Sprites/chests/gold", "Gold", gold, "Your gold:", i.gold);
}

void ChestOpener::DisplayGem() {
  Inventory& i = Need(inv.get(), "inv");
  i.gem = SatAdd(i.gem, gem);
  i.Write();
  ShowResourceItem("Sprites/chests/gems", "Gem", gem, "Your gem:", i.gem);
  // Lowered only after the texts are set, so the overlay shows all the entries still to come;
  // count is now the last index, ready for DisplayLoot.
  count = count - 1;
}

void ChestOpener::DisplayLoot() {
  Inventory& i = Need(inv.get(), "inv");
  // An index outside the lists throws (std::out_of_range): the tap ends there.
  const auto entry = static_cast<std::size_t>(count);
  // A negative count has become a huge unsigned index by now, so at() rejects it as well.
  const CardName name = rollNames.at(entry);
  const std::int32_t copies = rollValues.at(entry);
  Card& card = *i.cards.At(name);
  for (std::int32_t n = 0; n < copies; ++n) card.AddDup();
  QuestRewards();
  // The copy counter of the kind whose display name the card carries (mostly the entry's own).
  const std::optional<CardName> kind = card.name == ToString(name) ? name : ParseCardName(card.name);
  if (!kind || *kind == CardName::Karnveld) throw std::logic_error("no copy counter for card " + card.name);
  i.copies[*kind] = SatAdd(i.copies[*kind], copies);
  Save();
  i.Write();
  // The picture follows the drawn entry's name, while the title and the copy counter follow the
  // name the card carries.
  SetPicture(*loot.LootIcon, "Cards/" + std::string(ToString(name)) + "2");
  loot.LootUnitName->SetText(card.name);
  loot.LootUnitQuantity->SetText(std::to_string(copies));
  loot.LootUnitType->SetText(std::string(ToString(card.rarity)) + " Card");
  loot.LootPlayerPref1->SetText("Level " + std::to_string(card.upgrade));
  loot.LootPlayerPref2->SetText(std::to_string(card.dups));
  loot.LootSpareCaption->SetActive(true);
  // The index equals the number of items left: at entry 2, entries 1 and 0 are still to come.
  loot.LootLeftText->SetText(std::to_string(entry));
  count = static_cast<std::int32_t>(entry) - 1;
  ShowTopLeagueIfReached();
}

// Moves the reveal on by one item. With gold, a gem and two cards, count goes 2 (gold), 1 after
// the gem, 0 after entry 1 and -1 after entry 0; the tap after that brings the start buttons back.
void ChestOpener::LootBoxClicked() {
  if (!RequestInterstitial()) return;
  // The sound belongs to the item still on screen, so it is chosen before the next item replaces
  // these texts. The comparisons rely on the exact words that ShowResourceItem and DisplayLoot
  // set.
  const std::string& shownName = loot.LootUnitName->Text();
  const std::string& shownType = loot.LootUnitType->Text();
  if (shownName == "Gem") Play(sounds.clickGotGem);
  if (shownName == "Gold") Play(sounds.clickGotGold);
  if (shownType == "Common Card") Play(sounds.clickGotCommon);
  if (shownType == "Rare Card") Play(sounds.clickGotRare);
  if (shownType == "Epic Card") Play(sounds.clickGotEpic);
  if (shownType == "Legendary Card") Play(sounds.clickGotLegendary);
  if (count < 0) {
    StartupButtonsInit(true);
    return;
  }
  if (count == static_cast<std::int32_t>(rollNames.size())) {
    if (gem >= 1) {
      DisplayGem();
      return;
    }
    // No gem to show, so step from the list size to the last valid index before DisplayLoot uses
    // it.
    count = count - 1;
  }
  DisplayLoot();
}

// Pays to open the last chosen chest kind again. Gold is tried first and gems only when gold falls
// short, never a mix: at a price of 100 gold or 10 gems, a player with 80 gold and 12 gems keeps
// the gold and has 2 gems left. If neither is enough, nothing changes.
void ChestOpener::ZeraDurirClicked() {
  if (c == nullptr) return;
  Inventory& i = Need(inv.get(), "inv");
  if (i.gold >= c->gold) {
    i.gold = SatSub(i.gold, c->gold);
  } else if (i.gem >= c->gem) {
    i.gem = SatSub(i.gem, c->gem);
  } else {
    return;
  }
  i.exp = SatAdd(i.exp, c->exp);
  i.trophy = SatAdd(i.trophy, 1);
  i.Write();
  ChestClicked();
}

}  // namespace chestsim
