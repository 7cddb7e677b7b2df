// Paints its object's rectangle as ground: one row of the surface tile along the top, and filling below.
#pragma once

#include "platform/render/drawable.h"
#include "run/scenery/theme_data.h"

namespace gravelark {

class GroundSkin : public Drawable {
public:
    const GroundArt& Art() const { return m_art; }
    void SetArt(const GroundArt& art) { m_art = art; }

    Rect LocalBounds() const override;
    void Draw(DrawList& list) override;

private:
    GroundArt m_art;
};

}  // namespace gravelark
