// SdlUrlOpener: opens links with the desktop's handler, for the allowed schemes only.
#pragma once

#include <string>
#include <string_view>

#include "platform/url_opener.h"

namespace chestsim {

class SdlUrlOpener final : public UrlOpener {
 public:
  // Refused links (another scheme) are ignored; so is a desktop that cannot open the link.
  void Open(std::string_view url) override;
};

}  // namespace chestsim
