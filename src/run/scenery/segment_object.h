// A block of ground made of a row of tile pictures, its children. The run lays none of these.
#pragma once

#include "run/world/base_object.h"

namespace gravelark {

class SegmentObject : public BaseObject {
public:
    void SetSize(Vector2 size);
    virtual void Setup() {}
    void OnGameStep(float dtTime) override;

    Vector2 mapSize() const { return m_mapSize; }

private:
    Vector2 m_mapSize{};
};

}  // namespace gravelark
