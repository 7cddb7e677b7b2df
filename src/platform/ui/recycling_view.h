// Lists and grids that keep only the items in sight, and bind the same few objects again as they scroll. A
// recycling view lives on the object of a `ScrollView`.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/lazy_list.h"
#include "platform/ui/scroll_view.h"

namespace gravelark {

struct RecyclingParams {
    // Fills an empty object, already of the item's size, with the widgets of one item.
    std::function<void(GameObject& item)> itemTemplate;
    // A zero across the scroll axis shares the viewport's breadth among the lanes.
    Vector2 itemSize{0, 80};
    Vector2 spacing{8, 8};
    float padding = 8;
    // Items side by side: 1 is a list, and 0 as many as fit.
    int lanes = 1;
};

// The widgets of one item. A holder lives as long as its view, so its buttons may capture it.
class ItemViewHolder {
public:
    virtual ~ItemViewHolder() = default;

    // Named "Item 0", "Item 1" and so on, after the item that it shows.
    GameObject& Root() const;
    // The item that it shows, or -1 while it waits to be used again.
    int ItemIndex() const { return m_itemIndex; }

protected:
    // Runs once, after the template is built: finds the widgets below `Root` and wires the buttons.
    virtual void CollectViews() {}

private:
    friend class RecyclingView;

    Handle<GameObject> m_root;
    int m_itemIndex = -1;
};

class RecyclingView : public Component {
public:
    int ItemCount() const { return m_count; }
    // Sets the count and binds every item in sight afresh. The scroll position stays as far as it can,
    // measured from the start or, with `keepEndEdge`, from the end.
    void ResetItems(int count, bool keepEndEdge = false, bool keepVelocity = false);
    virtual void Refresh(bool keepEndEdge = false, bool keepVelocity = false);

    // Scrolls at once, so that the item is as near the middle as it can be.
    void ScrollTo(int index);

protected:
    virtual const RecyclingParams& Layout() const = 0;
    virtual std::unique_ptr<ItemViewHolder> NewHolder() = 0;
    virtual void Bind(ItemViewHolder& holder) = 0;

    ItemViewHolder* HolderOf(int index) const;

    void Start() override;
    void LateUpdate() override;

private:
    struct Geometry;

    ScrollView& Scroll();
    Geometry Measure();
    void ShowItemsInSight();
    ItemViewHolder& FreeHolder(Vector2 size);

    Handle<ScrollView> m_scroll;
    std::vector<std::unique_ptr<ItemViewHolder>> m_holders;
    int m_count = 0;
    float m_shownOffset = 0;
    Vector2 m_shownSize{};
};

// `Params` is `RecyclingParams` or derives from it, and `Holder` derives from `ItemViewHolder`.
template <class Params, class Holder>
class RecyclingList : public RecyclingView {
public:
    Params& Parameters() { return m_params; }
    // Null when the item is out of sight.
    Holder* VisibleHolder(int index) const { return static_cast<Holder*>(HolderOf(index)); }

protected:
    virtual std::unique_ptr<Holder> CreateViewsHolder() { return std::make_unique<Holder>(); }
    virtual void UpdateViewsHolder(Holder& holder) = 0;

private:
    const RecyclingParams& Layout() const final { return m_params; }
    std::unique_ptr<ItemViewHolder> NewHolder() final { return CreateViewsHolder(); }
    void Bind(ItemViewHolder& holder) final { UpdateViewsHolder(static_cast<Holder&>(holder)); }

    Params m_params;
};

// A list with as many lanes as fit, which holds its own models.
template <class Model, class Holder>
class RecyclingGrid : public RecyclingList<RecyclingParams, Holder> {
public:
    RecyclingGrid() {
        this->Parameters().lanes = 0;
        Data.SetCreator([this](int index) { return CreateNewModel(index); });
    }

    LazyList<Model> Data;

    // Call it after changing `Data`.
    void Refresh(bool keepEndEdge = false, bool keepVelocity = false) override {
        this->ResetItems(Data.Count(), keepEndEdge, keepVelocity);
    }

protected:
    virtual Model CreateNewModel(int index) = 0;
    virtual void UpdateCellViewsHolder(Holder& holder) = 0;

private:
    void UpdateViewsHolder(Holder& holder) final { UpdateCellViewsHolder(holder); }
};

}  // namespace gravelark
