// LowerLayout: the places of the orbit view, term scheme and spectrum, computed once from the
// main window's client size.
#include "tamrin/core/LowerLayout.h"

#include <algorithm>

namespace tamrin {

// Places a square orbit view on the left and stacks the term scheme, its scroll bar, a panel and
// the spectrum on the right. The square's side is settled first, since the right column's left
// edge, width and heights derive from it. Sizes that could turn negative in a small window are
// held at 0.
LowerLayout ComputeLowerLayout(const LayoutInput& in) {
    LowerLayout out;
    // The 5 covers the pixel above the title and the 4 by which the right column ends below the
    // square when both scroll bars are equally high.
    const int side = std::min(2 * in.clientWidth / 3, in.clientHeight - in.speedPanelHeight -
                                                          in.statusBarHeight - 5 - in.panel3Height);
    out.side = std::max(side, 0);
    const int s = out.side;
    const int titleTop = in.speedPanelHeight + 1;
    const int viewTop = titleTop + in.panel3Height;

    out.panel3 = {1, titleTop, s, in.panel3Height};
    out.image1 = {1, viewTop, s, s};

    const int rightLeft = s + 5;
    const int rightWidth = std::max(in.clientWidth - 6 - s, 0);
    // At least two button heights, so both stacked zoom buttons fit beside the spectrum.
    const int image3Height = std::max(2 * in.speedButtonHeight, in.image3MinHeight);
    const int image2Height =
        std::max(s - 2 * in.scrollBar1Height - in.panel6Height - image3Height, 0);

    out.image2 = {rightLeft, viewTop, rightWidth, image2Height};
    out.panel4 = {rightLeft, titleTop, rightWidth, in.panel4Height};
    out.scrollBar1 = {rightLeft, out.image2.Bottom(), rightWidth, in.scrollBar1Height};
    out.panel6 = {rightLeft, out.scrollBar1.Bottom() + 3, rightWidth, in.panel6Height};
    out.image3 = {rightLeft, out.scrollBar1.Bottom() + in.panel6Height + 4,
                  std::max(rightWidth - in.speedButtonWidth - 1, 0), image3Height};
    const int buttonLeft = out.panel6.Right() - in.speedButtonWidth;
    out.speedButton1 = {buttonLeft, out.panel6.Bottom(), in.speedButtonWidth, in.speedButtonHeight};
    out.speedButton2 = {buttonLeft, out.speedButton1.Bottom(), in.speedButtonWidth,
                        in.speedButtonHeight};
    out.scrollBar2 = {rightLeft, out.image3.Bottom(), rightWidth, in.scrollBar2Height};
    return out;
}

} // namespace tamrin
