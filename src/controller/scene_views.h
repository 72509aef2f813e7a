// The main scene's elements as the controller holds them: one row per card kind and one view per
// screen. Fields keep their element names, so `status.BarGold` is the element "BarGold"; the
// numbered families are arrays whose element names controller/scene_fields.h forms.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/cards/card_array.h"
#include "model/goals/goal_catalogue.h"
#include "platform/bound.h"
#include "platform/sound_clip.h"
#include "platform/ui_image.h"
#include "platform/ui_panel.h"
#include "platform/ui_text.h"

namespace chestsim {

inline constexpr std::size_t kTrackerTileCount = 240;
inline constexpr std::size_t kDeckSlotCount = 8;
inline constexpr std::size_t kStatRowCount = 10;

// The numbers a composed text was last made from, with the text's stamp right after. While the
// stamp still matches and the numbers are the same, composing it again gives the text it shows.
struct ComposedText {
  std::uint64_t stamp = 0;  // no text has stamp 0
  std::int32_t first = 0;
  std::int32_t second = 0;
};

// The elements of one card kind W: its tile "W", level label "WLv" and card goal
// "currentWBar", "ReachWText", "WCounter". Karnveld has a level label only.
struct CardRow {
  Bound<UiImage> tile;
  Bound<UiText> level;
  Bound<UiImage> goalBar;
  Bound<UiText> goalText;
  Bound<UiText> goalCounter;
  ComposedText goalTextFrom;
  ComposedText goalCounterFrom;
};

// One account goal's bar, text and counter (element names in model/goals/goal_catalogue.h).
struct GoalRow {
  Bound<UiImage> bar;
  Bound<UiText> text;
  Bound<UiText> counter;
  ComposedText textFrom;
  ComposedText counterFrom;
};

// Header and status bar.
struct StatusBarView {
  Bound<UiText> TrophyLeagueTextExpBar;
  Bound<UiText> TrophyLeagueTextTitle;
  Bound<UiImage> TrophyLeagueImageChange;
  Bound<UiText> BarXPLvl;
  Bound<UiText> BarXP;
  Bound<UiText> BarGold;
  Bound<UiText> BarGems;
  Bound<UiText> ElixirText;
  Bound<UiText> DeckElixir;
  Bound<UiImage> currentLevelBar;
};

// The main screen: the tab buttons, the Ostrav chest button's picture, the restart dialog and
// the collection screen.
struct MainScreenView {
  Bound<UiImage> UlmeridOstravImg;
  Bound<UiImage> CardsButton;
  Bound<UiImage> ArenasButton;
  Bound<UiPanel> RestartCanvas;
  Bound<UiPanel> InvLoad;
};

// The loot reveal overlay.
struct LootView {
  Bound<UiPanel> StatsCanvas;
  Bound<UiImage> LootPage;
  Bound<UiImage> LootIcon;
  Bound<UiText> LootUnitName;
  Bound<UiText> LootUnitQuantity;
  Bound<UiText> LootUnitType;
  Bound<UiText> LootPlayerPref1;
  Bound<UiText> LootPlayerPref2;
  Bound<UiText> LootSpareCaption;  // names the spare-copy count under a card's LootPlayerPref2
  Bound<UiImage> LootChestClick;
  Bound<UiText> LootLeftText;
};

struct ShopView {
  Bound<UiPanel> Shop;
};

// The bonus-upgrade pop-up: price, current and next bonus of each bonus.
struct BonusView {
  Bound<UiPanel> Upgrades;
  Bound<UiText> elixirUpgradeCostText;
  Bound<UiText> currentBonusElixirText;
  Bound<UiText> nextBonusElixirText;
  Bound<UiText> gemUpgradeCostText;
  Bound<UiText> currentBonusGemText;
  Bound<UiText> nextBonusGemText;
  Bound<UiText> trophyUpgradeCostText;
  Bound<UiText> currentBonusTrophyText;
  Bound<UiText> nextBonusTrophyText;
  Bound<UiText> goldUpgradeCostText;
  Bound<UiText> currentBonusGoldText;
  Bound<UiText> nextBonusGoldText;
  Bound<UiText> expUpgradeCostText;
  Bound<UiText> currentBonusExpText;
  Bound<UiText> nextBonusExpText;
};

// The goals pop-up: the account goals, in the catalogue's order (card goals are card rows).
struct GoalsView {
  Bound<UiPanel> Achievements;
  std::array<GoalRow, kAccountGoalCount> account;
};

struct ArenaScreenView {
  Bound<UiPanel> ArenaManage;
  Bound<UiImage> ArenaListClicked1;
  Bound<UiImage> ArenaListClicked2;
  Bound<UiPanel> ArenaList;
  Bound<UiImage> CloseBtnIcon;
  Bound<UiText> CloseBtn;
  Bound<UiImage> ArenaImageHolder;
  Bound<UiImage> ArenaImageHolderBG;
};

// The card detail page; StatBtn / StatBtnText are the elements StatBtn0 .. StatBtn9 and
// StatBtnText0 .. StatBtnText9.
struct DetailView {
  Bound<UiImage> StatPage;
  Bound<UiImage> UseDeckBtn;
  Bound<UiImage> RemoveDeckBtn;
  Bound<UiText> StatName;
  Bound<UiImage> StatUnitIcon;
  Bound<UiText> StatCardRarity;
  Bound<UiText> StatCardType;
  Bound<UiText> StatUnitDescript;
  Bound<UiImage> StatEXPIcon;
  Bound<UiText> StatEXPText;
  std::array<Bound<UiImage>, kStatRowCount> StatBtn;
  std::array<Bound<UiText>, kStatRowCount> StatBtnText;
  Bound<UiText> StatUpgradeText;
  Bound<UiText> CancelBtn;
  Bound<UiText> UpgradeBtn;
};

// The battle deck: slot N is BattleDeckSlotN with the level label BattleDeckN (N from 1).
struct DeckView {
  std::array<Bound<UiImage>, kDeckSlotCount> slots;
  std::array<Bound<UiText>, kDeckSlotCount> levels;
};

// The chest cycle tracker: tiles[N - 1] is the element ChestN.
struct TrackerView {
  Bound<UiPanel> ChestTrackerCanvasInfo;
  Bound<UiPanel> ChestTrackerCanvas;
  Bound<UiText> ChestNumber;
  Bound<UiText> NextDorvin;
  Bound<UiText> NextHobrenn;
  Bound<UiText> NextWistrad;
  std::array<Bound<UiImage>, kTrackerTileCount> tiles;
};

// The one-shot sounds.
struct SoundsView {
  Bound<const SoundClip> brennitChestOpen;
  Bound<const SoundClip> wistradChestOpen;
  Bound<const SoundClip> dorvinChestOpen;
  Bound<const SoundClip> hobrennChestOpen;
  Bound<const SoundClip> cravathChestOpen;
  Bound<const SoundClip> ulmeridOstravChestOpen;
  Bound<const SoundClip> pellorySabrantChestOpen;
  Bound<const SoundClip> clickGotCommon;
  Bound<const SoundClip> clickGotRare;
  Bound<const SoundClip> clickGotEpic;
  Bound<const SoundClip> clickGotLegendary;
  Bound<const SoundClip> clickGotGold;
  Bound<const SoundClip> clickGotGem;
  Bound<const SoundClip> thrummenChestOpen;
  Bound<const SoundClip> achievementSound;
  Bound<const SoundClip> clickUpgrade;
  Bound<const SoundClip> clickUnit;
  Bound<const SoundClip> clickBuyTrophy;
  Bound<const SoundClip> clickBuyGem;
  Bound<const SoundClip> clickBuyGold;
  Bound<const SoundClip> clickBuyExp;
  Bound<const SoundClip> cancelSound;
  Bound<const SoundClip> clickBuyElixir;
  Bound<const SoundClip> clickArena;
  Bound<const SoundClip> clickMenuSound;
  Bound<const SoundClip> clickButton;
};

}  // namespace chestsim
