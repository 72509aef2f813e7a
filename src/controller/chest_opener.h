// ChestOpener: the controller of the main scene "ZeraDurir".
//
// One component holds every screen element and sound of the main scene (bound by name when the
// scene is built), the inventory, the twelve chest objects, the loot being revealed and the 62
// counters that it keeps in the preference store under its own field names. Every button of the
// scene calls one of its public handlers, listed in Handlers().
//
// The elements are grouped as the screens use them (controller/scene_views.h): one row of
// elements per card kind, `cards[W]`, and one view per screen, `status.BarGold`. The scene binds
// every one of them when it is built and refuses to build when one is missing, so a handler
// reaches its elements directly.
//
// Handler families. A family of buttons that differ only in a constant (a card word, a deck slot,
// a tracker tile) is one public routine with that argument plus a generated table of rows, each
// row a handler name, the button element that calls it and the argument:
//
//   void DisplayCardInfo(CardName name);                       // the routine, public
//
//   void ChestOpener::AddCollectionHandlers(HandlerTable& t) {  // in the family's own source
//     std::vector<FamilyRow<CardName>> rows;
//     for (CardName w : kCardTileOrder)
//       rows.push_back({fmt::format("DisplayCardInfo{}", ToString(w)), std::string(ToString(w)), w});
//     AddHandlerFamily(t, &ChestOpener::DisplayCardInfo, std::move(rows));
//   }
//
// and one call of AddCollectionHandlers(t) in Handlers() (controller/chest_opener.cpp). The scene
// wires every row's element to its handler and fails to build when a button has no handler, a
// handler's element is missing, or an element would call two handlers.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "controller/scene_views.h"
#include "model/cards/card_name.h"
#include "model/cards/characs.h"
#include "model/cards/stats.h"
#include "model/goals/goal_catalogue.h"
#include "platform/component.h"
#include "platform/services.h"

namespace chestsim {

class Chest;
class Inventory;
class Scene;
class SoundClip;
class UiImage;
class UiPanel;
class UiText;
class ThrummenChest;
class BrennitChest;
class DorvinChest;
class SabrantChest;
class HobrennChest;
class WistradChest;
class ZofranChest;
class NarvoltChest;
class UlmeridChest;
class CravathChest;
class PelloryChest;
class OstravChest;


// The arena progress text from 40000 trophies on.
inline constexpr std::string_view kTopLeagueLabel = "Summit League";
inline constexpr std::int32_t kTopLeagueTrophies = 40000;

class ChestOpener final : public Component {
 public:
  // A public handler as the scene wires it: a tap on `element` runs `call` on the controller.
  // An empty `element` marks a handler that no button calls (the paid re-opening).
  struct Handler {
    std::string name;
    std::string element;
    std::function<void(ChestOpener&)> call;
  };
  using HandlerTable = std::vector<Handler>;
  // One row of a handler family: handler name, the element that calls it, the routine's argument.
  template <class Arg>
  struct FamilyRow {
    std::string name;
    std::string element;
    Arg argument;
  };

  explicit ChestOpener(Services& services);
  ~ChestOpener() override;
  ChestOpener(const ChestOpener&) = delete;
  ChestOpener& operator=(const ChestOpener&) = delete;

  // Assigns every scene field from the element or clip of its name and remembers the scene's
  // name, the scene a restart reloads. Throws std::logic_error naming the first field the scene
  // does not provide with the right kind.
  void Bind(const Scene& scene);

  // Every handler that buttons call, with its button element; names are unique.
  static const HandlerTable& Handlers();
  // Appends a handler without argument, called by `element` (the element named after the
  // handler when none is given).
  static void AddHandler(HandlerTable& table, std::string_view name, void (ChestOpener::*routine)(),
                         std::string_view element = {});
  // Appends one handler per row, each calling `routine` with its row's argument.
  template <class Arg>
  static void AddHandlerFamily(HandlerTable& table, void (ChestOpener::*routine)(Arg),
                               std::vector<FamilyRow<std::type_identity_t<Arg>>> rows) {
    AddHandlerFamily<Arg>(table, std::function<void(ChestOpener&, Arg)>(routine), std::move(rows));
  }
  template <class Arg>
  static void AddHandlerFamily(HandlerTable& table, std::function<void(ChestOpener&, Arg)> routine,
                               std::vector<FamilyRow<std::type_identity_t<Arg>>> rows) {
    table.reserve(table.size() + rows.size());
    for (FamilyRow<Arg>& row : rows) {
      table.push_back({std::move(row.name), std::move(row.element),
                       [routine, argument = row.argument](ChestOpener& o) { routine(o, argument); }});
    }
  }

  // Scene start: hides the side panels, loads inventory and counters, builds the chests, sets
  // main mode, applies the arena steps and refreshes the status bar.
  void Start() override;
  // Every frame: the 122 progress bars.
  void Update() override;
  // From its Start on, the controller's Save and the inventory's Write only record the values;
  // this stores the last recorded ones, once per dispatch (and before the controller itself
  // reads or wipes the store).
  void WritePending() override;

  // The sound player every handler plays its clips on.
  [[nodiscard]] SoundPlayer& source() const;

  // The counter store: the 62 stored integers, read with their defaults / written, in the
  // store's fixed orders (Save records them for WritePending once the scene has started).
  void Progress();
  void Save();

  // The twelve chest-kind buttons, the loot overlay and the paid re-opening.
  void ThrummenChestClicked();
  void BrennitChestClicked();
  void DorvinChestClicked();
  void SabrantChestClicked();
  void HobrennChestClicked();
  void WistradChestClicked();
  void ZofranChestClicked();
  void NarvoltChestClicked();
  void UlmeridChestClicked();
  void CravathChestClicked();
  void PelloryChestClicked();
  void OstravChestClicked();
  void LootBoxClicked();
  void ZeraDurirClicked();

  // Tabs, pop-ups and the arena list: each shows and hides its panels (controller/navigation.cpp).
  void ChestOpenClicked();
  void ArenaManageClicked();
  void InvLoadClicked();
  void RestartCanvasClicked();
  void ShopClicked();
  void ShopClicked_No();
  void AchievementsClicked();
  void AchievementsClicked_No();
  void ArenaListClick();
  void CloseBtnClicked();
  // The restart dialog: wipe every stored value and reload the scene, or cancel.
  void RestartClicked_Yes();
  void RestartClicked_No();
  // Rate the app: opens the store link; the first use also pays a one-off reward.
  void ReviewClicked();

  // The eighteen shop packs (controller/shop.cpp).
  void PouchofGoldGemBuy();
  void BucketofGoldGemBuy();
  void WagonofGoldGemBuy();
  void PouchofGoldElixirBuy();
  void BucketofGoldElixirBuy();
  void WagonofGoldElixirBuy();
  void GlassOfElixirGemBuy();
  void BottleOfElixirGemBuy();
  void FlaskOfElixirGemBuy();
  void GlassOfElixirGoldBuy();
  void BottleOfElixirGoldBuy();
  void FlaskOfElixirGoldBuy();
  void FistfulOfGemGoldBuy();
  void PouchOfGemGoldBuy();
  void BucketOfGemGoldBuy();
  void FistfulOfGemElixirBuy();
  void PouchOfGemElixirBuy();
  void BucketOfGemElixirBuy();
  // The bonus-upgrade pop-up and its five step buttons.
  void UpgradesClicked();
  void UpgradesClicked_No();
  void ExtraExpUpgradeClicked();
  void ExtraGoldUpgradeClicked();
  void ExtraTrophyUpgradeClicked();
  void ExtraGemUpgradeClicked();
  void ExtraElixirUpgradeClicked();

  // The card detail page (screens/collection/card_detail.cpp): fills and shows the page for one
  // card kind and makes it the selected card; upgrades the selected card; closes the page.
  void CardShowSetup(CardName name);
  void UpgradeCard();
  void CancelBtnClick();
  // The card tiles (one per card kind but Karnveld) and battle deck slots 1 to 8: the unit
  // click, then the page of the tile's kind / of the card the slot's picture shows.
  void DisplayCardInfo(CardName name);
  void DeckShow(int slot);
  // Icon name and label of a characteristic or stat row (screens/collection/card_row_labels.cpp).
  static std::string CharacImg(Characs c);
  static std::string CharacTxt(Characs c);
  static std::string StatImg(Stats s);
  static std::string StatTxt(Stats s);
  // The detail page's upgrade and closing buttons, the 103 tiles and the eight deck slots.
  static void AddCollectionHandlers(HandlerTable& table);

  // The rewarded-video button: asks the ad service to show a video, loading one first when none
  // is ready (controller/rewarded_video.cpp). The reward comes with the service's event.
  void ShowRewardedAdVideo();

  // Goal evaluation: entry values, goal texts, then the payments.
  void QuestRewards();
  // Writes the 121 goal texts and counters; `level` is the caller's Player Level.
  void QuestTexts(std::int32_t level);

  // The detail page's deck buttons: put the selected card into the first empty deck slot, or
  // take it out of the first slot that shows it (screens/deck/battle_deck.cpp).
  void UseBattleDeck();
  void RemoveBattleDeck();

  // The chest cycle tracker (screens/tracker/chest_tracker.cpp): its screen and help overlay
  // open and close; a tile press requests an interstitial, resets every tile, then marks
  // position n and shows the distances from it, or "-" for a position outside the cycle. The
  // tiles Chest1 .. Chest240 call ChestTileClicked with their own position (the family
  // "ChestClicked(N)"), which is not the chest opening's ChestClicked step.
  void ChestTrackerCanvasClicked();
  void ChestTrackerCancelBtnClick();
  void InfoChestTrackerCanvasClicked();
  void InfoChestTrackerCancelBtnClick();
  void ChestTileClicked(int n);
  void ChestTrackerInit();

  // --- Scene-assigned fields: bound once when the scene is built (controller/scene_fields.h) --
  CardArray<CardRow> cards;
  StatusBarView status;
  MainScreenView mainScreen;
  LootView loot;
  ShopView shop;
  BonusView bonuses;
  GoalsView goals;
  ArenaScreenView arenaScreen;
  DetailView detail;
  DeckView deck;
  TrackerView tracker;
  SoundsView sounds;

  // --- Code-set fields ---------------------------------------------------------------------
  std::unique_ptr<Inventory> inv;
  std::unique_ptr<ThrummenChest> thrummenChest;
  std::unique_ptr<BrennitChest> brennitChest;
  std::unique_ptr<DorvinChest> dorvinChest;
  std::unique_ptr<SabrantChest> sabrantChest;
  std::unique_ptr<HobrennChest> hobrennChest;
  std::unique_ptr<WistradChest> wistradChest;
  std::unique_ptr<ZofranChest> zofranChest;
  std::unique_ptr<NarvoltChest> narvoltChest;
  std::unique_ptr<UlmeridChest> ulmeridChest;
  std::unique_ptr<CravathChest> cravathChest;
  std::unique_ptr<PelloryChest> pelloryChest;
  std::unique_ptr<OstravChest> ostravChest;
  Chest* c = nullptr;  // the chest the last chest-kind button chose
  std::int32_t count = 0;
  std::int32_t gold = 0;
  std::int32_t gem = 0;
  std::int32_t arena = 0;
  std::vector<CardName> rollNames;
  std::vector<std::int32_t> rollValues;

  // Stored integers (key = field name; defaults and orders in controller/counter_store.cpp)
  std::int32_t fistfulOfGemElixir = 0;
  std::int32_t pouchOfGemElixir = 0;
  std::int32_t bucketOfGemElixir = 0;
  std::int32_t fistfulOfGemGold = 0;
  std::int32_t pouchOfGemGold = 0;
  std::int32_t bucketOfGemGold = 0;
  std::int32_t glassOfElixirGold = 0;
  std::int32_t bottleOfElixirGold = 0;
  std::int32_t flaskOfElixirGold = 0;
  std::int32_t glassOfElixirGem = 0;
  std::int32_t bottleOfElixirGem = 0;
  std::int32_t flaskOfElixirGem = 0;
  std::int32_t pouchOfGoldElixir = 0;
  std::int32_t wagonOfGoldElixir = 0;
  std::int32_t bucketOfGoldElixir = 0;
  std::int32_t pouchOfGoldGem = 0;
  std::int32_t wagonOfGoldGem = 0;
  std::int32_t bucketOfGoldGem = 0;
  std::int32_t shopBuyOpened = 0;
  std::int32_t shopBuyUpgradeCount = 0;
  std::int32_t extraElixirUpgradeCounter = 0;
  std::int32_t extraElixirUpgrade = 0;
  std::int32_t extraGemUpgradeCounter = 0;
  std::int32_t extraGemUpgrade = 0;
  std::int32_t extraTrophyUpgradeCounter = 0;
  std::int32_t extraTrophyUpgrade = 0;
  std::int32_t extraGoldUpgradeCounter = 0;
  std::int32_t extraGoldUpgrade = 0;
  std::int32_t extraExpUpgradeCounter = 0;
  std::int32_t extraExpUpgrade = 0;
  std::int32_t extraUpgradeOpened = 0;
  std::int32_t extraUpgradeCount = 0;
  std::int32_t tvZendryOpened = 0;
  std::int32_t tvZendryCount = 0;
  std::int32_t dorvinChestOpened = 0;
  std::int32_t dorvinChestCount = 0;
  std::int32_t pelloryChestOpened = 0;
  std::int32_t pelloryChestCount = 0;
  std::int32_t ostravChestOpened = 0;
  std::int32_t ostravChestCount = 0;
  std::int32_t cravathChestOpened = 0;
  std::int32_t cravathChestCount = 0;
  std::int32_t zofranChestOpened = 0;
  std::int32_t zofranChestCount = 0;
  std::int32_t wistradChestOpened = 0;
  std::int32_t wistradChestCount = 0;
  std::int32_t ulmeridChestOpened = 0;
  std::int32_t ulmeridChestCount = 0;
  std::int32_t narvoltChestOpened = 0;
  std::int32_t narvoltChestCount = 0;
  std::int32_t sabrantChestOpened = 0;
  std::int32_t sabrantChestCount = 0;
  std::int32_t hobrennChestOpened = 0;
  std::int32_t hobrennChestCount = 0;
  std::int32_t brennitChestOpened = 0;
  std::int32_t brennitChestCount = 0;
  std::int32_t pLv = 0;
  std::int32_t cTrophy = 0;
  std::int32_t thrummenChestOpened = 0;
  std::int32_t thrummenChestCount = 0;
  std::int32_t anyChestOpened = 0;
  std::int32_t anyChestCount = 0;

  CardName select = CardName::Tulvane;

 private:
  // Status bar refresh and main/loot mode switch.
  void CurrencyShow();
  void StartupButtonsInit(bool init);

  // Opening and reveal steps.
  void ChestButton(Chest& chest, const Bound<const SoundClip>& sound, std::int32_t ChestOpener::*progress);
  void ChestClicked();
  void DisplayGold();
  void DisplayGem();
  void ShowResourceItem(std::string_view picture, std::string_view name, std::int32_t amount,
                        std::string_view stockLabel, std::int32_t stock);
  void DisplayLoot();

  // Navigation: the shows and hides of one handler's row; the arena screen's pictures and
  // close button; the store link, opened only for an allowed scheme.
  void SwitchPanels(void (ChestOpener::*handler)());
  void ArenaTxt(bool init);
  void OpenReviewLink();

  // The collection screen: the detail page's shown flags, the card tiles' shown flags (then the
  // status bar), the tiles' pictures and the level labels (screens/collection/card_list.cpp).
  void StatsUI(bool init);
  void CardListUI(bool init);
  void LoadCards();

  // Shop and bonus upgrades: one row of the pack table / of the bonus table, by its handler.
  void BuyPack(void (ChestOpener::*handler)());
  void BuyBonusStep(void (ChestOpener::*handler)());

  // The goal payments of one evaluation, after the texts are written (quests/goal_payments.cpp).
  void PayGoals(std::int32_t level);
  friend class GoalPayments;

  // The rewarded-video event: the reward event of our ad service pays the reward, counts the
  // advert goal, evaluates the goals, stores and reloads the main scene; other events do nothing.
  // The controller listens from its Start until it is destroyed.
  void onRewardedVideoEvent(std::string_view eventName, std::string_view msg);
  void ListenToRewardedVideo();

  // The tracker's handlers, appended to the handler table.
  static void AddTrackerHandlers(HandlerTable& table);

  void Play(const Bound<const SoundClip>& clip) const;
  void SetPicture(UiImage& image, std::string_view path) const;
  void ShowTopLeagueIfReached();

  // Creates the inventory from the store, after storing what the current one recorded.
  void LoadInventory();
  // Stores the counters Save recorded: those that changed since the last store, while the
  // store holds that one.
  void StorePendingCounters();
  // The counters and the inventory store only what changed while nothing but this controller
  // has written to the store: every path that stores them checks that first (when the store's
  // write count moved since NoteOwnWrites, both forget what they stored) and notes the count
  // after its writes.
  void CheckStoreAsLeft();
  void NoteOwnWrites();

  Services& services_;
  std::string sceneName_;  // the scene this controller is bound to
  bool deferStores_ = false;
  bool countersPending_ = false;
  std::vector<std::int32_t> savedCounters_;   // in the counters' write order
  std::vector<std::int32_t> storedCounters_;  // as last stored, in the same order
  bool countersStored_ = false;               // and the store still holds them
  // The store's write count right after this controller's last store.
  std::optional<std::uint64_t> ownWrites_;
  AdSubscription rewardedVideoEvents_;
};

// The average deck cost as the status bar shows it: two decimals rounded half away from zero,
// `separator` as decimal separator, "0" for a quotient that is not finite, never "-0.00".
std::string FormatDeckAverage(float quotient, std::string_view separator);
// The decimal separator of the user's number format (LC_ALL / LC_NUMERIC / LANG), looked up
// once; "." when the environment names no installed locale.
const std::string& UserDecimalSeparator();

// The object `p` points to; throws std::logic_error naming `what` when `p` is null (a service
// the host was not given, or the inventory before the scene start), which ends the running
// dispatch at the host's boundary.
template <class T>
T& Need(T* p, std::string_view what) {
  if (p == nullptr) throw std::logic_error("missing " + std::string(what));
  return *p;
}

}  // namespace chestsim
