// The two circles of an on-screen steering point.
#pragma once

#include "platform/render/image.h"

namespace gravelark {

class SteerPoint : public Component {
public:
    SteerPoint(Image& outer, Image& inner) : m_outCircle(outer), m_inCircle(inner) {}

    Image* outCircle() const { return m_outCircle; }
    Image* inCircle() const { return m_inCircle; }

private:
    Handle<Image> m_outCircle;
    Handle<Image> m_inCircle;
};

}  // namespace gravelark
