#include "win32/form_fonts.h"

#include <iterator>
#include <utility>
#include <vector>

#include "form/form_behaviour.h"
#include "form/window_rules.h"

namespace otacky::win32 {
namespace {

constexpr int kDesignedDotsPerInch = 96;

// The faces tried in turn: the form's own for the system's code page, the same for the Central
// European one (the form's texts are Czech), and the scalable face, which has every letter at
// every height and is taken whatever it lacks.
struct Candidate {
    const wchar_t* face;
    BYTE charset;
};
constexpr Candidate kCandidates[] = {
    {L"MS Sans Serif", DEFAULT_CHARSET},
    {L"MS Sans Serif", EASTEUROPE_CHARSET},
    {L"Microsoft Sans Serif", DEFAULT_CHARSET},
};

// Font heights as GDI takes them: positive the cell height, negative the character height.
HFONT MakeFont(int height, const Candidate& candidate) {
    return CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, candidate.charset,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, candidate.face);
}

// A font as GDI realised it: its face and the height of "0" in it.
struct Realised {
    std::wstring face;
    int text_height;
};

Realised Realise(HDC dc, HFONT font) {
    const HGDIOBJ previous = SelectObject(dc, font);
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    SIZE zero{0, 0};
    GetTextExtentPoint32W(dc, L"0", 1, &zero);
    SelectObject(dc, previous);
    return {face, static_cast<int>(zero.cy)};
}

// What the form shows in a control's font: its text, and for fields and the result the digits
// and signs of numbers.
std::u16string ShownText(const form::ControlDescription& control) {
    std::u16string text = control.text;
    if (control.kind == form::ControlKind::kEdit || control.kind == form::ControlKind::kLabel) {
        text += u"0123456789,.-+E";
    }
    return text;
}

// Whether `font` has a glyph for every character of `text` (a bitmap font of another code page
// lacks some).
bool HasGlyphs(HDC dc, HFONT font, std::u16string_view text) {
    if (text.empty()) return true;
    std::vector<WORD> glyphs(text.size());
    const HGDIOBJ previous = SelectObject(dc, font);
    const DWORD converted =
        GetGlyphIndicesW(dc, reinterpret_cast<const wchar_t*>(text.data()),
                         static_cast<int>(text.size()), glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
    SelectObject(dc, previous);
    if (converted == GDI_ERROR) return false;
    for (const WORD glyph : glyphs) {
        if (glyph == 0xFFFF) return false;
    }
    return true;
}

}  // namespace

FormFonts::FormFonts(HWND window, int dots_per_inch) {
    const form::WindowDescription& description = form::kWindow;
    const int font_height = MulDiv(description.font_height, dots_per_inch, kDesignedDotsPerInch);
    const HDC dc = GetDC(window);
    for (const Candidate& candidate : kCandidates) {
        const bool last = &candidate == &kCandidates[std::size(kCandidates) - 1];
        Release();
        window_font_ = MakeFont(font_height, candidate);
        const Realised realised = Realise(dc, window_font_);
        text_height_ = realised.text_height;
        for (int index = 0; index < form::kControlCount; ++index) {
            const form::ControlDescription& control = form::kControls[index];
            if (control.font_height == 0) continue;
            own_fonts_[static_cast<std::size_t>(index)] = MakeFont(
                form::Scaled(control.font_height, text_height_, description.designed_text_height),
                candidate);
        }
        if (last) break;
        // A bitmap face without the height asked for, or one GDI replaced by another face,
        // gives way to the next; so does one without a letter of a control's text.
        bool suits = realised.text_height == font_height &&
                     _wcsicmp(realised.face.c_str(), candidate.face) == 0;
        for (int index = 0; suits && index < form::kControlCount; ++index) {
            suits = HasGlyphs(dc, Of(static_cast<form::Control>(index)),
                              ShownText(form::kControls[index]));
        }
        if (suits) break;
    }
    ReleaseDC(window, dc);
}

FormFonts::~FormFonts() {
    Release();
}

FormFonts::FormFonts(FormFonts&& other) noexcept
    : window_font_(std::exchange(other.window_font_, nullptr)),
      own_fonts_(std::exchange(other.own_fonts_, {})),
      text_height_(other.text_height_) {}

FormFonts& FormFonts::operator=(FormFonts&& other) noexcept {
    if (this != &other) {
        Release();
        window_font_ = std::exchange(other.window_font_, nullptr);
        own_fonts_ = std::exchange(other.own_fonts_, {});
        text_height_ = other.text_height_;
    }
    return *this;
}

HFONT FormFonts::Of(form::Control control) const {
    const HFONT own = own_fonts_[static_cast<std::size_t>(control)];
    return own ? own : window_font_;
}

void FormFonts::Release() {
    for (HFONT& font : own_fonts_) {
        if (font) DeleteObject(font);
        font = nullptr;
    }
    if (window_font_) DeleteObject(window_font_);
    window_font_ = nullptr;
}

}  // namespace otacky::win32
