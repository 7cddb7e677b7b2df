/*
 * Debug text is laid out as soon as it is asked for and kept in `GuiLayer` until `Draw` puts it on
 * the list. The labels belong to one frame: `FramePhase::Input` drops them, so text has to be
 * added after that phase and before `Draw`.
 */
#include "platform/render/gui_layer.h"

#include "platform/render/font.h"
#include "platform/render/glyph_page.h"
#include "platform/render/gui.h"
#include "platform/scene/camera.h"

namespace gravelark {
namespace {

constexpr float kPlatePadding = 6;
constexpr Color kPlateColor{0, 0, 0, 0.6f};
constexpr TextStyle kTextAreaStyle{.size = 15,
                                   .horizontal = HorizontalAlign::Left,
                                   .vertical = VerticalAlign::Bottom,
                                   .wrap = true,
                                   .rich = false};

}  // namespace

GuiLayer::Label& GuiLayer::Add(const Rect& box, std::string_view text, const TextStyle& style,
                               const Color& color) {
    // Dropped labels are used again along with their memory. Growing the vector may move its
    // elements, so a returned reference holds only until the next `Add`.
    if (m_used == m_labels.size()) m_labels.emplace_back();
    Label& label = m_labels[m_used++];
    label.text = text;
    label.style = style;
    label.color = color;
    label.layout.Arrange(EngineLocal<Font>(), text, style, box);
    // A reused label may still carry the plate of an earlier frame.
    label.plate.reset();
    return label;
}

void GuiLayer::Draw(DrawList& list) const {
    list.SetState({}, {}, {{0, 0}, list.ScreenSize()});
    for (const Label& label : Labels()) {
        if (label.plate) list.AddSolid(*label.plate, kPlateColor);
        label.layout.Draw(list, EngineLocal<Font>(), EngineLocal<GlyphPage>(), label.style, label.color);
    }
}

void GuiLayer::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Input) m_used = 0;
}

void Gui::Label(const Rect& box, std::string_view text, const TextStyle& style, const Color& color) {
    EngineLocal<GuiLayer>().Add(box, text, style, color);
}

void Gui::TextArea(std::string_view text) {
    if (text.empty()) return;
    GuiLayer& layer = EngineLocal<GuiLayer>();
    Vector2 corner{};
    for (const GuiLayer::Label& earlier : layer.Labels()) {
        // The last plate counts, being the highest. If the first text's bounds are 100 by 15 at
        // (6, 6), its plate covers 112 by 27 from the corner, and the next one starts at y = 27.
        if (earlier.plate) corner.y = earlier.plate->Max().y;
    }
    const Vector2 padding{kPlatePadding};
    GuiLayer::Label& label =
        layer.Add({corner + padding, Screen::Size() - corner - 2.f * padding}, text, kTextAreaStyle, {});
    label.plate = Rect{label.layout.Bounds().min - padding, label.layout.Bounds().size + 2.f * padding};
}

}  // namespace gravelark
