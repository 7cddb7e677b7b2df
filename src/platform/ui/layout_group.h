// Layout groups place their object's active children, each frame after the updates. They rest while the view
// that they are in is hidden.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"

namespace gravelark {

class View;

enum class Axis { Horizontal, Vertical };
enum class Align { Start, Center, End, Stretch };

class LayoutGroup : public Component {
public:
    // Lays out at once, for code that needs the result before the frame ends.
    void Arrange();

protected:
    virtual void PlaceChildren() = 0;

    void Start() override;
    void LateUpdate() override;

private:
    Handle<View> m_view;
    bool m_arranged = false;
};

struct LineLayout {
    float spacing = 0;
    float padding = 0;
    // `Stretch` shares the length equally among the children.
    Align along = Align::Center;
    Align across = Align::Center;
    // The group becomes as long as its children need, as the content of a scroll view should.
    bool fitContent = false;
};

// A row runs from left to right and a column from top to bottom.
class LineLayoutGroup : public LayoutGroup {
public:
    LineLayoutGroup(Axis axis, const LineLayout& layout) : m_axis(axis), m_layout(layout) {}

protected:
    void PlaceChildren() override;

private:
    Axis m_axis;
    LineLayout m_layout;
};

struct GridLayout {
    Vector2 cellSize{100, 100};
    Vector2 spacing{};
    int columns = 0;  // 0: as many as fit
    // The group becomes as high as its rows.
    bool fitContent = false;
    // A row that is not full stands in the middle, not at the left.
    bool centerRows = false;
};

// Rows of equal cells from the top left, the whole block centred in the group.
class GridLayoutGroup : public LayoutGroup {
public:
    explicit GridLayoutGroup(const GridLayout& layout) : m_layout(layout) {}

    void SetCellSize(Vector2 size) { m_layout.cellSize = size; }
    Vector2 Spacing() const { return m_layout.spacing; }

protected:
    void PlaceChildren() override;

private:
    GridLayout m_layout;
};

// How many cells fit side by side into a length; at least one.
int CellsThatFit(float length, float cell, float spacing);
// The length of `count` cells with the spacing between them.
float SpanOfCells(int count, float cell, float spacing);
// Puts a child into a box whose corner is measured right and down from its parent's top left corner.
void PlaceFromTopLeft(Transform& child, Vector2 corner, Vector2 size);

}  // namespace gravelark
