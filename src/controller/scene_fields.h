// The scene fields of ChestOpener: every element and clip that the scene assigns, by name.
//
// ForEachSceneField calls visit(name, slot) once per assigned element or clip, in the main
// scene's field order, with `slot` the field it binds (Bound<UiImage>&, Bound<UiText>&,
// Bound<UiPanel>& or Bound<const SoundClip>&). Binding the scene, building it and checking it
// all walk this one list, so an element name is written in exactly one place.
#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "controller/chest_opener.h"
#include "model/cards/card_name.h"
#include "model/cards/card_orders.h"
#include "model/goals/goal_catalogue.h"

namespace chestsim {

// The visitor has to accept every Bound type in the list, so it needs to be generic or overloaded.
// Names arrive as literals, catalogue entries or temporary strings that end with the call, so a
// visitor that keeps a name has to copy it.
template <class Opener, class Visit>
void ForEachSceneField(Opener& o, Visit&& visit) {
  // Builds names from a stem and a running number. The array's size sets how many there are, so a
  // longer array asks the scene for more elements.
  auto numbered = [&](std::string_view stem, auto& array, int first) {
    for (std::size_t i = 0; i < array.size(); ++i) visit(fmt::format("{}{}", stem, static_cast<int>(i) + first), array[i]);
  };
  // Tracker
  visit("ChestTrackerCanvasInfo", o.tracker.ChestTrackerCanvasInfo);
  visit("ChestTrackerCanvas", o.tracker.ChestTrackerCanvas);
  visit("ChestNumber", o.tracker.ChestNumber);
  visit("NextDorvin", o.tracker.NextDorvin);
  visit("NextHobrenn", o.tracker.NextHobrenn);
  visit("NextWistrad", o.tracker.NextWistrad);
  // Counted from 1: tiles[0] is bound to "Chest1".
  numbered("Chest", o.tracker.tiles, 1);
  numbered("BattleDeck", o.deck.levels, 1);
  // Name and slot come from the same card, so the order of the list changes only when a label is
  // visited, never which card it belongs to. A card printed as "Karnveld" gets "KarnveldLv".
  for (const CardName w : kCardFieldOrder) visit(fmt::format("{}Lv", ToString(w)), o.cards[w].level);
  // Sound clips
  visit("brennitChestOpen", o.sounds.brennitChestOpen);
  // Also played for the Zofran chest, which has no clip entry of its own.
  visit("wistradChestOpen", o.sounds.wistradChestOpen);
  visit("dorvinChestOpen", o.sounds.dorvinChestOpen);
  visit("hobrennChestOpen", o.sounds.hobrennChestOpen);
  visit("cravathChestOpen", o.sounds.cravathChestOpen);
  visit("ulmeridOstravChestOpen", o.sounds.ulmeridOstravChestOpen);
  visit("pellorySabrantChestOpen", o.sounds.pellorySabrantChestOpen);
  visit("clickGotCommon", o.sounds.clickGotCommon);
  visit("clickGotRare", o.sounds.clickGotRare);
  visit("clickGotEpic", o.sounds.clickGotEpic);
  visit("clickGotLegendary", o.sounds.clickGotLegendary);
  visit("clickGotGold", o.sounds.clickGotGold);
  visit("clickGotGem", o.sounds.clickGotGem);
  visit("thrummenChestOpen", o.sounds.thrummenChestOpen);
  visit("achievementSound", o.sounds.achievementSound);
  visit("clickUpgrade", o.sounds.clickUpgrade);
  visit("clickUnit", o.sounds.clickUnit);
  visit("clickBuyTrophy", o.sounds.clickBuyTrophy);
  visit("clickBuyGem", o.sounds.clickBuyGem);
  visit("clickBuyGold", o.sounds.clickBuyGold);
  visit("clickBuyExp", o.sounds.clickBuyExp);
  visit("cancelSound", o.sounds.cancelSound);
  visit("clickBuyElixir", o.sounds.clickBuyElixir);
  visit("clickArena", o.sounds.clickArena);
  visit("clickMenuSound", o.sounds.clickMenuSound);
  visit("clickButton", o.sounds.clickButton);
  // Card goals
  for (const CardName w : kCardGoalOrder) visit(fmt::format("current{}Bar", ToString(w)), o.cards[w].goalBar);
  // A second pass over the same cards: all the bars come first, then text and counter in pairs.
  // Merging the loops would change the visiting order.
  for (const CardName w : kCardGoalOrder) {
    visit(fmt::format("Reach{}Text", ToString(w)), o.cards[w].goalText);
    visit(fmt::format("{}Counter", ToString(w)), o.cards[w].goalCounter);
  }
  visit("DeckElixir", o.status.DeckElixir);
  visit("currentLevelBar", o.status.currentLevelBar);
  // Shares its index with the deck levels above: slots[0] is "BattleDeckSlot1" and levels[0] is
  // "BattleDeck1", both for the same place in the deck.
  numbered("BattleDeckSlot", o.deck.slots, 1);
  // Header and status bar
  visit("TrophyLeagueTextExpBar", o.status.TrophyLeagueTextExpBar);
  visit("TrophyLeagueTextTitle", o.status.TrophyLeagueTextTitle);
  visit("TrophyLeagueImageChange", o.status.TrophyLeagueImageChange);
  // Belongs to mainScreen although status entries surround it, because entries follow the scene's
  // order and not the grouping of the controller's structs.
  visit("UlmeridOstravImg", o.mainScreen.UlmeridOstravImg);
  visit("BarXPLvl", o.status.BarXPLvl);
  visit("BarXP", o.status.BarXP);
  visit("BarGold", o.status.BarGold);
  // Besides the usual status refresh, the rewarded-video handler sets this text directly, just
  // before it reloads the scene.
  visit("BarGems", o.status.BarGems);
  visit("CardsButton", o.mainScreen.CardsButton);
  visit("ArenasButton", o.mainScreen.ArenasButton);
  // Panels
  visit("StatsCanvas", o.loot.StatsCanvas);
  // Start hides this panel and the five after it, so they have to be bound before Start runs.
  visit("Achievements", o.goals.Achievements);
  visit("Upgrades", o.bonuses.Upgrades);
  visit("Shop", o.shop.Shop);
  visit("RestartCanvas", o.mainScreen.RestartCanvas);
  visit("InvLoad", o.mainScreen.InvLoad);
  visit("ArenaManage", o.arenaScreen.ArenaManage);
  // Loot reveal
  visit("LootPage", o.loot.LootPage);
  visit("LootIcon", o.loot.LootIcon);
  // Read as well as written: LootBoxClicked picks its sound from this text and from LootUnitType.
  visit("LootUnitName", o.loot.LootUnitName);
  visit("LootUnitQuantity", o.loot.LootUnitQuantity);
  visit("LootUnitType", o.loot.LootUnitType);
  visit("LootPlayerPref1", o.loot.LootPlayerPref1);
  visit("LootPlayerPref2", o.loot.LootPlayerPref2);
  // Visible for cards only; for gold and gems the label beside the stock already says what the
  // number is.
  visit("LootSpareCaption", o.loot.LootSpareCaption);
  visit("LootChestClick", o.loot.LootChestClick);
  visit("LootLeftText", o.loot.LootLeftText);
  // Account goals
  for (std::size_t i = 0; i < kAccountGoalCount; ++i) visit(kAccountGoals[i].barElement, o.goals.account[i].bar);
  // The element names come from the goal catalogue, and entry i there belongs to goals.account[i].
  // A goal added to the catalogue therefore needs a bar, a text and a counter element in the
  // scene.
  for (std::size_t i = 0; i < kAccountGoalCount; ++i) {
    visit(kAccountGoals[i].textElement, o.goals.account[i].text);
    visit(kAccountGoals[i].counterElement, o.goals.account[i].counter);
  }
  // Bonus texts
  visit("elixirUpgradeCostText", o.bonuses.elixirUpgradeCostText);
  visit("currentBonusElixirText", o.bonuses.currentBonusElixirText);
  visit("nextBonusElixirText", o.bonuses.nextBonusElixirText);
  visit("gemUpgradeCostText", o.bonuses.gemUpgradeCostText);
  visit("currentBonusGemText", o.bonuses.currentBonusGemText);
  visit("nextBonusGemText", o.bonuses.nextBonusGemText);
  visit("trophyUpgradeCostText", o.bonuses.trophyUpgradeCostText);
  visit("currentBonusTrophyText", o.bonuses.currentBonusTrophyText);
  visit("nextBonusTrophyText", o.bonuses.nextBonusTrophyText);
  visit("goldUpgradeCostText", o.bonuses.goldUpgradeCostText);
  visit("currentBonusGoldText", o.bonuses.currentBonusGoldText);
  visit("nextBonusGoldText", o.bonuses.nextBonusGoldText);
  visit("expUpgradeCostText", o.bonuses.expUpgradeCostText);
  visit("currentBonusExpText", o.bonuses.currentBonusExpText);
  visit("nextBonusExpText", o.bonuses.nextBonusExpText);
  visit("ElixirText", o.status.ElixirText);
  // Arena screen
  visit("ArenaListClicked1", o.arenaScreen.ArenaListClicked1);
  // Shown and hidden together with ArenaListClicked1: opening the arena list hides both images,
  // and closing it brings them back.
  visit("ArenaListClicked2", o.arenaScreen.ArenaListClicked2);
  visit("ArenaList", o.arenaScreen.ArenaList);
  // ArenaTxt switches this icon and CloseBtn as a pair, so both are visible only while the arena
  // list is open.
  visit("CloseBtnIcon", o.arenaScreen.CloseBtnIcon);
  visit("CloseBtn", o.arenaScreen.CloseBtn);
  visit("ArenaImageHolder", o.arenaScreen.ArenaImageHolder);
  visit("ArenaImageHolderBG", o.arenaScreen.ArenaImageHolderBG);
  // Card detail page
  visit("StatPage", o.detail.StatPage);
  visit("UseDeckBtn", o.detail.UseDeckBtn);
  visit("RemoveDeckBtn", o.detail.RemoveDeckBtn);
  visit("StatName", o.detail.StatName);
  visit("StatUnitIcon", o.detail.StatUnitIcon);
  visit("StatCardRarity", o.detail.StatCardRarity);
  visit("StatCardType", o.detail.StatCardType);
  visit("StatUnitDescript", o.detail.StatUnitDescript);
  visit("StatEXPIcon", o.detail.StatEXPIcon);
  visit("StatEXPText", o.detail.StatEXPText);
  // Counted from 0, unlike the chest tiles and deck slots: StatBtn[0] is "StatBtn0", and its
  // caption on the next line is "StatBtnText0".
  numbered("StatBtn", o.detail.StatBtn, 0);
  numbered("StatBtnText", o.detail.StatBtnText, 0);
  visit("StatUpgradeText", o.detail.StatUpgradeText);
  // Card tiles and the detail page's button texts
  for (const CardName w : kCardTileOrder) visit(std::string(ToString(w)), o.cards[w].tile);
  // These two are kept apart from the other detail entries to hold the scene's order, in which
  // they follow the card tiles.
  visit("CancelBtn", o.detail.CancelBtn);
  visit("UpgradeBtn", o.detail.UpgradeBtn);
}

}  // namespace chestsim
