// Characs: the keys of a card's text characteristics.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/cards/enum_names.h"

namespace chestsim {

enum class Characs : std::int32_t {
  HitSpeed,
  DeployTime,
  Range,
  Target,
  Count,
  Speed,
  Transport,
  DashRange,
  JumpRange,
  SpawnSpeed,
  StunDuration,
  FumletHitSpeed,
  FumletSpeed,
  FumletTarget,
  FumletCount,
  FumletTransport,
  StonnikHitSpeed,
  StonnikSpeed,
  StonnikRange,
  StonnikTarget,
  StonnikCount,
  StonnikTransport,
  JubrelEffect,
  ZunmarkHitSpeed,
  ZunmarkSpeed,
  ZunmarkRange,
  ZunmarkTarget,
  ZunmarkCount,
  ZunmarkTransport,
  OrvenneDuration,
  Radius,
  Width,
  Duration,
  EmbrithHitpoints,
  EmbrithShieldHitpoints,
  Boost,
  ProductionSpeed,
  Lifetime,
};

inline constexpr std::int32_t kCharacsCount = 38;

// Member names, by value; the text that reaches the screen, resource paths and stored records.
inline constexpr std::array<std::string_view, 38> kCharacsNames{
    "HitSpeed",
    "DeployTime",
    "Range",
    "Target",
    "Count",
    "Speed",
    "Transport",
    "DashRange",
    "JumpRange",
    "SpawnSpeed",
    "StunDuration",
    "FumletHitSpeed",
    "FumletSpeed",
    "FumletTarget",
    "FumletCount",
    "FumletTransport",
    "StonnikHitSpeed",
    "StonnikSpeed",
    "StonnikRange",
    "StonnikTarget",
    "StonnikCount",
    "StonnikTransport",
    "JubrelEffect",
    "ZunmarkHitSpeed",
    "ZunmarkSpeed",
    "ZunmarkRange",
    "ZunmarkTarget",
    "ZunmarkCount",
    "ZunmarkTransport",
    "OrvenneDuration",
    "Radius",
    "Width",
    "Duration",
    "EmbrithHitpoints",
    "EmbrithShieldHitpoints",
    "Boost",
    "ProductionSpeed",
    "Lifetime",
};

// The member's name; throws std::out_of_range for a value outside the enumeration.
inline std::string_view ToString(Characs value) { return EnumName(kCharacsNames, value); }

// The member with exactly this name, if any.
inline std::optional<Characs> ParseCharacs(std::string_view text) { return EnumFromName<Characs>(kCharacsNames, text); }

}  // namespace chestsim
