// The form's fonts at a screen density: the window's font and each control's own, all of one
// face. "MS Sans Serif" is a bitmap font made for one code page and a few heights: where the
// system's bitmaps lack a letter of the form's Czech texts (a Western or Cyrillic Windows) or the
// height the density asks for, the Central European bitmaps or the scalable face take its place.
#pragma once

#include <windows.h>

#include <array>

#include "form/form_description.h"

namespace otacky::win32 {

class FormFonts {
  public:
    // The fonts for `dots_per_inch`, measured with the window `window`'s device context.
    FormFonts(HWND window, int dots_per_inch);
    ~FormFonts();
    FormFonts(FormFonts&& other) noexcept;
    FormFonts& operator=(FormFonts&& other) noexcept;
    FormFonts(const FormFonts&) = delete;
    FormFonts& operator=(const FormFonts&) = delete;

    HFONT Window() const { return window_font_; }
    // The font of a control: its own, or the window's.
    HFONT Of(form::Control control) const;
    // The height of "0" in the window's font, which the controls are scaled by.
    int TextHeight() const { return text_height_; }

  private:
    void Release();

    HFONT window_font_ = nullptr;
    std::array<HFONT, form::kControlCount> own_fonts_{};
    int text_height_ = 0;
};

}  // namespace otacky::win32
