// HeadlessUrlOpener: the UrlOpener of the headless backend.
//
// Implements: records every link it is asked to open, in order. Cannot: open anything; no
// browser or store app is started and no shell is involved. A backend that opens links may
// derive from it to keep the record the driver reads.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/url_opener.h"

namespace chestsim {

class HeadlessUrlOpener : public UrlOpener {
 public:
  void Open(std::string_view url) override { opened_.emplace_back(url); }
  // Every link requested so far.
  [[nodiscard]] const std::vector<std::string>& Opened() const noexcept { return opened_; }

 private:
  std::vector<std::string> opened_;
};

}  // namespace chestsim
