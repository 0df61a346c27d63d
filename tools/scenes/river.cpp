/*
 * Lays out the river as a chain of overlapping round pools and gives its water a rippled surface.
 * Bends are marked in the picture, cast onto the ground and joined by smooth curves when a river
 * is built. The distance from the bed is then a search through those pools, roughened by noise,
 * while the ripples depend on the point alone.
 */
#include "river.h"

#include "view.h"

#include <array>
#include <span>

namespace {

// The place is in pixels, but the half width is a length on the ground.
struct Bend {
    Pixel place;
    double halfWidth;
};

// It comes from the foot of the mountains, too thin and hazy there for a beginning to show.
constexpr std::array mainStream{Bend{{700, 408}, 10},  Bend{{640, 413}, 30}, Bend{{500, 420}, 70},
                                Bend{{690, 429}, 85},  Bend{{600, 441}, 80}, Bend{{400, 450}, 75},
                                Bend{{470, 468}, 62},  Bend{{660, 480}, 56}, Bend{{620, 510}, 54},
                                Bend{{400, 530}, 52},  Bend{{370, 580}, 52}, Bend{{540, 602}, 52},
                                Bend{{690, 612}, 46},  Bend{{750, 680}, 42}, Bend{{930, 750}, 40},
                                Bend{{1300, 830}, 40}, Bend{{1700, 900}, 40}};

constexpr std::array backwater{Bend{{-150, 480}, 5}, Bend{{10, 488}, 30},  Bend{{100, 500}, 85},
                               Bend{{215, 506}, 70}, Bend{{150, 530}, 25}, Bend{{250, 552}, 10},
                               Bend{{370, 562}, 10}, Bend{{400, 562}, 10}};

/// A cubic B-spline between the second and third of four values.
template <typename T>
T spline(T a, T b, T c, T d, double t)
{
    // The four weights add up to 6. At t = 0 they are 1, 4, 1 and 0, so the curve passes near a
    // bend and not through it: half widths of 10, 30 and 70 give 33.3.
    const double s = 1 - t;
    const T outer = a * (s * s * s) + d * (t * t * t);
    const T inner = b * (4 - 3 * t * t * (1 + s)) + c * (4 - 3 * s * s * (1 + t));
    return (outer + inner) / 6;
}

} // namespace

River::River()
{
    // Four bends in a row make one span, so the 17 of the main stream give 14 spans and 504 pools.
    // A course's first and last bends only steer the curve.
    const int poolsPerBend = 36;
    for (const auto course : {std::span<const Bend>(mainStream), std::span<const Bend>(backwater)})
        for (std::size_t first = 0; first + 4 <= course.size(); ++first)
            for (int pool = 0; pool < poolsPerBend; ++pool) {
                // It stops short of 1, because the next span begins at that very point.
                const double t = 1.0 * pool / poolsPerBend;
                const auto centre = [&](int bend) { return groundUnder(course[first + bend].place); };
                const auto radius = [&](int bend) { return course[first + bend].halfWidth; };
                pools_.push_back({spline(centre(0), centre(1), centre(2), centre(3), t),
                                  spline(radius(0), radius(1), radius(2), radius(3), t)});
            }
}

double River::distanceFromBed(Vector point) const
{
    // Also the limit of the search: beyond it the result is 1000 plus the raggedness. Inside a
    // pool the distance is negative.
    double nearest = 1000;
    for (const Pool& pool : pools_)
        if (std::abs(point.z - pool.centre.z) < nearest + pool.radius)
            nearest = std::min(nearest, length(point - pool.centre) - pool.radius);
    const double raggedness = 16 * fractal(point / 70, 5, 0.55);
    return nearest + raggedness;
}

Vector ripples(Vector point)
{
    // Noise that changes three times as fast in z as in x lays calm and rough water in long
    // streaks across the view.
    const double riffle = ramp(-0.35, 0.35, fractal(point * Vector{0.009, 0, 0.028}, 4, 0.65));
    const Vector waves = warp(point * Vector{0.3, 0, 0.6}, 3) * mix(0.016, 0.12, riffle);
    // At a grazing angle the sides of the ripples that face the camera hide the others.
    const double facing = 0.02 * riffle + mix(0.012, 0.062, riffle) * ramp(500, 1700, point.z);
    return unit({waves.x, 1, waves.z - facing});
}
