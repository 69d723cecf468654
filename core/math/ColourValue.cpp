// Packed forms, saturation and HSB conversion of ColourValue.
#include "core/math/ColourValue.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>

namespace VMath {

namespace {

// The channel times 255, truncated toward zero; only its low 8 bits are kept. Values that do not
// fit an integer (NaN, huge) give 0 instead of undefined behaviour.
uint32_t channelByte(float channel)
{
    const float scaled = channel * 255.0f;
    // The test is written in negated form because every comparison with NaN is false, which sends
    // NaN into this branch too.
    if (!(std::fabs(scaled) < 2147483648.0f))
        return 0;
    // Going through a signed integer keeps negative values defined, but out-of-range channels wrap
    // rather than clamp: 2.0 gives 510 and then 254, -0.5 gives -127 and then 129. Call saturate()
    // first where clamping is wanted.
    return static_cast<uint32_t>(static_cast<int32_t>(scaled)) & 0xFFu;
}

uint32_t pack(float first, float second, float third, float fourth)
{
    // For example, (1, 0.5, 0, 1) gives bytes 255, 127, 0 and 255, hence 0xFF7F00FF.
    return channelByte(first) << 24 | channelByte(second) << 16 | channelByte(third) << 8 |
           channelByte(fourth);
}

// The reverse of pack: the four bytes from the most significant down, each divided by 255.
void unpack(uint32_t value, float& first, float& second, float& third, float& fourth)
{
    first = static_cast<float>((value >> 24) & 0xFFu) / 255.0f;
    second = static_cast<float>((value >> 16) & 0xFFu) / 255.0f;
    third = static_cast<float>((value >> 8) & 0xFFu) / 255.0f;
    fourth = static_cast<float>(value & 0xFFu) / 255.0f;
}

}  // namespace

// The forms differ only in argument order, which must match between each getter and its setter
// below. Opaque red is 0xFFFF0000 as ARGB and 0xFF0000FF as ABGR.
uint32_t ColourValue::getAsRGBA() const { return pack(r, g, b, a); }
uint32_t ColourValue::getAsARGB() const { return pack(a, r, g, b); }
uint32_t ColourValue::getAsBGRA() const { return pack(b, g, r, a); }
uint32_t ColourValue::getAsABGR() const { return pack(a, b, g, r); }

// The setters replace all four channels, alpha included.
void ColourValue::setAsRGBA(uint32_t value) { unpack(value, r, g, b, a); }
void ColourValue::setAsARGB(uint32_t value) { unpack(value, a, r, g, b); }
void ColourValue::setAsBGRA(uint32_t value) { unpack(value, b, g, r, a); }
void ColourValue::setAsABGR(uint32_t value) { unpack(value, a, b, g, r); }

void ColourValue::saturate()
{
    // Iterating over pointers lets the loop change the members themselves. A NaN channel fails
    // both comparisons and stays NaN.
    for (float* channel : {&r, &g, &b, &a}) {
        if (*channel < 0.0f)
            *channel = 0.0f;
        else if (*channel > 1.0f)
            *channel = 1.0f;
    }
}

// Hue is a fraction of a full turn and wraps, so 1.25 and -0.75 both mean 0.25; saturation and
// brightness are clamped instead. Hue 0.25 at full saturation and brightness lies halfway through
// sector 1 and gives (0.5, 1, 0).
void ColourValue::setHSB(double hue, double saturation, double brightness)
{
    // std::trunc, not a cast to int: a hue beyond the int range would make the cast undefined.
    if (hue > 1.0)
        hue -= std::trunc(hue);
    else if (hue < 0.0)
        hue = hue - std::trunc(hue) + 1.0;
    saturation = std::min(std::max(saturation, 0.0), 1.0);
    brightness = std::min(std::max(brightness, 0.0), 1.0);

    if (brightness == 0.0) {
        r = g = b = 0.0f;
        return;
    }
    // Without saturation the hue has no effect and the result is a grey.
    if (saturation == 0.0) {
        r = g = b = static_cast<float>(brightness);
        return;
    }

    double hueDomain = hue * 6.0;
    if (!(hueDomain < 6.0))
        hueDomain = 0.0;  // a full turn, or a hue that is not a number
    // The turn is split into six sectors; f is the position inside the current one, from 0 up to
    // but not including 1.
    const int sector = static_cast<int>(hueDomain);
    const double f = hueDomain - sector;
    const float bright = static_cast<float>(brightness);
    // p is the lowest channel level, q falls from bright to p across a sector, and t rises from p
    // to bright. Even sectors use t and odd ones q, so colours join without a jump at sector
    // borders.
    const float p = static_cast<float>(brightness * (1.0 - saturation));
    const float q = static_cast<float>(brightness * (1.0 - saturation * f));
    const float t = static_cast<float>(brightness * (1.0 - saturation * (1.0 - f)));
    switch (sector) {
    case 0: r = bright; g = t; b = p; break;
    case 1: r = q; g = bright; b = p; break;
    case 2: r = p; g = bright; b = t; break;
    case 3: r = p; g = q; b = bright; break;
    case 4: r = t; g = p; b = bright; break;
    default: r = bright; g = p; b = q; break;
    }
}

// All three results are written on every path, so none of the pointers may be null.
void ColourValue::getHSB(double* hue, double* saturation, double* brightness) const
{
    const double red = r, green = g, blue = b;
    const double vMin = std::min(red, std::min(green, blue));
    const double vMax = std::max(red, std::max(green, blue));
    const double delta = vMax - vMin;
    *brightness = vMax;
    // A grey has no defined hue, so 0 is reported. Leaving here also keeps delta from being a zero
    // divisor below.
    if (std::fabs(delta) <= 1e-6) {
        *hue = 0.0;
        *saturation = 0.0;
        return;
    }
    *saturation = delta / vMax;
    // For (0.5, 1, 0) the three terms are about 0.5833, 0.5 and 0.6667. Green is the largest, so
    // the hue is 1/3 + 0.5833 - 0.6667 = 0.25, the value setHSB() turns into the same colour.
    const double deltaR = (((vMax - red) / 6.0) + (delta / 2.0)) / delta;
    const double deltaG = (((vMax - green) / 6.0) + (delta / 2.0)) / delta;
    const double deltaB = (((vMax - blue) / 6.0) + (delta / 2.0)) / delta;
    const double eps = std::numeric_limits<double>::epsilon();
    *hue = 0.0;
    // vMax is a copy of one of the channels, so a match is found; on a tie red wins over green and
    // green over blue.
    if (std::fabs(vMax - red) <= eps)
        *hue = deltaB - deltaG;
    else if (std::fabs(vMax - green) <= eps)
        *hue = static_cast<double>(1.0f / 3.0f) + deltaR - deltaB;
    else if (std::fabs(vMax - blue) <= eps)
        *hue = static_cast<double>(2.0f / 3.0f) + deltaG - deltaR;
    // Reds that lean to blue come out negative: (1, 0, 0.5) gives about -0.083, which becomes
    // 0.917.
    if (*hue < 0.0)
        *hue += 1.0;
    if (*hue > 1.0)
        *hue -= 1.0;
}

std::ostream& operator<<(std::ostream& o, const ColourValue& c)
{
    o << "ColourValue(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
    return o;
}

}  // namespace VMath
