// Quaternion maths: Euler construction, product, rotation of vectors and spherical interpolation.
#include "platform/base/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pw {

namespace {
// Builds rotations from half-angle terms, composes them with the Hamilton product, and applies or
// blends them. Euler and rotate both rest on operator*, where the right operand acts first, so
// operand order matters. rotate expects a unit quaternion, and only Slerp rescales its result to
// unit length.
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

Quaternion axisAngle(float ax, float ay, float az, float deg) {
    float half = deg * kDegToRad * 0.5f;
    float s = std::sin(half);
    return {ax * s, ay * s, az * s, std::cos(half)};
}
} // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    return axisAngle(0, 1, 0, yDeg) * axisAngle(1, 0, 0, xDeg) * axisAngle(0, 0, 1, zDeg);
}

Quaternion Quaternion::operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y,
            w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x,
            w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::rotate(Vector3 v) const {
    Quaternion p{v.x, v.y, v.z, 0};
    // The conjugate is the inverse only at unit length; a quaternion of length 2 would scale the
    // vector by 4.
    Quaternion inv{-x, -y, -z, w};
    Quaternion r = (*this) * p * inv;
    return {r.x, r.y, r.z};
}

float Quaternion::zAngleDegrees() const {
    float siny = 2.0f * (w * z + x * y);
    float cosy = 1.0f - 2.0f * (y * y + z * z);
    return std::atan2(siny, cosy) / kDegToRad;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float dot = Dot(a, b);
    // b and -b are the same rotation; flipping picks the shorter arc.
    if (dot < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    float wa, wb;
    // Close to parallel, sin(theta) nears zero and the division loses precision, so linear weights
    // are used and the result is normalised below.
    if (dot > 0.9995f) {
        wa = 1.0f - t;
        wb = t;
    } else {
        float theta = std::acos(std::clamp(dot, -1.0f, 1.0f));
        float s = std::sin(theta);
        wa = std::sin((1.0f - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    Quaternion r{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    float len = std::sqrt(Dot(r, r));
    if (len > 0.0f) r = {r.x / len, r.y / len, r.z / len, r.w / len};
    return r;
}

} // namespace pw
