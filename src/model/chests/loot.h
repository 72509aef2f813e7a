// Loot: the cards of one chest opening, card kind to number of copies.
//
// Entries enumerate in the order of first draw and are never removed; the loot reveal walks
// them from the last entry to the first. An arena-23 opening adds a thousand copies or more, so
// beside the entries a table keyed by CardName holds each kind's position: adding a copy is a
// lookup, not a search.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/cards/card_name.h"
#include "model/cards/ordered_map.h"

namespace chestsim {

class Loot {
 public:
  using Entry = std::pair<CardName, std::int32_t>;
  using const_iterator = std::vector<Entry>::const_iterator;

  Loot() { position_.fill(kAbsent); }

  // Adds the kind at the end, or replaces its count where it already stands.
  void Set(CardName key, std::int32_t value) {
    if (std::int32_t* slot = Find(key)) {
      *slot = value;
      return;
    }
    if (const std::size_t i = Index(key); i < position_.size()) position_[i] = static_cast<std::int16_t>(entries_.size());
    entries_.emplace_back(key, value);
  }

  // The count of a present kind; throws MissingKey for an absent one.
  [[nodiscard]] std::int32_t At(CardName key) const {
    if (const std::int32_t* slot = Find(key)) return *slot;
    throw MissingKey("key not in map");
  }
  [[nodiscard]] std::int32_t& At(CardName key) {
    if (std::int32_t* slot = Find(key)) return *slot;
    throw MissingKey("key not in map");
  }

  [[nodiscard]] bool Contains(CardName key) const { return Find(key) != nullptr; }
  // The count of a present kind, or null: one lookup where Contains-then-At would take two.
  [[nodiscard]] std::int32_t* Find(CardName key) {
    return const_cast<std::int32_t*>(std::as_const(*this).Find(key));
  }
  [[nodiscard]] std::size_t Size() const noexcept { return entries_.size(); }
  [[nodiscard]] bool Empty() const noexcept { return entries_.empty(); }

  // The entry at a position in insertion order; throws std::out_of_range past the end.
  [[nodiscard]] const Entry& EntryAt(std::size_t index) const { return entries_.at(index); }

  [[nodiscard]] const_iterator begin() const noexcept { return entries_.begin(); }
  [[nodiscard]] const_iterator end() const noexcept { return entries_.end(); }

  friend bool operator==(const Loot& a, const Loot& b) { return a.entries_ == b.entries_; }

 private:
  static constexpr std::int16_t kAbsent = -1;

  static std::size_t Index(CardName key) noexcept { return static_cast<std::size_t>(static_cast<std::uint32_t>(key)); }

  [[nodiscard]] const std::int32_t* Find(CardName key) const {
    const std::size_t i = Index(key);
    if (i < position_.size()) {
      const std::int16_t at = position_[i];
      return at == kAbsent ? nullptr : &entries_[static_cast<std::size_t>(at)].second;
    }
    // A value outside the enumeration has no slot in the table.
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
    return it == entries_.end() ? nullptr : &it->second;
  }

  std::vector<Entry> entries_;
  std::array<std::int16_t, static_cast<std::size_t>(kCardNameCount)> position_{};
};

}  // namespace chestsim
