// Fennoch: a Rare spell card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Fennoch final : public Card {
 public:
  Fennoch();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
