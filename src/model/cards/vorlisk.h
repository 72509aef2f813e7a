// Vorlisk: a Rare troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Vorlisk final : public Card {
 public:
  Vorlisk();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
