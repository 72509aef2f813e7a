#include "model/cards/prazzle.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace chestsim {
namespace {

constexpr std::array<Stats, 3> kKeys{Stats::HP, Stats::Damage, Stats::DPS};

// Values of levels 2 to 5, one row per level, columns in the order of kKeys.
constexpr std::int32_t kLevels[4][3] = {
    {1077, 33, 82},
    {1294, 36, 90},
    {1423, 39, 97},
    {1562, 43, 107},
};

// The top of the damage range shown after the stored value, for levels 1 to 4 and then for
// any other level.
constexpr std::array<std::string_view, 5> kDamageTop{"-350", "-385", "-423", "-465", "-511"};
constexpr std::array<std::string_view, 5> kDpsTop{"-875", "-962", "-1057", "-1162", "-1277"};

}  // namespace

Prazzle::Prazzle() {
  name = "Prazzle";
  rarity = Rarity::Legendary;
  type = CardType::Troop;
  cost = 4;
  desc = "A flying caster whose beam burns hotter the longer it stays on one target.";
  codename = "Prazzle";
  characs.Set(Characs::HitSpeed, "0.4 sec");
  characs.Set(Characs::Speed, "Medium(60)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Range, "4");
  characs.Set(Characs::Target, "Air & Ground");
  characs.Set(Characs::Count, "x1");
  characs.Set(Characs::Transport, "Air");
  stats.Set(Stats::HP, 1070);
  stats.Set(Stats::Damage, 30);
  stats.Set(Stats::DPS, 75);
  SetLevels(kKeys, kLevels);
}

std::string Prazzle::Stat(Stats stat) const {
  std::string text = Card::Stat(stat);
  if (stat != Stats::Damage && stat != Stats::DPS) return text;
  const std::size_t row =
      (upgrade >= 1 && upgrade <= 4) ? static_cast<std::size_t>(upgrade - 1) : kDamageTop.size() - 1;
  text += stat == Stats::Damage ? kDamageTop[row] : kDpsTop[row];
  return text;
}

}  // namespace chestsim
