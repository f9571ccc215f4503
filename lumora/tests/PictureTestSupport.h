// PictureTestSupport: states and colours shared by the picture tests.
#pragma once

#include "lumora/core/AtomState.h"

#include <QRgb>

namespace picture_test {

constexpr QRgb Black = 0xff000000u;
constexpr QRgb White = 0xffffffffu;
constexpr QRgb Red = 0xffff0000u;
constexpr QRgb Yellow = 0xffffff00u;
constexpr QRgb Blue = 0xff0000ffu;

// A state with the given quantum numbers and a coordinate size of `coordSize` length units.
inline AtomState MakeState(int n, int l, int m, int coordSize) {
    AtomState state;
    state.QuantumN = n;
    state.QuantumL = l;
    state.QuantumM = m;
    state.CoordSizeIndex = coordSize - 1;
    state.CoordScale = 4.0 / coordSize;
    return state;
}

inline double Square(double x) {
    return x * x;
}

} // namespace picture_test
