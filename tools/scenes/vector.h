#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

constexpr double fullTurn = 2 * std::numbers::pi;

/// A point or a direction: x to the right, y up, z away from the camera.
struct Vector {
    double x = 0;
    double y = 0;
    double z = 0;

    constexpr Vector operator+(Vector v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vector operator-(Vector v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vector operator*(Vector v) const { return {x * v.x, y * v.y, z * v.z}; }
    constexpr Vector operator*(double k) const { return {x * k, y * k, z * k}; }
    constexpr Vector operator/(double k) const { return *this * (1 / k); }
    constexpr Vector operator-() const { return {-x, -y, -z}; }
    constexpr Vector& operator+=(Vector v) { return *this = *this + v; }
};

/// Red, green and blue in linear light.
using Colour = Vector;

constexpr Vector up{0, 1, 0};
constexpr Colour white{1, 1, 1};

constexpr double dot(Vector a, Vector b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr Vector cross(Vector a, Vector b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline double length(Vector v)
{
    return std::sqrt(dot(v, v));
}

inline Vector unit(Vector v)
{
    return v / length(v);
}

/// The level direction at an angle from the x axis.
inline Vector heading(double angle)
{
    return {std::cos(angle), 0, std::sin(angle)};
}

template <typename T>
constexpr T mix(T from, T to, double share)
{
    return from + (to - from) * share;
}

/// Eases from 0 at `from` to 1 at `to`, whichever of the two is the larger.
constexpr double ramp(double from, double to, double value)
{
    const double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

/// 1 at no offset, and about a third at an offset of `width`.
inline double bell(double offset, double width)
{
    return std::exp(-offset * offset / (width * width));
}

/// The share of each colour that passes through an optical depth.
inline Colour transmitted(Colour depth)
{
    return {std::exp(-depth.x), std::exp(-depth.y), std::exp(-depth.z)};
}
