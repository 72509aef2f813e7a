// OrderedMap: a small map that lists its entries in the order their keys were first added.
//
// Writing a present key replaces its value in place; nothing is ever removed; reading an
// absent key throws MissingKey and never inserts a default. Card characteristics, card
// stats and a chest's loot use it, so their display order is their insertion order.
#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace chestsim {

// A read of a key that the map does not hold.
class MissingKey : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

template <class K, class V>
class OrderedMap {
 public:
  using Entry = std::pair<K, V>;
  using const_iterator = typename std::vector<Entry>::const_iterator;

  // Adds the key at the end, or replaces its value where it already stands.
  void Set(const K& key, V value) {
    if (auto* slot = Find(key)) {
      *slot = std::move(value);
    } else {
      entries_.emplace_back(key, std::move(value));
    }
  }

  // The value of a present key; throws MissingKey for an absent one.
  [[nodiscard]] const V& At(const K& key) const {
    if (const auto* slot = Find(key)) return *slot;
    throw MissingKey("key not in map");
  }
  [[nodiscard]] V& At(const K& key) {
    if (auto* slot = Find(key)) return *slot;
    throw MissingKey("key not in map");
  }

  [[nodiscard]] bool Contains(const K& key) const { return Find(key) != nullptr; }
  [[nodiscard]] std::size_t Size() const noexcept { return entries_.size(); }
  [[nodiscard]] bool Empty() const noexcept { return entries_.empty(); }

  // The entry at a position in insertion order; throws std::out_of_range past the end.
  [[nodiscard]] const Entry& EntryAt(std::size_t index) const { return entries_.at(index); }

  [[nodiscard]] const_iterator begin() const noexcept { return entries_.begin(); }
  [[nodiscard]] const_iterator end() const noexcept { return entries_.end(); }

  friend bool operator==(const OrderedMap&, const OrderedMap&) = default;

 private:
  [[nodiscard]] const V* Find(const K& key) const {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
    return it == entries_.end() ? nullptr : &it->second;
  }
  [[nodiscard]] V* Find(const K& key) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
    return it == entries_.end() ? nullptr : &it->second;
  }

  std::vector<Entry> entries_;
};

}  // namespace chestsim
