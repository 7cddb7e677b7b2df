// Keeps what `Gui` was told in this frame, until it is drawn.
#pragma once

#include <span>
#include <vector>

#include "platform/render/text_layout.h"
#include "platform/scene/engine.h"

namespace gravelark {

class GuiLayer : public System {
public:
    struct Label {
        std::string text;
        TextStyle style;
        Color color;
        TextLayout layout;
        std::optional<Rect> plate;
    };

    Label& Add(const Rect& box, std::string_view text, const TextStyle& style, const Color& color);
    std::span<const Label> Labels() const { return {m_labels.data(), m_used}; }
    void Draw(DrawList& list) const;

    void OnPhase(FramePhase phase) override;

private:
    std::vector<Label> m_labels;  // those beyond `m_used` are kept for their memory
    std::size_t m_used = 0;
};

}  // namespace gravelark
