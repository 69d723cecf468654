// An RGBA colour of four floats, nominally in [0, 1], with the packed 32-bit forms the renderer and
// the colour chooser use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>

namespace VMath {

class ColourValue {
public:
    float r, g, b, a;

    constexpr ColourValue() : r(1.0f), g(1.0f), b(1.0f), a(1.0f) {}  // opaque white
    constexpr ColourValue(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha)
    {
    }

    // The first named channel goes into the most significant byte.
    uint32_t getAsRGBA() const;
    uint32_t getAsARGB() const;
    uint32_t getAsBGRA() const;
    uint32_t getAsABGR() const;
    void setAsRGBA(uint32_t value);
    void setAsARGB(uint32_t value);
    void setAsBGRA(uint32_t value);
    void setAsABGR(uint32_t value);

    bool operator==(const ColourValue& c) const { return r == c.r && g == c.g && b == c.b && a == c.a; }
    bool operator!=(const ColourValue& c) const { return !(*this == c); }

    float operator[](size_t i) const { return *(&r + i); }
    float& operator[](size_t i) { return *(&r + i); }
    float* ptr() { return &r; }
    const float* ptr() const { return &r; }

    ColourValue operator+(const ColourValue& c) const { return ColourValue(r + c.r, g + c.g, b + c.b, a + c.a); }
    ColourValue operator-(const ColourValue& c) const { return ColourValue(r - c.r, g - c.g, b - c.b, a - c.a); }
    ColourValue operator*(const ColourValue& c) const { return ColourValue(r * c.r, g * c.g, b * c.b, a * c.a); }
    // The argument is the dividend: each channel of c divided by this colour's channel.
    ColourValue operator/(const ColourValue& c) const { return ColourValue(c.r / r, c.g / g, c.b / b, c.a / a); }
    ColourValue operator*(float s) const { return ColourValue(r * s, g * s, b * s, a * s); }
    ColourValue operator/(float s) const { const float inv = 1.0f / s; return *this * inv; }

    ColourValue& operator+=(const ColourValue& c) { r += c.r; g += c.g; b += c.b; a += c.a; return *this; }
    ColourValue& operator-=(const ColourValue& c) { r -= c.r; g -= c.g; b -= c.b; a -= c.a; return *this; }
    ColourValue& operator*=(float s) { r *= s; g *= s; b *= s; a *= s; return *this; }
    ColourValue& operator/=(float s) { const float inv = 1.0f / s; return *this *= inv; }

    // Clamps every channel, alpha included, to [0, 1].
    void saturate();
    ColourValue saturateCopy() const { ColourValue c = *this; c.saturate(); return c; }

    // Alpha is left unchanged by both.
    void setHSB(double hue, double saturation, double brightness);
    void getHSB(double* hue, double* saturation, double* brightness) const;

    static const ColourValue ZERO;
    static const ColourValue Black;
    static const ColourValue White;
    static const ColourValue Red;
    static const ColourValue Green;
    static const ColourValue Blue;
};

inline constexpr ColourValue ColourValue::ZERO{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr ColourValue ColourValue::Black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr ColourValue ColourValue::White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr ColourValue ColourValue::Red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr ColourValue ColourValue::Green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr ColourValue ColourValue::Blue{0.0f, 0.0f, 1.0f, 1.0f};

// Writes "ColourValue(r, g, b, a)".
std::ostream& operator<<(std::ostream& o, const ColourValue& c);

}  // namespace VMath
