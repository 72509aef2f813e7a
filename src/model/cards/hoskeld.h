// Hoskeld: an Epic spell card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Hoskeld final : public Card {
 public:
  Hoskeld();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
