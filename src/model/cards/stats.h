// Stats: the keys of a card's integer stats.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/cards/enum_names.h"

namespace chestsim {

// Values run without gaps from 0 for HP to 46 for GrunmossDamagePerSecond, in the same order as
// kStatsNames. A member inserted in the middle shifts all later values, so its name must go in at
// the same position or the later members pair with the wrong text.
enum class Stats : std::int32_t {
  HP,
  Damage,
  // A whole number: card kinds drop the fraction, as Quenmor does with 160 / 1.2, stored as 133.
  DPS,
  DashDamage,
  // Some kinds, such as Travolk, set this in place of Damage and base their DPS on it.
  AreaDamage,
  SpawnDamage,
  JumpDamage,
  // Quillox starts this at 9 and lists it as a counter that gains one per step, so it has no
  // column in the level table.
  JaskornLevel,
  FumletHitpoints,
  FumletDamage,
  FumletDamagePerSecond,
  ShieldHitpoints,
  LurvashLevel,
  DeathDamage,
  StonnikDamage,
  StonnikHitpoints,
  StonnikDamagePerSecond,
  StonnikDeathDamage,
  JubrelLevel,
  KeskarnDamage,
  ChargeDamage,
  ZunmarkHitpoints,
  ZunmarkDamage,
  ZunmarkDamagePerSecond,
  // This group of four and the next follow the order of Rarity, from Common to Legendary.
  AlvorrinCommonLevel,
  AlvorrinRareLevel,
  AlvorrinEpicLevel,
  AlvorrinLegendaryLevel,
  EmbrithCommonLevel,
  EmbrithRareLevel,
  EmbrithEpicLevel,
  EmbrithLegendaryLevel,
  XylothLevel,
  HealingPerSecond,
  SarpenthLevel,
  GwillowLevel,
  ZunmarkLevel,
  ReflectedDamage,
  WendrathSpawnDamage,
  WendrathTowerDamage,
  XylothHitpoints,
  XylothDamage,
  XylothDamagePerSecond,
  WendrathHitpoints,
  GrunmossHitpoints,
  GrunmossDamage,
  GrunmossDamagePerSecond,
};

// Has to match both the number of members and the size of kStatsNames. Too few names would still
// compile and leave empty text at the end of the array.
inline constexpr std::int32_t kStatsCount = 47;

// Member names, by value; the text that reaches the screen, resource paths and stored records.
inline constexpr std::array<std::string_view, 47> kStatsNames{
    "HP",
    "Damage",
    "DPS",
    "DashDamage",
    "AreaDamage",
    "SpawnDamage",
    "JumpDamage",
    "JaskornLevel",
    "FumletHitpoints",
    "FumletDamage",
    "FumletDamagePerSecond",
    "ShieldHitpoints",
    "LurvashLevel",
    "DeathDamage",
    "StonnikDamage",
    "StonnikHitpoints",
    "StonnikDamagePerSecond",
    "StonnikDeathDamage",
    "JubrelLevel",
    "KeskarnDamage",
    "ChargeDamage",
    "ZunmarkHitpoints",
    "ZunmarkDamage",
    "ZunmarkDamagePerSecond",
    "AlvorrinCommonLevel",
    "AlvorrinRareLevel",
    "AlvorrinEpicLevel",
    "AlvorrinLegendaryLevel",
    "EmbrithCommonLevel",
    "EmbrithRareLevel",
    "EmbrithEpicLevel",
    "EmbrithLegendaryLevel",
    "XylothLevel",
    "HealingPerSecond",
    "SarpenthLevel",
    "GwillowLevel",
    "ZunmarkLevel",
    "ReflectedDamage",
    "WendrathSpawnDamage",
    "WendrathTowerDamage",
    "XylothHitpoints",
    "XylothDamage",
    "XylothDamagePerSecond",
    "WendrathHitpoints",
    "GrunmossHitpoints",
    "GrunmossDamage",
    "GrunmossDamagePerSecond",
};

// The member's name; throws std::out_of_range for a value outside the enumeration.
inline std::string_view ToString(Stats value) { return EnumName(kStatsNames, value); }

// The member with exactly this name, if any.
inline std::optional<Stats> ParseStats(std::string_view text) { return EnumFromName<Stats>(kStatsNames, text); }

}  // namespace chestsim
