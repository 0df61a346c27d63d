/*
 * Finds the nearest surface along a ray without testing all shapes. Building reorders the shapes
 * so that every node covers one unbroken run of them, and stores the nodes in a single vector,
 * parents before children. `trace` then carries one Hit through the whole walk, and its shrinking
 * distance rules out boxes that begin farther away. This works only if a shape's `trace` changes
 * the hit just for a nearer surface.
 */
#pragma once

#include "vector.h"

#include <array>
#include <span>
#include <vector>

// A hit at this distance counts as none.
constexpr double farAway = 1e6;

struct Ray {
    Vector origin;
    Vector direction;

    Vector at(double distance) const { return origin + direction * distance; }
};

struct Material {
    Colour colour;
    double translucency = 0;
};

/// The nearest surface that a ray has met so far.
struct Hit {
    double distance = farAway;
    Vector normal{};
    Material material{};

    bool found() const { return distance < farAway; }
};

struct Box {
    // An empty box is inside out, so the first point included sets both corners.
    Vector low{farAway, farAway, farAway};
    Vector high = -low;

    void include(Vector p)
    {
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }

    bool isCrossed(Vector origin, Vector inverseDirection, double limit) const
    {
        // `a` and `b` hold the distances to the two planes of each axis. If the ray is between
        // them for x from 2 to 5, y from 3 to 8 and z from 1 to 9, it is inside the box from 3 to
        // 5. With a limit of 2.5 the box is too far away. Taking at least 0 for the entry admits a
        // ray that starts inside, and a box behind the ray fails because its exit is negative.
        const Vector a = (low - origin) * inverseDirection;
        const Vector b = (high - origin) * inverseDirection;
        const double entry = std::max(std::max(std::min(a.x, b.x), std::min(a.y, b.y)), std::min(a.z, b.z));
        const double exit = std::min(std::min(std::max(a.x, b.x), std::max(a.y, b.y)), std::max(a.z, b.z));
        return std::max(entry, 0.0) <= std::min(exit, limit);
    }
};

/// Shapes sorted into nested boxes, so that a ray tests only the few along its way.
/// A shape offers `centre()`, `extend(Box&)` and `trace(Ray, Hit&)`.
template <typename Shape>
class BoxTree {
public:
    explicit BoxTree(std::vector<Shape> shapes) : shapes_(std::move(shapes)) { divide(0, shapes_.size()); }

    const Box& bounds() const { return nodes_.front().box; }

    void trace(const Ray& ray, Hit& hit) const
    {
        // The divisions are done once here, not at every box.
        visit(0, ray, {1 / ray.direction.x, 1 / ray.direction.y, 1 / ray.direction.z}, hit);
    }

private:
    using Axis = double Vector::*;

    /// A branch has an axis. Its lower half is the next node, and its upper half is node `upper`.
    struct Node {
        Box box;
        Axis axis;
        std::size_t upper;
        // A view into `shapes_`, which must therefore not be reallocated once the tree is built.
        std::span<Shape> shapes;
    };

    static Axis widestAxis(std::span<Shape> shapes)
    {
        // Centres decide, not outlines, because the halves are divided by centre.
        Box centres;
        for (const Shape& shape : shapes)
            centres.include(shape.centre());
        const Vector size = centres.high - centres.low;
        return std::max({&Vector::x, &Vector::y, &Vector::z},
                        [&](Axis a, Axis b) { return size.*a < size.*b; });
    }

    void divide(std::size_t first, std::size_t count)
    {
        const std::span<Shape> shapes(&shapes_[first], count);
        const std::size_t index = nodes_.size();
        Box box;
        for (const Shape& shape : shapes)
            shape.extend(box);
        const Axis axis = count > 3 ? widestAxis(shapes) : nullptr;
        // The node is stored before its halves are built, which puts the lower half at `index` +
        // 1.
        nodes_.push_back({box, axis, 0, shapes});
        if (!axis)
            return;
        const std::size_t half = count / 2;
        const auto isLower = [axis](const Shape& a, const Shape& b) {
            return a.centre().*axis < b.centre().*axis;
        };
        // The halves need no order within themselves. Cutting by count, 7 shapes into 3 and 4,
        // keeps the tree shallow even if many centres coincide.
        std::nth_element(shapes.begin(), shapes.begin() + half, shapes.end(), isLower);
        divide(first, half);
        // The index is used anew because the recursion may have moved the nodes in memory. The
        // lower half is complete now, so the next free place is where the upper half begins.
        nodes_[index].upper = nodes_.size();
        divide(first + half, count - half);
    }

    void visit(std::size_t index, const Ray& ray, const Vector& inverseDirection, Hit& hit) const
    {
        const Node& node = nodes_[index];
        // The distance is read at each visit, so the second half already profits from a hit in the
        // first.
        if (!node.box.isCrossed(ray.origin, inverseDirection, hit.distance))
            return;
        if (node.axis) {
            // A hit in the nearer half usually rules the farther one out.
            const bool lowerFirst = ray.direction.*node.axis > 0;
            visit(lowerFirst ? index + 1 : node.upper, ray, inverseDirection, hit);
            visit(lowerFirst ? node.upper : index + 1, ray, inverseDirection, hit);
            return;
        }
        for (const Shape& shape : node.shapes)
            shape.trace(ray, hit);
    }

    std::vector<Shape> shapes_;
    std::vector<Node> nodes_;
};
