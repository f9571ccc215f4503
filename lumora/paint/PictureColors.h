// PictureColors: the named colours the pictures draw with.
#pragma once

#include <QRgb>

namespace lumora {

namespace picture_colors {

constexpr QRgb Black = 0xff000000u;
constexpr QRgb White = 0xffffffffu;
constexpr QRgb Red = 0xffff0000u;
constexpr QRgb Yellow = 0xffffff00u;
constexpr QRgb Blue = 0xff0000ffu;
constexpr QRgb Silver = 0xffc0c0c0u;

} // namespace picture_colors

} // namespace lumora
