// LowerLayout: the places of the orbit view, term scheme and spectrum, computed once from the
// main window's client size.
#pragma once

#include "tamrin/core/Geometry.h"

namespace tamrin {

// Client size and the heights of the controls the layout stacks.
struct LayoutInput {
    int clientWidth = 0;
    int clientHeight = 0;
    int speedPanelHeight = 67;
    int statusBarHeight = 23;
    int panel3Height = 17; // title "Animation"
    int panel4Height = 17; // title "Term Scheme"
    int panel6Height = 17; // title "Lines Spectrum"
    int scrollBar1Height = 17;
    int scrollBar2Height = 17;
    int speedButtonWidth = 25;
    int speedButtonHeight = 25;
    // The spectrum view's least height: more where its labels are larger.
    int image3MinHeight = 50;
};

// Boxes in client coordinates. Widths and heights never fall below 0 on a small client.
struct LowerLayout {
    int side = 0; // S, the side of the square orbit view
    Box panel3, image1;
    Box panel4, image2, scrollBar1;
    Box panel6, image3, speedButton1, speedButton2, scrollBar2;
};

// S = min(2 CW div 3, CH - SpeedPanel - StatusBar - 5 - Panel3); the orbit view S x S at the
// left under its title; the term scheme right of it, 4 pixels apart, over the rest of the
// width; below it its scroll bar, the spectrum's title, the spectrum (50 pixels or two zoom
// buttons high, the buttons' width narrower) with the zoom buttons at the title's right end,
// and the spectrum's scroll bar.
LowerLayout ComputeLowerLayout(const LayoutInput& in);

} // namespace tamrin
