// The kit's colours and lettering. The colours are those of assets/palette.css.
#pragma once

#include "platform/render/text_style.h"

namespace gravelark::kit {

inline constexpr Color kInk = Color::Hex(0x261a38);
inline constexpr Color kNight = Color::Hex(0x3b2d5e);
inline constexpr Color kWhite = Color::Hex(0xffffff);
inline constexpr Color kCream = Color::Hex(0xfff4dc);
inline constexpr Color kGold = Color::Hex(0xffd035);
inline constexpr Color kOrange = Color::Hex(0xff9330);
inline constexpr Color kRed = Color::Hex(0xea4438);
inline constexpr Color kPink = Color::Hex(0xf58bb8);
inline constexpr Color kPurple = Color::Hex(0x8d5bd8);
inline constexpr Color kLilac = Color::Hex(0xbd94f5);
inline constexpr Color kSky = Color::Hex(0x62c3f5);
inline constexpr Color kCyan = Color::Hex(0x86ecd9);
inline constexpr Color kGreen = Color::Hex(0x7fcb4a);
inline constexpr Color kLime = Color::Hex(0xb2e878);
inline constexpr Color kBrown = Color::Hex(0x9a623c);

// Green goes on or confirms, gold spends gold, blue spends gems, purple plays a video, red refuses or leaves,
// and orange is anything else. Grey is what cannot be pressed.
enum class Tone { Green, Gold, Orange, Red, Blue, Purple, Grey };

enum class Surface {
    Paper,  // framed panels, at least 140 each way
    Night,
    Card,  // raised slots and rows
    CardNight,
    CardPurple,
    CardGold,
    CardGreen,
    Well,  // hollows, for paper and for night
    WellNight,
    Pill,    // a dark capsule behind a figure
    Glass,   // a see-through dark plate over the play field
    Plain,   // white and rounded, to be tinted
    Field,   // behind typed text
    Select,  // a gold ring around the chosen card; place it with `Fill(-5)`
};

// A text style with its colour. All lettering shrinks to fit its place.
struct Lettering {
    TextStyle style;
    Color color;

    Lettering Tinted(Color tint) const { return {style, tint}; }
    Lettering Left() const { return With(&TextStyle::horizontal, HorizontalAlign::Left); }
    Lettering Right() const { return With(&TextStyle::horizontal, HorizontalAlign::Right); }
    Lettering Top() const { return With(&TextStyle::vertical, VerticalAlign::Top); }
    Lettering Wrapped() const { return With(&TextStyle::wrap, true); }
    // For text from outside, whose tags must not be obeyed.
    Lettering Verbatim() const { return With(&TextStyle::rich, false); }

private:
    template <class T>
    Lettering With(T TextStyle::* member, T value) const {
        Lettering changed = *this;
        changed.style.*member = value;
        return changed;
    }
};

// Outlined and shadowed; reads on anything.
inline Lettering Outlined(float size, Color color = kWhite) {
    return {{.size = size,
             .shrinkToFit = true,
             .outline = 0.11f,
             .outlineColor = kInk,
             .shadow = {0, -0.08f},
             .shadowColor = kInk},
            color};
}

// Plain wrapping text: dark for paper and light cards; give it `kCream` on night.
inline Lettering Body(float size = 24, Color color = kNight) {
    return {{.size = size, .wrap = true, .shrinkToFit = true, .lineSpacing = 1.1f}, color};
}

}  // namespace gravelark::kit
