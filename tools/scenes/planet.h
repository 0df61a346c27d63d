#pragma once

#include "film.h"

/// The help window's background: sunrise over a planet, seen from space.
Image photographPlanet();
