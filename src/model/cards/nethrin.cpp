#include "model/cards/card_kinds.h"

#include <array>
#include <cstdint>

namespace chestsim {
namespace {

constexpr std::array kKeys{Stats::HP};

// One row per level from level 2, columns as in kKeys.
constexpr std::int32_t kLevels[12][1] = {
    {330},  // level 2
    {363},  // level 3
    {399},  // level 4
    {438},  // level 5
    {480},  // level 6
    {528},  // level 7
    {579},  // level 8
    {636},  // level 9
    {699},  // level 10
    {768},  // level 11
    {843},  // level 12
    {927},  // level 13
};

// Raised by one on every step.
constexpr LevelCounter kCounters[] = {{Stats::LurvashLevel}};

}  // namespace

Nethrin::Nethrin() {
  name = "Nethrin";
  rarity = Rarity::Common;
  type = CardType::Troop;
  cost = 3;
  desc =
      "Eight gliding carriers that drift straight for enemy structures. Each one drops a little fighter when it lands.";
  codename = "Nethrin";
  characs.Set(Characs::Speed, "Medium(60)");
  characs.Set(Characs::DeployTime, "1 sec");
  characs.Set(Characs::Target, "Buildings");
  characs.Set(Characs::Count, "x8");
  characs.Set(Characs::Transport, "Air");
  stats.Set(Stats::HP, 300);
  stats.Set(Stats::LurvashLevel, 1);
  SetLevels(kKeys, kLevels);
  SetCounters(kCounters);
}

}  // namespace chestsim
