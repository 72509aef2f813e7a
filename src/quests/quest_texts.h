// QuestTexts: writes the 121 goal texts and their counters from the current targets and
// progress values. The main/loot mode switch and the goal evaluation both run it.
#pragma once

#include <cstdint>

namespace chestsim {

class ChestOpener;

// Writes, in order: each card goal's text and counter (card goal order), the text and counter
// of the account goals shop .. Pellory, then the trophy and Player Level texts and counters.
// `level` is the Player Level the caller computed on entry. Changes nothing but the 242 texts
// (and what the opener remembers of how it composed them).
void QuestTexts(ChestOpener& opener, std::int32_t level);

}  // namespace chestsim
