#pragma once

#include "box_tree.h"

#include <memory>

struct Triangle {
    Vector a;
    Vector b;
    Vector c;
    Material material;

    Vector centre() const { return (a + b + c) / 3; }
    void extend(Box& box) const;
    void trace(const Ray& ray, Hit& hit) const;
};

using Mesh = BoxTree<Triangle>;

/// One of the many copies of a mesh that is one unit tall, with a place, size and tint of its own.
struct Copy {
    std::shared_ptr<const Mesh> mesh;
    Vector foot;
    /// Where the mesh's own axes point: of unit length, and at right angles to each other.
    Vector xAxis;
    Vector yAxis;
    Vector zAxis;
    double size;
    Colour tint;

    Vector centre() const { return foot; }
    void extend(Box& box) const;
    void trace(const Ray& ray, Hit& hit) const;

    Vector turned(Vector v) const { return xAxis * v.x + yAxis * v.y + zAxis * v.z; }
    Vector turnedBack(Vector v) const { return {dot(v, xAxis), dot(v, yAxis), dot(v, zAxis)}; }
};
