// PreferenceStore: the app's persistent key-value store.
//
// Keys are case-sensitive; values are 32-bit ints, floats or strings and keep their type.
// A read names its default, returned for an absent key or a key holding another type.
// Writes take effect at once for later reads; Commit makes everything written since the last
// commit durable as one unit (the scene host commits after each dispatch that wrote).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace chestsim {

using PreferenceValue = std::variant<std::int32_t, float, std::string>;

class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  [[nodiscard]] virtual std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const = 0;
  [[nodiscard]] virtual float GetFloat(std::string_view key, float fallback = 0.0f) const = 0;
  [[nodiscard]] virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
  [[nodiscard]] virtual bool HasKey(std::string_view key) const = 0;

  virtual void SetInt(std::string_view key, std::int32_t value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  // Deletes every key (as one unit at the next commit).
  virtual void DeleteAll() = 0;

  // Whether anything was written since the last commit.
  [[nodiscard]] virtual bool Dirty() const = 0;
  // Makes the writes since the last commit durable, all or nothing. A commit that fails throws
  // and takes those writes back: reads then give what the last commit left.
  virtual void Commit() = 0;

  // How many Set and DeleteAll calls the store has taken, or nothing for a store that does not
  // count them. A writer that notes the count right after its own writes knows, while the count
  // still reads the same, that the store holds what it wrote; without a count it cannot know.
  [[nodiscard]] virtual std::optional<std::uint64_t> WriteCount() const { return std::nullopt; }

  // Every key with its value, sorted by key (for the driver's `store` command and tests).
  [[nodiscard]] virtual std::vector<std::pair<std::string, PreferenceValue>> Entries() const = 0;
};

}  // namespace chestsim
