// Yskeld: a Common troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Yskeld final : public Card {
 public:
  Yskeld();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
