// An orientation as a unit quaternion, with spherical interpolation.
#pragma once

#include "platform/base/Vector3.h"

namespace pw {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    // Rotation from Euler angles in degrees (applied z, then x, then y).
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    // Spherical interpolation along the shorter arc; t is clamped to 0..1.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

    Quaternion operator*(Quaternion o) const;
    Vector3 rotate(Vector3 v) const;
    // The rotation about the z axis in degrees (the only one a 2D screen shows).
    float zAngleDegrees() const;
    bool operator==(const Quaternion&) const = default;
};

} // namespace pw
