// UrlOpener: opens an external link (the app's page in the app store).
#pragma once

#include <string_view>

namespace chestsim {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual void Open(std::string_view url) = 0;
};

// Only these schemes are ever opened: "market:" and "https:".
bool IsAllowedUrl(std::string_view url) noexcept;

}  // namespace chestsim
