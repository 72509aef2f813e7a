// Fuzzes the load of the stored record list "cards".
//
// Whatever the stored string holds, construction must end with exactly one card per CardName
// member, every card within its rarity's levels, and the save of that collection must load
// back to the same save (the stored form is a fixed point after one load).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/cards/card.h"
#include "model/inventory/inventory.h"
#include "platform/memory_preference_store.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace chestsim;
  MemoryPreferenceStore store;
  store.SetString("cards", std::string(reinterpret_cast<const char*>(data), size));

  Inventory inv(store);
  Check(inv.cards.Size() == static_cast<std::size_t>(kCardNameCount));
  for (std::int32_t v = 0; v < kCardNameCount; ++v) {
    const auto& card = inv.cards.At(static_cast<CardName>(v));
    Check(card != nullptr);
    Check(card->upgrade >= 1 && card->upgrade <= MaxLevel(card->rarity));
    Check(card->has || (card->upgrade == 1 && card->dups == 0));
  }
  Check(inv.exp == 0);

  inv.Write();
  const std::string saved = store.GetString("cards");
  Inventory again(store);
  again.Write();
  Check(store.GetString("cards") == saved);
  return 0;
}
