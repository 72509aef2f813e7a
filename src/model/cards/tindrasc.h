// Tindrasc: a Rare troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Tindrasc final : public Card {
 public:
  Tindrasc();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
