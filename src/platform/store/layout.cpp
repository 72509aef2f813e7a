// The checksums of the store's layout.
#include "platform/store/layout.h"

#include <bit>
#include <variant>

namespace chestsim::store {

// The checksum of one stored row: 64-bit FNV-1a over the key, the type and the value's bytes as
// stored (the integer, or the float's bit pattern, as 8 little-endian bytes; a string's bytes).
std::int64_t RowSum(std::string_view key, int type, std::int64_t number, std::string_view text) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  auto mix = [&h](unsigned char byte) {
    h ^= byte;
    h *= 0x100000001b3ull;
  };
  for (const char c : key) mix(static_cast<unsigned char>(c));
  mix(0);
  mix(static_cast<unsigned char>(type));
  if (type == kString) {
    for (const char c : text) mix(static_cast<unsigned char>(c));
  } else {
    const auto bits = static_cast<std::uint64_t>(number);
    for (int i = 0; i < 8; ++i) mix(static_cast<unsigned char>(bits >> (8 * i)));
  }
  return static_cast<std::int64_t>(h);
}

std::int64_t ValueSum(std::string_view key, const PreferenceValue& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) return RowSum(key, kInt, *i, {});
  if (const auto* f = std::get_if<float>(&value)) {
    return RowSum(key, kFloat, static_cast<std::int64_t>(std::bit_cast<std::uint32_t>(*f)), {});
  }
  return RowSum(key, kString, 0, std::get<std::string>(value));
}

}  // namespace chestsim::store
