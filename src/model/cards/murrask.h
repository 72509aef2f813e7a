// Murrask: a Common spell card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Murrask final : public Card {
 public:
  Murrask();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
