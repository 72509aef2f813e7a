// Zarnith: an Epic troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Zarnith final : public Card {
 public:
  Zarnith();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
