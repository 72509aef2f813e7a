// Mordrun: a Rare troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Mordrun final : public Card {
 public:
  Mordrun();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
