// Inventory: the player's whole persistent state.
//
// The collection (one card per CardName member), experience, currencies, the per-chest bonuses,
// a goal target and a copy counter per card kind, the battle-deck slot fields and the
// rate-the-app flag. Construction loads everything from a PreferenceStore; Write stores it all
// back into the same store. Other code reads and changes the public fields and the cards
// directly and calls Write before its handler returns. An owner that writes often may defer
// the writes: Write then only records the values, and WritePending stores the last recorded
// ones (the record string is formatted again only where a card changed). An owner that knows
// nothing else writes to the store stores with WritePendingChanges only the fields that changed.
//
// Stored form: the string "cards" holds one record "Name!owned!level!spares;" per collection
// entry in the collection's order; every other stored field lives under its own name. Card
// stats are never stored: the load rebuilds them by replaying the card's level steps.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/cards/card.h"
#include "model/cards/card_array.h"
#include "model/cards/card_name.h"
#include "model/cards/ordered_map.h"

namespace chestsim {

class PreferenceStore;

class Inventory {
 public:
  // Loads the inventory from `store`, which must outlive it; Write saves into the same store.
  explicit Inventory(PreferenceStore& store);

  Inventory(Inventory&&) noexcept = default;
  Inventory& operator=(Inventory&&) noexcept = default;
  Inventory(const Inventory&) = delete;
  Inventory& operator=(const Inventory&) = delete;
  ~Inventory() = default;

  // Copies received per card kind (the progress of its card goal), stored under "W".
  CardArray<std::int32_t> copies;
  // Goal target per card kind, stored under "WGoal": copies to collect for the next payment of
  // its card goal, 5 when nothing is stored. Karnveld (a name without a card kind) has neither;
  // its two entries are never stored nor used and stay 0.
  CardArray<std::int32_t> goals;

  // Stored and restored; read by nothing else.
  float AvgElixir = 0.0f;
  // Cost of the card in battle-deck slot 1 to 8; 0 while the slot is empty.
  float DeckElixir1 = 0.0f;
  float DeckElixir2 = 0.0f;
  float DeckElixir3 = 0.0f;
  float DeckElixir4 = 0.0f;
  float DeckElixir5 = 0.0f;
  float DeckElixir6 = 0.0f;
  float DeckElixir7 = 0.0f;
  float DeckElixir8 = 0.0f;
  // 1 while battle-deck slot 1 to 8 holds a card, 0 while it is empty.
  float Deckd1 = 0.0f;
  float Deckd2 = 0.0f;
  float Deckd3 = 0.0f;
  float Deckd4 = 0.0f;
  float Deckd5 = 0.0f;
  float Deckd6 = 0.0f;
  float Deckd7 = 0.0f;
  float Deckd8 = 0.0f;
  // 1 once the rate-the-app button has paid its one-off reward.
  std::int32_t ReviewClickedOnce = 0;
  std::int32_t exp = 0;
  std::int32_t gold = 0;
  std::int32_t gem = 0;
  std::int32_t trophy = 0;
  std::int32_t elixir = 0;
  // Stored and restored; read by nothing else.
  std::int32_t goldMultiply = 0;
  std::int32_t expMultiply = 0;
  // Added for every chest opened through a chest-kind button.
  std::int32_t elixirExtra = 0;
  std::int32_t goldExtra = 0;
  std::int32_t gemExtra = 0;
  std::int32_t expExtra = 0;
  std::int32_t trophyExtra = 0;
  // The collection: exactly one card per CardName member, in stored order, then the members
  // that had no record in ascending value order. The entry under Karnveld holds a Zephrik.
  OrderedMap<CardName, std::unique_ptr<Card>> cards;

  // Stores the collection and the 236 other stored fields as they are now. Issues no commit of
  // the store. While writes are deferred it records the values instead, for WritePending.
  void Write();
  // From now on Write only records; the owner calls WritePending before the store is read
  // or committed.
  void DeferWrites() noexcept { defer_ = true; }
  // Stores every field the last deferred Write recorded: ForgetStored, then WritePendingChanges.
  // With no Write pending it stores nothing, and the next pending write still stores every field.
  void WritePending();
  // Stores what the last deferred Write recorded, leaving out every field that still holds what
  // this inventory last stored; does nothing when no Write is pending. Only for an owner that
  // knows nothing else has written to the store since then; an owner that cannot tell calls
  // ForgetStored first (or WritePending).
  void WritePendingChanges();
  // The next store writes every field: the store may no longer hold what this inventory stored.
  void ForgetStored() noexcept { storeHolds_ = false; }

  // The Player Level; `mod` receives the experience gained within that level.
  std::int32_t Lv(std::int32_t& mod) const noexcept;
  // The arena index, 0 to 23; `trophys` receives the trophy threshold of the next arena.
  std::int32_t Arena(std::int32_t& trophys) const noexcept;
  // The name of an arena; every index outside 0 to 22 gives the name of the top arena.
  static std::string ArenaName(std::int32_t arena);

 private:
  // Trophy threshold of arena 0 to 22 (the count that leads on to the next arena).
  static std::int32_t trophies(std::int32_t arena) noexcept;

  // One entry of the collection as the record list stores it.
  struct CardRecord {
    CardName name;
    bool has;
    std::int32_t upgrade;
    std::int32_t dups;
    friend bool operator==(const CardRecord&, const CardRecord&) = default;
  };
  // Every stored field as Write found it; the scalars in the order of their read table.
  struct StoredFields {
    std::vector<CardRecord> cards;
    CardArray<std::int32_t> copies;
    CardArray<std::int32_t> goals;
    std::array<float, 17> floats{};
    std::array<std::int32_t, 13> ints{};
  };

  void LoadCards(std::string_view records);
  void Capture(StoredFields& into) const;
  // Stores pending_ (every field, or with `onlyChanged` those that differ from stored_ while the
  // store holds that), then keeps it as stored_.
  void StorePending(bool onlyChanged);
  // Brings records_ to the record list "Name!owned!level!spares;..." of `entries`, formatting
  // again only the records of entries that differ from recordsOf_; false when none did.
  bool FormatRecords(const std::vector<CardRecord>& entries);

  PreferenceStore* store_;
  bool defer_ = false;
  bool writePending_ = false;
  StoredFields pending_;
  // What the last store handed to the store, and whether the store still holds all of it.
  StoredFields stored_;
  bool storeHolds_ = false;
  // The record list last stored, the entries it was formatted from, and where each entry's
  // record ends in it.
  std::string records_;
  std::vector<CardRecord> recordsOf_;
  std::vector<std::size_t> recordEnds_;
};

// The two stored counters of battle-deck slot N, at index N - 1: its occupancy (DeckdN) and the
// sum of the deck costs put into it (DeckElixirN).
struct DeckSlotCounters {
  float Inventory::*count;
  float Inventory::*cost;
};
inline constexpr std::array<DeckSlotCounters, 8> kDeckSlotCounters{{
    {&Inventory::Deckd1, &Inventory::DeckElixir1},
    {&Inventory::Deckd2, &Inventory::DeckElixir2},
    {&Inventory::Deckd3, &Inventory::DeckElixir3},
    {&Inventory::Deckd4, &Inventory::DeckElixir4},
    {&Inventory::Deckd5, &Inventory::DeckElixir5},
    {&Inventory::Deckd6, &Inventory::DeckElixir6},
    {&Inventory::Deckd7, &Inventory::DeckElixir7},
    {&Inventory::Deckd8, &Inventory::DeckElixir8},
}};

}  // namespace chestsim
