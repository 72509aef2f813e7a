// The status bar refresh and the switch between main mode and loot mode.
#include <langinfo.h>
#include <locale.h>

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "controller/chest_opener.h"
#include "model/chests/ostrav_chest.h"
#include "model/inventory/inventory.h"
#include "platform/scene.h"

namespace chestsim {

std::string FormatDeckAverage(float quotient, std::string_view separator) {
  if (!std::isfinite(quotient)) return "0";
  const double value = static_cast<double>(quotient);
  if (std::fabs(value) >= 1e15) {
    // Beyond 2^50 every float is a whole number: no fraction to round.
    return fmt::format("{:.0f}{}00", value, separator);
  }
  const long long hundredths = std::llround(value * 100.0);  // half away from zero
  const long long whole = std::llabs(hundredths) / 100;
  const long long cents = std::llabs(hundredths) % 100;
  return fmt::format("{}{}{}{:02}", hundredths < 0 ? "-" : "", whole, separator, cents);
}

const std::string& UserDecimalSeparator() {
  // The process itself stays in the C locale (stored floats never depend on the user's
  // settings); only this text follows the number format the environment names.
  static const std::string separator = [] {
    std::string sep = ".";
    if (const locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr))) {
      const char* radix = nl_langinfo_l(RADIXCHAR, user);
      if (radix != nullptr && radix[0] != '\0') sep = radix;
      freelocale(user);
    }
    return sep;
  }();
  return separator;
}

void ChestOpener::ShowTopLeagueIfReached() {
  if (Need(inv.get(), "inv").trophy >= kTopLeagueTrophies) {
    status.TrophyLeagueTextExpBar->SetText(std::string(kTopLeagueLabel));
  }
}

void ChestOpener::CurrencyShow() {
  const Inventory& i = Need(inv.get(), "inv");
  std::int32_t rest = 0;
  const std::int32_t level = i.Lv(rest);

  // Both sums in slot order, in single precision.
  float costs = i.*kDeckSlotCounters[0].cost;
  float slots = i.*kDeckSlotCounters[0].count;
  for (std::size_t n = 1; n < kDeckSlotCounters.size(); ++n) {
    costs += i.*kDeckSlotCounters[n].cost;
    slots += i.*kDeckSlotCounters[n].count;
  }
  status.DeckElixir->SetText(FormatDeckAverage(costs / slots, UserDecimalSeparator()));

  ShowTopLeagueIfReached();
  status.BarXPLvl->SetText(std::to_string(level));
  status.BarXP->SetText(std::to_string(rest) + "/" + std::to_string(level * 100 + 100));
  status.BarGold->SetText(std::to_string(i.gold));
  status.BarGems->SetText(std::to_string(i.gem));
  status.ElixirText->SetText(std::to_string(i.elixir));
}

void ChestOpener::StartupButtonsInit(bool init) {
  const Inventory& i = Need(inv.get(), "inv");
  std::int32_t rest = 0;
  const std::int32_t level = i.Lv(rest);
  std::int32_t nextThreshold = 0;
  arena = i.Arena(nextThreshold);

  mainScreen.CardsButton->SetActive(init);
  mainScreen.ArenasButton->SetActive(init);
  CurrencyShow();

  if (i.trophy < kTopLeagueTrophies) {
    status.TrophyLeagueTextExpBar->SetText(std::to_string(i.trophy) + "/" + std::to_string(nextThreshold));
  } else {
    ShowTopLeagueIfReached();
  }
  status.TrophyLeagueTextTitle->SetText(Inventory::ArenaName(arena));
  SetPicture(*status.TrophyLeagueImageChange, fmt::format("Sprites/arenas/arena{}", arena));
  SetPicture(*mainScreen.UlmeridOstravImg, fmt::format("Sprites/icons/{}", Need(ostravChest.get(), "ostravChest").Name()));
  loot.StatsCanvas->SetActive(!init);
  QuestTexts(level);
}

}  // namespace chestsim
