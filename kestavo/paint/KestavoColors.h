// KestavoColors: the named colours Kestavo's pictures draw with.
#pragma once

#include <QRgb>

namespace kestavo {

namespace kestavo_colors {

constexpr QRgb Black = 0xff000000u;
constexpr QRgb White = 0xffffffffu;
constexpr QRgb Red = 0xffff0000u;
constexpr QRgb Green = 0xff00ff00u;     // the flashes and the light-green pen
constexpr QRgb DarkGreen = 0xff008000u; // RGB 0,128,0
constexpr QRgb Blue = 0xff0000ffu;
constexpr QRgb Yellow = 0xffffff00u;
constexpr QRgb Silver = 0xffc0c0c0u;
constexpr QRgb Grey = 0xff808080u;   // RGB 128,128,128
constexpr QRgb Purple = 0xff800080u; // RGB 128,0,128
constexpr QRgb Teal = 0xff008080u;   // RGB 0,128,128
// The polar diagram's ground for a class: white text on it has a contrast of 7:1 and more.
constexpr QRgb DeepTeal = 0xff004040u; // RGB 0,64,64
// The system's colour of disabled text, which the trajectory view's axis labels use.
constexpr QRgb GrayText = 0xff808080u;

} // namespace kestavo_colors

} // namespace kestavo
