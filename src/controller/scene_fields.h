// The scene fields of ChestOpener: every element and clip that the scene assigns, by name.
//
// ForEachSceneField calls visit(name, slot) once per assigned element or clip, in the order the
// controller declares its fields, with `slot` a reference to the field (UiImage*&, UiText*&,
// UiPanel*& or const SoundClip*&). Binding the scene, building it and checking it all walk this
// one list, so an element name is written in exactly one place.
#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "controller/chest_opener.h"
#include "model/cards/card_name.h"
#include "model/cards/card_orders.h"
#include "model/goals/goal_catalogue.h"

namespace chestsim {

template <class Opener, class Visit>
void ForEachSceneField(Opener& o, Visit&& visit) {
  auto numbered = [&](std::string_view stem, auto& array, int first) {
    for (std::size_t i = 0; i < array.size(); ++i) visit(fmt::format("{}{}", stem, static_cast<int>(i) + first), array[i]);
  };
  // Tracker
  visit("ChestTrackerCanvasInfo", o.ChestTrackerCanvasInfo);
  visit("ChestTrackerCanvas", o.ChestTrackerCanvas);
  visit("ChestNumber", o.ChestNumber);
  visit("NextDorvin", o.NextDorvin);
  visit("NextHobrenn", o.NextHobrenn);
  visit("NextWistrad", o.NextWistrad);
  numbered("Chest", o.trackerTiles, 1);
  numbered("BattleDeck", o.battleDeckLabels, 1);
  for (std::size_t i = 0; i < kCardLevelLabelCount; ++i)
    visit(fmt::format("{}Lv", ToString(kCardFieldOrder[i])), o.cardLevelLabels[i]);
  // Sound clips
  visit("brennitChestOpen", o.brennitChestOpen);
  visit("wistradChestOpen", o.wistradChestOpen);
  visit("dorvinChestOpen", o.dorvinChestOpen);
  visit("hobrennChestOpen", o.hobrennChestOpen);
  visit("cravathChestOpen", o.cravathChestOpen);
  visit("ulmeridOstravChestOpen", o.ulmeridOstravChestOpen);
  visit("pellorySabrantChestOpen", o.pellorySabrantChestOpen);
  visit("clickGotCommon", o.clickGotCommon);
  visit("clickGotRare", o.clickGotRare);
  visit("clickGotEpic", o.clickGotEpic);
  visit("clickGotLegendary", o.clickGotLegendary);
  visit("clickGotGold", o.clickGotGold);
  visit("clickGotGem", o.clickGotGem);
  visit("thrummenChestOpen", o.thrummenChestOpen);
  visit("achievementSound", o.achievementSound);
  visit("clickUpgrade", o.clickUpgrade);
  visit("clickUnit", o.clickUnit);
  visit("clickBuyTrophy", o.clickBuyTrophy);
  visit("clickBuyGem", o.clickBuyGem);
  visit("clickBuyGold", o.clickBuyGold);
  visit("clickBuyExp", o.clickBuyExp);
  visit("cancelSound", o.cancelSound);
  visit("clickBuyElixir", o.clickBuyElixir);
  visit("clickArena", o.clickArena);
  visit("clickMenuSound", o.clickMenuSound);
  visit("clickButton", o.clickButton);
  // Card goals
  for (std::size_t i = 0; i < kCardGoalCount; ++i)
    visit(fmt::format("current{}Bar", ToString(kCardGoalOrder[i])), o.cardGoalBars[i]);
  for (std::size_t i = 0; i < kCardGoalCount; ++i) {
    const std::string_view word = ToString(kCardGoalOrder[i]);
    visit(fmt::format("Reach{}Text", word), o.cardGoalTexts[i]);
    visit(fmt::format("{}Counter", word), o.cardGoalCounters[i]);
  }
  visit("DeckElixir", o.DeckElixir);
  visit("currentLevelBar", o.currentLevelBar);
  numbered("BattleDeckSlot", o.battleDeckSlots, 1);
  // Header and status bar
  visit("TrophyLeagueTextExpBar", o.TrophyLeagueTextExpBar);
  visit("TrophyLeagueTextTitle", o.TrophyLeagueTextTitle);
  visit("TrophyLeagueImageChange", o.TrophyLeagueImageChange);
  visit("UlmeridOstravImg", o.UlmeridOstravImg);
  visit("BarXPLvl", o.BarXPLvl);
  visit("BarXP", o.BarXP);
  visit("BarGold", o.BarGold);
  visit("BarGems", o.BarGems);
  visit("CardsButton", o.CardsButton);
  visit("ArenasButton", o.ArenasButton);
  // Panels
  visit("StatsCanvas", o.StatsCanvas);
  visit("Achievements", o.Achievements);
  visit("Upgrades", o.Upgrades);
  visit("Shop", o.Shop);
  visit("RestartCanvas", o.RestartCanvas);
  visit("InvLoad", o.InvLoad);
  visit("ArenaManage", o.ArenaManage);
  // Loot reveal
  visit("LootPage", o.LootPage);
  visit("LootIcon", o.LootIcon);
  visit("LootUnitName", o.LootUnitName);
  visit("LootUnitQuantity", o.LootUnitQuantity);
  visit("LootUnitType", o.LootUnitType);
  visit("LootPlayerPref1", o.LootPlayerPref1);
  visit("LootPlayerPref2", o.LootPlayerPref2);
  visit("LootChestClick", o.LootChestClick);
  visit("LootLeftText", o.LootLeftText);
  // Account goals
  for (std::size_t i = 0; i < kAccountGoalCount; ++i) visit(kAccountGoals[i].barElement, o.accountGoalBars[i]);
  for (std::size_t i = 0; i < kAccountGoalCount; ++i) {
    visit(kAccountGoals[i].textElement, o.accountGoalTexts[i]);
    visit(kAccountGoals[i].counterElement, o.accountGoalCounters[i]);
  }
  // Bonus texts
  visit("elixirUpgradeCostText", o.elixirUpgradeCostText);
  visit("currentBonusElixirText", o.currentBonusElixirText);
  visit("nextBonusElixirText", o.nextBonusElixirText);
  visit("gemUpgradeCostText", o.gemUpgradeCostText);
  visit("currentBonusGemText", o.currentBonusGemText);
  visit("nextBonusGemText", o.nextBonusGemText);
  visit("trophyUpgradeCostText", o.trophyUpgradeCostText);
  visit("currentBonusTrophyText", o.currentBonusTrophyText);
  visit("nextBonusTrophyText", o.nextBonusTrophyText);
  visit("goldUpgradeCostText", o.goldUpgradeCostText);
  visit("currentBonusGoldText", o.currentBonusGoldText);
  visit("nextBonusGoldText", o.nextBonusGoldText);
  visit("expUpgradeCostText", o.expUpgradeCostText);
  visit("currentBonusExpText", o.currentBonusExpText);
  visit("nextBonusExpText", o.nextBonusExpText);
  visit("ElixirText", o.ElixirText);
  // Arena screen
  visit("ArenaListClicked1", o.ArenaListClicked1);
  visit("ArenaListClicked2", o.ArenaListClicked2);
  visit("ArenaList", o.ArenaList);
  visit("CloseBtnIcon", o.CloseBtnIcon);
  visit("CloseBtn", o.CloseBtn);
  visit("ArenaImageHolder", o.ArenaImageHolder);
  visit("ArenaImageHolderBG", o.ArenaImageHolderBG);
  // Card detail page
  visit("StatPage", o.StatPage);
  visit("UseDeckBtn", o.UseDeckBtn);
  visit("RemoveDeckBtn", o.RemoveDeckBtn);
  visit("StatName", o.StatName);
  visit("StatUnitIcon", o.StatUnitIcon);
  visit("StatCardRarity", o.StatCardRarity);
  visit("StatCardType", o.StatCardType);
  visit("StatUnitDescript", o.StatUnitDescript);
  visit("StatEXPIcon", o.StatEXPIcon);
  visit("StatEXPText", o.StatEXPText);
  numbered("StatBtn", o.StatBtn, 0);
  numbered("StatBtnText", o.StatBtnText, 0);
  visit("StatUpgradeText", o.StatUpgradeText);
  // Card tiles and the detail page's button texts
  for (std::size_t i = 0; i < kCardGoalCount; ++i) visit(std::string(ToString(kCardTileOrder[i])), o.cardTiles[i]);
  visit("CancelBtn", o.CancelBtn);
  visit("UpgradeBtn", o.UpgradeBtn);
}

}  // namespace chestsim
