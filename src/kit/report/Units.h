// Report geometry is kept in report pixels, 96 to the inch, the unit the
// shop's layouts were drawn in; sizes given in millimetres go through mm().
#pragma once

namespace kit::report {

inline constexpr double kPixelsPerInch = 96.0;
inline constexpr double kMmPerInch = 25.4;

// Millimetres to report pixels.
constexpr double mm(double millimetres)
{
    return millimetres * kPixelsPerInch / kMmPerInch;
}
// Report pixels to millimetres.
constexpr double toMm(double pixels)
{
    return pixels * kMmPerInch / kPixelsPerInch;
}

}  // namespace kit::report
