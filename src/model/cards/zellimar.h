// Zellimar: an Epic troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Zellimar final : public Card {
 public:
  Zellimar();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
