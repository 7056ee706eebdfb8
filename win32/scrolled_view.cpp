/*
 * Scrolls a window's child controls by moving them, with the window's own scroll bars as the
 * record of position. Requests from bar, wheel or focus become a wanted position, which
 * SetPosition hands to Windows and reads back clamped; ScrollTo then moves the children by the
 * difference from scrolled_. So scrolled_ must match what the children have actually been moved
 * by.
 */
#include "win32/scrolled_view.h"

#include <algorithm>

namespace otacky::win32 {

void ScrolledView::SetExtent(SIZE extent) {
    extent_ = extent;
    UpdateScrollBars();
}

// Setting a range can show or hide a bar, which resizes the client area and sends WM_SIZE, which
// leads back here; updating_ stops that nested call.
void ScrolledView::UpdateScrollBars() {
    if (updating_) return;
    updating_ = true;
    const auto set_range = [this](int bar, LONG extent, LONG page) {
        SCROLLINFO info{sizeof(SCROLLINFO),
                        SIF_RANGE | SIF_PAGE,
                        0,
                        static_cast<int>(extent) - 1,
                        static_cast<UINT>(std::max<LONG>(page, 0)),
                        0,
                        0};
        SetScrollInfo(window_, bar, &info, TRUE);
    };
    // Showing one bar makes the client area smaller: twice settles both.
    for (int pass = 0; pass < 2; ++pass) {
        RECT client;
        GetClientRect(window_, &client);
        set_range(SB_HORZ, extent_.cx, client.right);
        set_range(SB_VERT, extent_.cy, client.bottom);
    }
    // A larger page can pull the bars' positions back, and the children must follow.
    ScrollTo(GetScrollPos(window_, SB_HORZ), GetScrollPos(window_, SB_VERT));
    updating_ = false;
}

void ScrolledView::Scroll(int bar, WORD request) {
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(window_, bar, &info);
    int position = info.nPos;
    switch (request) {
        case SB_LINEUP:
            position -= line_;
            break;
        case SB_LINEDOWN:
            position += line_;
            break;
        case SB_PAGEUP:
            position -= static_cast<int>(info.nPage);
            break;
        case SB_PAGEDOWN:
            position += static_cast<int>(info.nPage);
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            // The full 32-bit thumb position; the message itself carries only 16 bits of it.
            position = info.nTrackPos;
            break;
        case SB_TOP:
            position = info.nMin;
            break;
        case SB_BOTTOM:
            // Past the last reachable position when the page is larger than 1; SetPosition gets it
            // clamped.
            position = info.nMax;
            break;
        default:
            return;
    }
    SetPosition(bar, position);
}

void ScrolledView::Wheel(int bar, int delta) {
    int& rest = wheel_rest_[bar == SB_VERT ? 1 : 0];
    // Turned the other way: what was left of the last direction counts no more.
    if ((rest > 0 && delta < 0) || (rest < 0 && delta > 0)) rest = 0;
    UINT per_notch = 3;
    const bool vertical = bar == SB_VERT;
    SystemParametersInfoW(vertical ? SPI_GETWHEELSCROLLLINES : SPI_GETWHEELSCROLLCHARS, 0,
                          &per_notch, 0);
    int step = line_ * static_cast<int>(per_notch);
    if (per_notch == WHEEL_PAGESCROLL) {
        RECT client;
        GetClientRect(window_, &client);
        step = vertical ? client.bottom : client.right;
    }
    // With a 16-pixel line and 3 lines a notch, step is 48: a delta of 30 makes 1440 / 120 = 12
    // pixels, while a delta of 1 makes none and leaves 48 for the next turn.
    rest += delta * step;
    const int pixels = rest / WHEEL_DELTA;
    rest -= pixels * WHEEL_DELTA;
    if (pixels != 0) SetPosition(bar, GetScrollPos(window_, bar) - pixels);
}

void ScrolledView::ShowRect(const RECT& rect) {
    RECT client;
    GetClientRect(window_, &client);
    // In the extent's coordinates: where the view must start for the rectangle to be in it.
    const auto start = [](LONG scrolled, LONG near_edge, LONG far_edge, LONG size) {
        LONG position = scrolled;
        // The far edge goes first so that the near edge wins when the rectangle is too large.
        // Scrolled by 100 in a view of 200, a rectangle from 180 to 230 gives 330 - 200 = 130.
        if (far_edge + scrolled > position + size) position = far_edge + scrolled - size;
        if (near_edge + scrolled < position) position = near_edge + scrolled;
        return static_cast<int>(position);
    };
    const int x = start(scrolled_.x, rect.left, rect.right, client.right);
    const int y = start(scrolled_.y, rect.top, rect.bottom, client.bottom);
    if (x != scrolled_.x) SetPosition(SB_HORZ, x);
    if (y != scrolled_.y) SetPosition(SB_VERT, y);
}

void ScrolledView::Reset() {
    SetScrollPos(window_, SB_HORZ, 0, FALSE);
    SetScrollPos(window_, SB_VERT, 0, FALSE);
    // Must come before controls are placed at layout coordinates, or later scrolling would start
    // from a wrong offset.
    ScrollTo(0, 0);
    wheel_rest_[0] = wheel_rest_[1] = 0;
}

void ScrolledView::SetPosition(int bar, int position) {
    // Windows keeps the position within the range less a page.
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, position, 0};
    SetScrollInfo(window_, bar, &info, TRUE);
    ScrollTo(GetScrollPos(window_, SB_HORZ), GetScrollPos(window_, SB_VERT));
}

void ScrolledView::ScrollTo(int x, int y) {
    // Old less new: going from 0 to 30 shifts the children by -30.
    const int dx = scrolled_.x - x;
    const int dy = scrolled_.y - y;
    if (dx == 0 && dy == 0) return;
    ScrollWindowEx(window_, dx, dy, nullptr, nullptr, nullptr, nullptr,
                   SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    scrolled_ = {x, y};
}

}  // namespace otacky::win32
