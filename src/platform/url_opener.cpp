/*
 * Accepts a link by a case-sensitive match of its scheme prefix.
 */
#include "platform/url_opener.h"

namespace chestsim {

bool IsAllowedUrl(std::string_view url) noexcept {
  return url.starts_with("market:") || url.starts_with("https:");
}

}  // namespace chestsim
