// Quillox: a Legendary troop card kind.
// Each step also raises the level of the unit it calls.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Quillox final : public Card {
 public:
  Quillox();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
