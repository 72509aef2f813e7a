// The shop's eighteen currency packs and the five per-chest bonus upgrades.
//
// Every pack is one row of the pack table and every bonus one row of the bonus table; one
// routine walks each. A handler finds its own row by its member pointer.
#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "controller/chest_opener.h"
#include "model/inventory/inventory.h"
#include "model/saturating.h"
#include "platform/ui_panel.h"
#include "platform/ui_text.h"

namespace chestsim {

namespace {

using HandlerCall = void (ChestOpener::*)();
using ClipField = Bound<const SoundClip> SoundsView::*;
using StatusText = Bound<UiText> StatusBarView::*;
using BonusText = Bound<UiText> BonusView::*;

// A currency of the shop: its inventory balance and its status text.
struct Currency {
  // Both fields are pointers to members, so the constexpr tables need no live object. BuyPack
  // applies balance to its inventory and statusText to its own status view on each call.
  std::int32_t Inventory::*balance;
  StatusText statusText;
};
constexpr Currency kGold{&Inventory::gold, &StatusBarView::BarGold};
constexpr Currency kGems{&Inventory::gem, &StatusBarView::BarGems};
constexpr Currency kElixir{&Inventory::elixir, &StatusBarView::ElixirText};

// One sale: price is taken from the pays balance and amount is added to the gains balance. The
// first row takes 60 gems and gives 1000 gold. Each row names two different currencies, so a
// purchase updates two separate status texts.
struct ShopPack {
  HandlerCall handler;
  Currency pays;
  // Must not be negative: the affordability check would let a negative price through, and
  // subtracting it would raise the balance that pays.
  std::int32_t price;
  Currency gains;
  std::int32_t amount;
  ClipField sound;
};

// The prices and amounts that count; the stored pack prices of the counter store are not read.
constexpr std::array<ShopPack, 18> kShopPacks{{
    {&ChestOpener::PouchofGoldGemBuy, kGems, 60, kGold, 1000, &SoundsView::clickBuyGold},
    {&ChestOpener::BucketofGoldGemBuy, kGems, 500, kGold, 10000, &SoundsView::clickBuyGold},
    {&ChestOpener::WagonofGoldGemBuy, kGems, 4500, kGold, 100000, &SoundsView::clickBuyGold},
    {&ChestOpener::PouchofGoldElixirBuy, kElixir, 500, kGold, 1000, &SoundsView::clickBuyGold},
    {&ChestOpener::BucketofGoldElixirBuy, kElixir, 4900, kGold, 10000, &SoundsView::clickBuyGold},
    {&ChestOpener::WagonofGoldElixirBuy, kElixir, 48000, kGold, 100000, &SoundsView::clickBuyGold},
    {&ChestOpener::GlassOfElixirGemBuy, kGems, 60, kElixir, 500, &SoundsView::clickBuyElixir},
    {&ChestOpener::BottleOfElixirGemBuy, kGems, 280, kElixir, 2500, &SoundsView::clickBuyElixir},
    {&ChestOpener::FlaskOfElixirGemBuy, kGems, 4500, kElixir, 40950, &SoundsView::clickBuyElixir},
    {&ChestOpener::GlassOfElixirGoldBuy, kGold, 1210, kElixir, 500, &SoundsView::clickBuyElixir},
    {&ChestOpener::BottleOfElixirGoldBuy, kGold, 6075, kElixir, 2500, &SoundsView::clickBuyElixir},
    {&ChestOpener::FlaskOfElixirGoldBuy, kGold, 100000, kElixir, 40950, &SoundsView::clickBuyElixir},
    {&ChestOpener::FistfulOfGemGoldBuy, kGold, 9000, kGems, 80, &SoundsView::clickBuyGem},
    {&ChestOpener::PouchOfGemGoldBuy, kGold, 55000, kGems, 500, &SoundsView::clickBuyGem},
    {&ChestOpener::BucketOfGemGoldBuy, kGold, 129600, kGems, 1200, &SoundsView::clickBuyGem},
    {&ChestOpener::FistfulOfGemElixirBuy, kElixir, 1550, kGems, 80, &SoundsView::clickBuyGem},
    {&ChestOpener::PouchOfGemElixirBuy, kElixir, 9500, kGems, 500, &SoundsView::clickBuyGem},
    {&ChestOpener::BucketOfGemElixirBuy, kElixir, 22500, kGems, 1200, &SoundsView::clickBuyGem},
}};

// One per-chest bonus: the inventory's bonus, the controller's price and step counter, the
// price formula's factor K, the sound of a bought step and the pop-up's three texts.
struct BonusStep {
  HandlerCall handler;
  std::int32_t Inventory::*bonus;
  std::int32_t ChestOpener::*price;
  // Feeds the price formula and goes up by one with each bought step. UpgradesClicked also shows
  // it as the next bonus.
  std::int32_t ChestOpener::*counter;
  std::int32_t factor;
  ClipField sound;
  // Starts with a space because it is appended straight after the number, as in "+3 Exp per
  // chest".
  std::string_view suffix;
  BonusText currentText;
  BonusText nextText;
  BonusText costText;
};

// In the order the pop-up writes its texts.
constexpr std::array<BonusStep, 5> kBonusSteps{{
    {&ChestOpener::ExtraExpUpgradeClicked, &Inventory::expExtra, &ChestOpener::extraExpUpgrade,
     &ChestOpener::extraExpUpgradeCounter, 1200, &SoundsView::clickBuyExp, " Exp per chest",
     &BonusView::currentBonusExpText, &BonusView::nextBonusExpText, &BonusView::expUpgradeCostText},
    {&ChestOpener::ExtraGoldUpgradeClicked, &Inventory::goldExtra, &ChestOpener::extraGoldUpgrade,
     &ChestOpener::extraGoldUpgradeCounter, 1200, &SoundsView::clickBuyGold, " Gold per chest",
     &BonusView::currentBonusGoldText, &BonusView::nextBonusGoldText, &BonusView::goldUpgradeCostText},
    {&ChestOpener::ExtraTrophyUpgradeClicked, &Inventory::trophyExtra, &ChestOpener::extraTrophyUpgrade,
     &ChestOpener::extraTrophyUpgradeCounter, 60000, &SoundsView::clickBuyTrophy, " Trophy per chest",
     &BonusView::currentBonusTrophyText, &BonusView::nextBonusTrophyText, &BonusView::trophyUpgradeCostText},
    {&ChestOpener::ExtraGemUpgradeClicked, &Inventory::gemExtra, &ChestOpener::extraGemUpgrade,
     &ChestOpener::extraGemUpgradeCounter, 70000, &SoundsView::clickBuyGem, " Gem per chest",
     &BonusView::currentBonusGemText, &BonusView::nextBonusGemText, &BonusView::gemUpgradeCostText},
    {&ChestOpener::ExtraElixirUpgradeClicked, &Inventory::elixirExtra, &ChestOpener::extraElixirUpgrade,
     &ChestOpener::extraElixirUpgradeCounter, 10000, &SoundsView::clickBuyElixir, " Elixir per chest",
     &BonusView::currentBonusElixirText, &BonusView::nextBonusElixirText, &BonusView::elixirUpgradeCostText},
}};

// Works for both tables because it needs nothing from Row but a handler field. The reference
// points into a constexpr table at namespace scope, so callers may keep it. With a duplicate
// handler the first row wins.
template <class Row, std::size_t N>
const Row& RowOf(const std::array<Row, N>& table, HandlerCall handler) {
  for (const Row& row : table) {
    // C++ leaves the equality of pointers to virtual member functions unspecified, so the handlers
    // used as keys have to stay non-virtual.
    if (row.handler == handler) return row;
  }
  // Reached when a handler calls BuyPack or BuyBonusStep without a row in that table, so a new
  // handler and its row have to be added together.
  throw std::logic_error("no table row for this handler");
}

// A price at the int32 maximum is where the formula ran past the range; such a step, and one
// with a negative stored price, is never sold (it would cost nothing or pay the player).
constexpr bool ForSale(std::int32_t price) noexcept {
  // The upper bound is needed besides the gem check: a gem balance that is itself at the int32
  // maximum would otherwise pass for a clamped price.
  return price >= 0 && price < std::numeric_limits<std::int32_t>::max();
}

// The price after a step from counter c: price + (c + c * K / 7) / 2, computed in 64 bits and
// clamped into the int32 range.
constexpr std::int32_t NextBonusPrice(std::int32_t price, std::int32_t c, std::int32_t factor) noexcept {
  const std::int64_t wide = static_cast<std::int64_t>(c);
  // Both divisions drop the remainder. For price 100, c 1 and K 1200: 1200 / 7 is 171, plus 1 is
  // 172, half is 86, so the new price is 186.
  return ClampToInt32(static_cast<std::int64_t>(price) + (wide + wide * factor / 7) / 2);
}
static_assert(NextBonusPrice(100, 1, 1200) == 186);
static_assert(NextBonusPrice(15000, 1, 70000) == 20000);
// The increase here is (1000 + 10000000) / 2 = 5000500, far past the range, so the result is
// exactly the value ForSale refuses.
static_assert(NextBonusPrice(std::numeric_limits<std::int32_t>::max() - 1, 1000, 70000) ==
              std::numeric_limits<std::int32_t>::max());

// The cost text reads the price from the controller and not from a parameter, so a caller that
// changes the price has to do so before this call. The caller supplies next, since the two callers
// derive it differently.
void WriteBonusTexts(ChestOpener& o, const BonusStep& step, std::int32_t bonus, std::int32_t next) {
  (o.bonuses.*step.currentText)->SetText(fmt::format("Current: \n +{}{}", bonus, step.suffix));
  (o.bonuses.*step.nextText)->SetText(fmt::format("Next: \n +{}{}", next, step.suffix));
  (o.bonuses.*step.costText)->SetText(fmt::format("Upgrade for {}", o.*step.price));
}

}  // namespace

// Finds the pack by its handler and either refuses it with the cancel sound, leaving balances and
// texts alone, or books the whole exchange.
void ChestOpener::BuyPack(HandlerCall handler) {
  const ShopPack& pack = RowOf(kShopPacks, handler);
  Inventory& i = Need(inv.get(), "inv");
  // A balance equal to the price is enough: 60 gems buy the 1000 gold pack and leave 0. Past this
  // check the subtraction cannot take the balance below zero.
  if (i.*pack.pays.balance < pack.price) {
    Play(sounds.cancelSound);
  } else {
    Play(sounds.*pack.sound);
    i.*pack.pays.balance = SatSub(i.*pack.pays.balance, pack.price);
    i.*pack.gains.balance = SatAdd(i.*pack.gains.balance, pack.amount);
    (status.*pack.pays.statusText)->SetText(fmt::format("{}", i.*pack.pays.balance));
    (status.*pack.gains.statusText)->SetText(fmt::format("{}", i.*pack.gains.balance));
    // Counted before QuestRewards runs, so that call already finds the new balances and the raised
    // count.
    shopBuyUpgradeCount = SatAdd(shopBuyUpgradeCount, 1);
    QuestRewards();
  }
  // Runs after a refused purchase as well as after a completed one.
  Need(inv.get(), "inv").Write();
  Save();
}

// Each pack handler passes its own address as the key to its row. Passing another handler's
// address would compile and sell that other pack.
void ChestOpener::PouchofGoldGemBuy() { BuyPack(&ChestOpener::PouchofGoldGemBuy); }
void ChestOpener::BucketofGoldGemBuy() { BuyPack(&ChestOpener::BucketofGoldGemBuy); }
void ChestOpener::WagonofGoldGemBuy() { BuyPack(&ChestOpener::WagonofGoldGemBuy); }
void ChestOpener::PouchofGoldElixirBuy() { BuyPack(&ChestOpener::PouchofGoldElixirBuy); }
void ChestOpener::BucketofGoldElixirBuy() { BuyPack(&ChestOpener::BucketofGoldElixirBuy); }
void ChestOpener::WagonofGoldElixirBuy() { BuyPack(&ChestOpener::WagonofGoldElixirBuy); }
void ChestOpener::GlassOfElixirGemBuy() { BuyPack(&ChestOpener::GlassOfElixirGemBuy); }
void ChestOpener::BottleOfElixirGemBuy() { BuyPack(&ChestOpener::BottleOfElixirGemBuy); }
void ChestOpener::FlaskOfElixirGemBuy() { BuyPack(&ChestOpener::FlaskOfElixirGemBuy); }
void ChestOpener::GlassOfElixirGoldBuy() { BuyPack(&ChestOpener::GlassOfElixirGoldBuy); }
void ChestOpener::BottleOfElixirGoldBuy() { BuyPack(&ChestOpener::BottleOfElixirGoldBuy); }
void ChestOpener::FlaskOfElixirGoldBuy() { BuyPack(&ChestOpener::FlaskOfElixirGoldBuy); }
void ChestOpener::FistfulOfGemGoldBuy() { BuyPack(&ChestOpener::FistfulOfGemGoldBuy); }
void ChestOpener::PouchOfGemGoldBuy() { BuyPack(&ChestOpener::PouchOfGemGoldBuy); }
void ChestOpener::BucketOfGemGoldBuy() { BuyPack(&ChestOpener::BucketOfGemGoldBuy); }
void ChestOpener::FistfulOfGemElixirBuy() { BuyPack(&ChestOpener::FistfulOfGemElixirBuy); }
void ChestOpener::PouchOfGemElixirBuy() { BuyPack(&ChestOpener::PouchOfGemElixirBuy); }
void ChestOpener::BucketOfGemElixirBuy() { BuyPack(&ChestOpener::BucketOfGemElixirBuy); }

// Fills the texts of all five bonuses on every opening, so the pop-up shows current values even if
// they changed while it was closed.
void ChestOpener::UpgradesClicked() {
  Play(sounds.clickButton);
  bonuses.Upgrades->SetActive(true);
  const Inventory& i = Need(inv.get(), "inv");
  // The counter stands in for the next bonus here, while BuyBonusStep passes the bonus plus one.
  // Both texts agree as long as the counter is one ahead of the bonus, and a bought step raises
  // both by one.
  for (const BonusStep& step : kBonusSteps) WriteBonusTexts(*this, step, i.*step.bonus, this->*step.counter);
  QuestRewards();
  Save();
  Need(inv.get(), "inv").Write();
}

// Only hides the panel; its texts can stay as they are because UpgradesClicked rewrites them.
void ChestOpener::UpgradesClicked_No() {
  Play(sounds.clickButton);
  bonuses.Upgrades->SetActive(false);
  Save();
  Need(inv.get(), "inv").Write();
}

// Sells one step of a bonus. Every bonus is paid in gems, whichever currency or score it raises.
// With price 100, counter 1 and factor 1200, a step takes 100 gems, moves the counter to 2 and
// sets the price to 186; the following step then sets it to 358.
void ChestOpener::BuyBonusStep(HandlerCall handler) {
  const BonusStep& step = RowOf(kBonusSteps, handler);
  Inventory& i = Need(inv.get(), "inv");
  // A reference to the controller's field, so the assignment further down stores the new price for
  // the next step.
  std::int32_t& price = this->*step.price;
  // ForSale comes first because a negative price would pass the gem comparison. Once a price has
  // been clamped to the maximum, further clicks on that bonus end here.
  if (!ForSale(price) || i.gem < price) {
    Play(sounds.cancelSound);
  } else {
    Play(sounds.*step.sound);
    // Has to come before the price is replaced, or the player would pay for the following step.
    i.gem = SatSub(i.gem, price);
    status.BarGems->SetText(fmt::format("{}", i.gem));
    extraUpgradeCount = SatAdd(extraUpgradeCount, 1);
    i.*step.bonus = SatAdd(i.*step.bonus, 1);
    std::int32_t& counter = this->*step.counter;
    // The formula takes the counter as it was before this step. Using the raised value would make
    // each new price higher: 272 instead of 186 in the example above.
    const std::int32_t before = counter;
    counter = SatAdd(before, 1);
    price = NextBonusPrice(price, before, step.factor);
    // Comes after the bonus and price updates, so the pop-up shows the bonus just bought and the
    // cost of the one after it.
    WriteBonusTexts(*this, step, i.*step.bonus, SatAdd(i.*step.bonus, 1));
    QuestRewards();
  }
  Need(inv.get(), "inv").Write();
  Save();
}

// As with the packs, each handler passes its own address, here to find its row in kBonusSteps.
void ChestOpener::ExtraExpUpgradeClicked() { BuyBonusStep(&ChestOpener::ExtraExpUpgradeClicked); }
void ChestOpener::ExtraGoldUpgradeClicked() { BuyBonusStep(&ChestOpener::ExtraGoldUpgradeClicked); }
void ChestOpener::ExtraTrophyUpgradeClicked() { BuyBonusStep(&ChestOpener::ExtraTrophyUpgradeClicked); }
void ChestOpener::ExtraGemUpgradeClicked() { BuyBonusStep(&ChestOpener::ExtraGemUpgradeClicked); }
void ChestOpener::ExtraElixirUpgradeClicked() { BuyBonusStep(&ChestOpener::ExtraElixirUpgradeClicked); }

}  // namespace chestsim
