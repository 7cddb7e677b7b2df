// A card with two covered prizes. Rubbing most of an area's middle away pays its prize.
#pragma once

#include <optional>

#include "data/config/config_records.h"
#include "frontend/classic/classic_screen.h"
#include "platform/render/texture.h"

namespace gravelark {

struct PointerEvent;

// One of the two areas. Its object is the mask, one texel to a unit.
class ScratchArea : public Component {
public:
    static ScratchArea& Build(kit::Parent card, std::string_view name, float x);

    Event<const LotteInfo&> onCleared;

    void Cover(const LotteInfo& prize);
    bool IsCleared() const { return m_bCleared; }

    void BeginStroke(const PointerEvent& event);
    void ContinueStroke(const PointerEvent& event);

private:
    void Rub(Vector2 from, Vector2 to);
    void Stamp(Vector2 point);
    bool IsRubbedAway() const;
    void Reveal();

    Handle<Image> m_mask, m_prizeIcon;
    Handle<Text> m_prizeText, m_prizeBalloon;
    std::optional<Texture> m_texture;
    LotteInfo m_prizeInfo;
    Vector2 m_lastPoint{};
    bool m_bCleared = false;
};

class ScratchCard : public ClassicScreen {
public:
    static void Build(GameObject& object);

    // A row of the lottery table, by weight.
    static int RandomPrize();
    static void CollectLotte(const LotteInfo& lotteInfo);

    // Opens a fresh card. `hideCB` runs when it, or the last card bought from it, is closed.
    void Init(Action hideCB);
    void Hide() override;
    void OnBuyButtonClicked();

    void OnScratchLeftBegin(const PointerEvent& event) { m_left->BeginStroke(event); }
    void OnScratchRightBegin(const PointerEvent& event) { m_right->BeginStroke(event); }
    void OnScratchLeftDrag(const PointerEvent& event) { m_left->ContinueStroke(event); }
    void OnScratchRightDrag(const PointerEvent& event) { m_right->ContinueStroke(event); }

    // A card is not thrown away unrubbed.
    void OnBackKey() override {
        if (IsFinished()) Hide();
    }

private:
    bool IsFinished() const { return m_left->IsCleared() && m_right->IsCleared(); }
    using PointerHandler = void (ScratchCard::*)(const PointerEvent&);
    void Bind(ScratchArea& area, PointerHandler begin, PointerHandler drag);
    void ShowButtons();

    Handle<ScratchArea> m_left, m_right;
    Handle<Button> m_buyButton, m_okButton;
    Handle<GameObject> m_hint;
    Action m_onHideCB;
};

}  // namespace gravelark
