/*
 * Fills the draw list with the drawables in their sorted order, then with the GUI layer, which
 * therefore lies on top. If the glyph page ran full on the way, the page is emptied and the list
 * filled once more.
 */
#include "platform/render/frame_renderer.h"

#include "platform/render/draw_order.h"
#include "platform/render/drawable.h"
#include "platform/render/glyph_page.h"
#include "platform/render/gui_layer.h"
#include "platform/scene/camera.h"

namespace gravelark {

const DrawList& FrameRenderer::Build() {
    Fill();
    // Letters of earlier screens and window sizes have used up the page: keep only this frame's.
    if (GlyphPage& glyphs = EngineLocal<GlyphPage>(); glyphs.Full()) {
        glyphs.Clear();
        // Must follow the clearing, since the first list points at places on the page that now
        // hold other letters.
        Fill();
    }
    return m_list;
}

void FrameRenderer::Fill() {
    m_list.Begin(Screen::Size());
    for (const DrawEntry& entry : EngineLocal<DrawOrder>().Collect()) {
        Color tint = entry.drawable->Tint();
        tint.a *= entry.alpha;
        if (tint.a <= 0) continue;
        m_list.SetState(entry.toScreen, tint, entry.clip);
        entry.drawable->Draw(m_list);
    }
    EngineLocal<GuiLayer>().Draw(m_list);
}

void FrameRenderer::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Draw && m_drawsEveryFrame) Build();
}

}  // namespace gravelark
