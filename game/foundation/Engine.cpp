#include "game/foundation/Engine.h"
