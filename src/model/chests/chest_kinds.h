// The twelve chest kinds.
#pragma once

#include "model/chests/brennit_chest.h"
#include "model/chests/cravath_chest.h"
#include "model/chests/dorvin_chest.h"
#include "model/chests/hobrenn_chest.h"
#include "model/chests/narvolt_chest.h"
#include "model/chests/ostrav_chest.h"
#include "model/chests/pellory_chest.h"
#include "model/chests/sabrant_chest.h"
#include "model/chests/thrummen_chest.h"
#include "model/chests/ulmerid_chest.h"
#include "model/chests/wistrad_chest.h"
#include "model/chests/zofran_chest.h"
