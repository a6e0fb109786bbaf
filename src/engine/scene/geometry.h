// Vectors, colours and rectangles. Angles are degrees, counter-clockwise; y points up.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/geometric.hpp>

namespace tidehall {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

constexpr float kPi = 3.14159265358979f;
constexpr float kDegToRad = kPi / 180;
constexpr float kRadToDeg = 180 / kPi;

// Not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Rgb(uint32_t hex, float alpha = 1) {
        return {(hex >> 16 & 255) / 255.f, (hex >> 8 & 255) / 255.f, (hex & 255) / 255.f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

struct Rect {
    Vec2 min{0}, max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

// Not clamped, and exact at both ends.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from * (1 - t) + to * t;
}

inline Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

// The unit vector, or zero for a vector with no direction.
template <class Vec>
Vec Normalized(const Vec& v) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : Vec(0);
}

// Turns about z, then x, then y.
Quat EulerToQuat(Vec3 degrees);
// Each angle from 0 up to 360.
Vec3 QuatToEuler(const Quat& rotation);

}  // namespace tidehall
