// Loot: the cards of one chest opening, card kind to number of copies.
//
// Entries enumerate in the order of first draw and are never removed; the loot reveal walks
// them from the last entry to the first.
#pragma once

#include <cstdint>

#include "model/cards/card_name.h"
#include "model/cards/ordered_map.h"

namespace chestsim {

using Loot = OrderedMap<CardName, std::int32_t>;

}  // namespace chestsim
