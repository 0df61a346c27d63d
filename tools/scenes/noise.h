#pragma once

#include "vector.h"

#include <cstdint>

/// Random numbers that, unlike the standard distributions, are the same with every library.
class Random {
public:
    explicit Random(int first, int second = 0, int third = 0);

    double between(double low, double high);
    double share() { return between(0, 1); }
    bool chance(double probability) { return share() < probability; }
    Vector direction();

private:
    std::uint64_t state_;
};

/// Smooth noise within about ±1, with features one unit across.
double noise(Vector point);

/// Octaves of noise, each twice as fine as the one before and `roughness` times as strong.
double fractal(Vector point, int octaves, double roughness = 0.5);

/// Sharp crests between round hollows, from 0 to about 1.
double ridged(Vector point, int octaves, double roughness = 0.5);

/// A smooth displacement that bends straight features into natural ones.
Vector warp(Vector point, int octaves);
