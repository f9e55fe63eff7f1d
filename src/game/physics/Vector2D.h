// A plain 2D vector of the battle's movement: where a unit is, where it heads
// and how fast it goes.
#pragma once

#include <cmath>

namespace game {

struct Vector2D {
    double x = 0;
    double y = 0;

    double dot(const Vector2D& p_other) const { return x * p_other.x + y * p_other.y; }
    Vector2D add(const Vector2D& p_other) const { return {x + p_other.x, y + p_other.y}; }
    Vector2D sub(const Vector2D& p_other) const { return {x - p_other.x, y - p_other.y}; }
    double length() const { return std::sqrt(x * x + y * y); }
    // Length 1 in the same direction; a zero vector has no direction and stays zero.
    Vector2D normalize() const {
        const double size = length();
        return size > 0 ? Vector2D{x / size, y / size} : Vector2D{};
    }
};

}  // namespace game
