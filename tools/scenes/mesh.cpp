/*
 * Finds where rays meet triangles and placed copies of a mesh. A copy leaves its mesh untouched:
 * it carries the ray into the mesh's own space and brings the hit back.
 */
#include "mesh.h"

void Triangle::extend(Box& box) const
{
    for (const Vector corner : {a, b, c})
        box.include(corner);
}

void Triangle::trace(const Ray& ray, Hit& hit) const
{
    const Vector normal = cross(b - a, c - a);
    // A ray parallel to the triangle makes this infinite, and the distance test below then fails.
    // Its sign also turns the normal against the ray.
    const double scale = 1 / dot(normal, ray.direction);
    const double distance = dot(normal, a - ray.origin) * scale;
    const Vector sweep = cross(a - ray.origin, ray.direction) * scale;
    const double towardsB = dot(sweep, c - a);
    const double towardsC = dot(sweep, a - b);
    if (distance > 0 && distance < hit.distance && towardsB >= 0 && towardsC >= 0 && towardsB + towardsC <= 1)
        hit = {distance, unit(normal * -scale), material};
}

void Copy::extend(Box& box) const
{
    const auto [low, high] = mesh->bounds();
    for (const double x : {low.x, high.x})
        for (const double y : {low.y, high.y})
            for (const double z : {low.z, high.z})
                box.include(foot + turned({x, y, z}) * size);
}

void Copy::trace(const Ray& ray, Hit& hit) const
{
    const double before = hit.distance;
    // The direction is divided by the size and not made unit length again, so distances mean the
    // same in both spaces and can be compared with earlier hits.
    mesh->trace({turnedBack(ray.origin - foot) / size, turnedBack(ray.direction) / size}, hit);
    if (hit.distance < before) {
        hit.normal = turned(hit.normal);
        hit.material.colour = hit.material.colour * tint;
    }
}
