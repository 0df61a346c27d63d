/*
 * Makes repeatable randomness out of whole numbers. Up to three integers are folded into one key
 * and scrambled, which either starts a sequence of random numbers or picks the gradient at a
 * corner of the noise lattice. The other noises add up octaves of that basic one. Nothing here
 * changes shared state, so equal arguments give equal results on any thread.
 */
#include "noise.h"

#include <array>

namespace {

// Every step can be undone, as the multipliers are odd, so different inputs never give the same
// output.
constexpr std::uint64_t scramble(std::uint64_t bits)
{
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

constexpr std::uint64_t key(int x, int y, int z)
{
    return x * 0x9E3779B97F4A7C15 + y * 0xC2B2AE3D27D4EB4F + z * 0xD6E8FEB86659FD93;
}

constexpr auto gradients = [] {
    std::array<Vector, 256> table;
    std::uint64_t count = 0;
    // Steps of 1/800 from -1.25 to 1.25.
    const auto next = [&count] { return static_cast<double>(scramble(++count) % 2001) / 800 - 1.25; };
    for (Vector& gradient : table)
        gradient = {next(), next(), next()};
    return table;
}();

int cellOf(double value)
{
    // The cast rounds towards zero, so negative fractions need one less: -0.3 becomes 0, then -1,
    // while -2.0 stays -2.
    const int whole = static_cast<int>(value);
    return whole - static_cast<int>(value < whole);
}

/// Turns and shifts as well as doubles, so that the lattices of two octaves never line up.
Vector nextOctave(Vector p)
{
    return {1.6 * p.y + 1.2 * p.z + 5.3, -1.6 * p.x + 0.72 * p.y - 0.96 * p.z + 1.7,
            -1.2 * p.x - 0.96 * p.y + 1.28 * p.z + 9.1};
}

} // namespace

Random::Random(int first, int second, int third) : state_(scramble(key(first, second, third))) {}

double Random::between(double low, double high)
{
    state_ += key(1, 0, 0);
    // The 53 bits that are left fit a double exactly, and the share runs from 0 to just below 1.
    return mix(low, high, static_cast<double>(scramble(state_) >> 11) * 0x1p-53);
}

Vector Random::direction()
{
    // Slices of a sphere with equal height have equal area, so an even height spreads the
    // directions evenly.
    const double height = between(-1, 1);
    return heading(between(0, fullTurn)) * std::sqrt(1 - height * height) + up * height;
}

double noise(Vector point)
{
    const int x = cellOf(point.x);
    const int y = cellOf(point.y);
    const int z = cellOf(point.z);
    const Vector inside{point.x - x, point.y - y, point.z - z};
    // Flat at both ends, so no crease shows where two cells meet; 0.25 becomes 0.156.
    const Vector eased = inside * inside * (Vector{3, 3, 3} - inside * 2);
    const auto corner = [&](int i, int j, int k) {
        const std::uint64_t bits = key(x + i, y + j, z + k);
        // The top eight bits choose one of the 256 gradients, so the table's size and this shift
        // belong together.
        const Vector gradient = gradients[((bits ^ (bits >> 29)) * key(1, 0, 0)) >> 56];
        return dot(gradient, {inside.x - i, inside.y - j, inside.z - k});
    };
    const auto edge = [&](int j, int k) { return mix(corner(0, j, k), corner(1, j, k), eased.x); };
    return mix(mix(edge(0, 0), edge(1, 0), eased.y), mix(edge(0, 1), edge(1, 1), eased.y), eased.z);
}

double fractal(Vector point, int octaves, double roughness)
{
    double sum = 0;
    double strength = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += strength * noise(point);
        strength *= roughness;
        point = nextOctave(point);
    }
    return sum;
}

double ridged(Vector point, int octaves, double roughness)
{
    double sum = 0;
    // Starting here keeps the sum of the strengths below 1, however many octaves there are.
    double strength = 1 - roughness;
    for (int octave = 0; octave < octaves; ++octave) {
        const double crest = 1 - std::abs(noise(point));
        sum += strength * crest * crest;
        strength *= roughness;
        point = nextOctave(point);
    }
    return sum;
}

Vector warp(Vector point, int octaves)
{
    // The shifts make the three parts differ; without them every point would move along one
    // diagonal.
    return {fractal(point + Vector{31.4, 0, 0}, octaves), fractal(point + Vector{0, 47.2, 0}, octaves),
            fractal(point + Vector{0, 0, 73.9}, octaves)};
}
