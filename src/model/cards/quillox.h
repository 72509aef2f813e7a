// Quillox: a Legendary troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Quillox final : public Card {
 public:
  Quillox();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
