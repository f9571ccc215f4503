// PictureTestSupport: states and colours shared by the picture tests.
#pragma once

#include "lumora/core/AtomState.h"
#include "lumora/paint/PictureColors.h"
#include "PixelCounts.h"

#include <QImage>
#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace lumora;

namespace picture_test {

using namespace picture_colors;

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

using pixel_test::DifferingPixels;

// The maximum searches of the pictures written out plainly: R^2 from r by 0.01 while
// r <= rEnd, and P(cos theta)^2 from 0 by 0.03 while theta <= 3.5.
template <typename Radial> double ReferenceRadialMaximum(Radial radial, double r, double rEnd) {
    double maxR = 0;
    do {
        maxR = std::max(maxR, Square(radial(r)));
        r = r + 0.01;
    } while (!(r > rEnd));
    return maxR;
}
template <typename Angular> double ReferenceAngularMaximum(Angular angular) {
    double maxA = 0, theta = 0;
    do {
        maxA = std::max(maxA, Square(angular(std::cos(theta))));
        theta = theta + 0.03;
    } while (!(theta > 3.5));
    return maxA;
}

// The columns of a table of states and canvas sizes, and reading one row of it into the locals
// n, l, m, coordSize, width and height.
inline void AddReferenceCaseColumns() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("l");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("coordSize");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
}
#define FETCH_REFERENCE_CASE()                                                                     \
    QFETCH(int, n);                                                                                \
    QFETCH(int, l);                                                                                \
    QFETCH(int, m);                                                                                \
    QFETCH(int, coordSize);                                                                        \
    QFETCH(int, width);                                                                            \
    QFETCH(int, height)

} // namespace picture_test
