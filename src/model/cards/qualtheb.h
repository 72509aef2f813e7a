// Qualtheb: a Rare troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Qualtheb final : public Card {
 public:
  Qualtheb();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
