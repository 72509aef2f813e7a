// Xyloth: a Common troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Xyloth final : public Card {
 public:
  Xyloth();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
