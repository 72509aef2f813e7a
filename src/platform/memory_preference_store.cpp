/*
 * Keeps the values in one sorted map, read through a shared typed lookup and written by setters
 * that replace the whole entry, type included. The setters and DeleteAll mark the store dirty and
 * move the write count; Commit clears the mark and leaves the count alone.
 */
#include "platform/memory_preference_store.h"

namespace chestsim {

template <class T>
T MemoryPreferenceStore::Get(std::string_view key, T fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  // get_if gives null when the key holds another type; nothing is converted, so a key set as int 5
  // reads through GetFloat as the fallback.
  if (const T* v = std::get_if<T>(&it->second)) return *v;
  return fallback;
}

std::int32_t MemoryPreferenceStore::GetInt(std::string_view key, std::int32_t fallback) const {
  return Get<std::int32_t>(key, fallback);
}
float MemoryPreferenceStore::GetFloat(std::string_view key, float fallback) const { return Get<float>(key, fallback); }
std::string MemoryPreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  return Get<std::string>(key, std::string(fallback));
}
bool MemoryPreferenceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void MemoryPreferenceStore::SetInt(std::string_view key, std::int32_t value) {
  values_.insert_or_assign(std::string(key), value);
  dirty_ = true;
  ++writes_;
}
void MemoryPreferenceStore::SetFloat(std::string_view key, float value) {
  values_.insert_or_assign(std::string(key), value);
  dirty_ = true;
  ++writes_;
}
void MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
  dirty_ = true;
  ++writes_;
}
void MemoryPreferenceStore::DeleteAll() {
  values_.clear();
  dirty_ = true;
  ++writes_;
}
void MemoryPreferenceStore::Commit() {
  // A commit with nothing written is not counted: SetInt, Commit, Commit leaves commits_ at 1.
  if (dirty_) ++commits_;
  dirty_ = false;
}
std::vector<std::pair<std::string, PreferenceValue>> MemoryPreferenceStore::Entries() const {
  return {values_.begin(), values_.end()};
}

}  // namespace chestsim
