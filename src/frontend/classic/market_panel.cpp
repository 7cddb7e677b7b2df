/*
 * Draws the market's folding row and animates it between a closed and an open form. A tap flips
 * the state and starts a tween that feeds SetOpenness; Settle then fixes the final height and
 * shows the layer that fits. Collapse takes the short way, straight to Settle.
 */
#include "frontend/classic/market_panel.h"

#include "platform/tween/tween.h"

namespace gravelark {

using namespace kit;

void CollapsibleRow::BuildCard() {
    GameObject& row = GetObject();
    Put(row, Sized(480, kCollapsedHeight));
    row.AddComponent<Image>(SurfaceSprite(Surface::Card));
    row.AddComponent<Button>().SetPressedScale(1).OnClick([this] { OnCollapse(); });

    m_iconImage =
        Icon(Panel(row, "Frame", TopLeft(14, 19, 116, 116), Surface::Well), "Icon", Fill(9), Sprite{});
    m_nameText = Label(row, "Name", TopBand(14, 38), "", Body(30, kPurple).Left());
    m_descText = Label(row, "Description", TopBand(52, 50), "", Body(20).Left());
    // Both stretch from beside the picture to the right edge, or to the caret.
    const auto span = [](Text& text, float right) {
        // A right margin of 52 in a row 480 wide gives 480 - 192 = 288, from 140 to 428, clear of
        // the caret.
        Transform& place = text.GetTransform();
        place.SetSizeDelta({-kTextLeft - right, place.SizeDelta().y});
        place.SetAnchoredPosition({(kTextLeft - right) / 2, place.AnchoredPosition().y});
    };
    span(*m_nameText, 52);
    span(*m_descText, 16);
    Image& caret = Icon(row, "Caret", TopRight(16, 18, 30, 30), "caret");
    caret.SetColor(kLilac);
    m_caret = caret.GetTransform();

    m_smallLayer = Group(row, "Small", TopBand(0, kCollapsedHeight));
    m_bigLayer = Group(row, "Big");
}

void CollapsibleRow::Collapse() {
    // A tween still running would go on changing the height after Settle.
    Tween::CancelAll(GetObject());
    m_bCollaped = true;
    Settle();
}

void CollapsibleRow::OnCollapse() {
    // Sets the flag and tests its old value in one step; Settle clears it.
    if (std::exchange(m_bBusy, true)) return;
    m_bCollaped = !m_bCollaped;
    // The open form would stick out of a closing row.
    m_bigLayer->SetActive(false);
    Tween::Value(GetObject(), 0, 1, kSeconds, [this](float v) {
        SetOpenness(m_bCollaped ? 1 - v : v);
        if (!m_bCollaped) KeepInSight();
    }).OnComplete([this] { Settle(); });
}

void CollapsibleRow::Settle() {
    m_bBusy = false;
    SetOpenness(m_bCollaped ? 0 : 1);
    m_smallLayer->SetActive(m_bCollaped);
    m_bigLayer->SetActive(!m_bCollaped);
}

void CollapsibleRow::SetOpenness(float t) {
    GetTransform().SetSizeDelta({GetTransform().SizeDelta().x, kCollapsedHeight + m_growth * t});
    m_caret->SetLocalRotation(180 * t);
}

// Scrolls on as the row grows, so that its button does not open below the list's edge.
void CollapsibleRow::KeepInSight() {
    constexpr float kMargin = 8;
    ScrollView& list = *GetObject().GetComponentInParent<ScrollView>();
    // The row's height has just changed, so positions must be laid out again before they are read.
    list.Content().GetObject().GetComponent<LayoutGroup>()->Arrange();
    // Distance from the list's top to the row's lower edge: height 260 at y -500 gives 130 + 500 +
    // 8 = 638. A viewport of 400 then needs an offset of 238.
    const float foot = GetTransform().Size().y / 2 - GetTransform().AnchoredPosition().y + kMargin;
    // The maximum means the list only scrolls onwards, never back.
    list.SetOffset(std::max(list.Offset(), foot - list.ViewportLength()));
}

}  // namespace gravelark
