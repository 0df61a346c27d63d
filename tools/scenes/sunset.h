#pragma once

#include "film.h"

/// The photograph hidden under the board: sunset over mountains, a forest and a river.
Image photographSunset();
