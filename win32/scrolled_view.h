// A window that shows part of its controls' extent, with scroll bars for the rest, as Windows
// users know a scrolled view: the bars follow the window's size, a line is a text's height, the
// wheel scrolls (Shift+wheel and a tilt wheel sideways), and a control can be brought into view.
#pragma once

#include <windows.h>

namespace otacky::win32 {

class ScrolledView {
  public:
    explicit ScrolledView(HWND window) : window_(window) {}

    // The controls' extent, right and bottom edges at no scrolling; the bars follow.
    void SetExtent(SIZE extent);
    // The line step, in pixels.
    void SetLine(int line) { line_ = line; }
    // How far the view is scrolled.
    POINT Scrolled() const { return scrolled_; }

    // The ranges and pages of the bars for the window's present size (WM_SIZE).
    void UpdateScrollBars();
    // A scroll-bar request (WM_HSCROLL, WM_VSCROLL) on `bar`, SB_HORZ or SB_VERT.
    void Scroll(int bar, WORD request);
    // A wheel turned by `delta` (WHEEL_DELTA a notch) on `bar`: positive towards the start (up or
    // left), as WM_MOUSEWHEEL counts.
    void Wheel(int bar, int delta);
    // Scrolls so that `rect` (in client coordinates) is within the client area, its top left
    // corner when it does not fit.
    void ShowRect(const RECT& rect);
    // Back to no scrolling, the controls where they are placed unscrolled.
    void Reset();

  private:
    void SetPosition(int bar, int position);
    void ScrollTo(int x, int y);

    HWND window_;
    SIZE extent_{0, 0};
    POINT scrolled_{0, 0};
    int line_ = 16;
    // A high-resolution wheel's turns that have not made a whole pixel yet, and their direction.
    int wheel_rest_[2] = {0, 0};
    bool updating_ = false;
};

}  // namespace otacky::win32
