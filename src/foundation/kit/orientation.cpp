/*
 * Finds out on each update whether the screen is portrait or landscape, and lets derived
 * components adapt to it. Awake measures the ratio and calls OnSetUp; from then on Update stores
 * the orientation, calls OnUpdate, then the camera and canvas hook, then OnHandle. ChangeView and
 * FixFortune compare `orient` with `orientStart` and do nothing until it changes, while
 * ChangeViewGameplay sets its values again every time.
 */
#include "foundation/kit/orientation.h"

#include "platform/render/canvas_group.h"
#include "platform/render/text.h"
#include "platform/scene/camera.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"

namespace gravelark {

void ResolutionManager::Awake() {
    // Must come before OnSetUp, where FixFortune multiplies its landscape sizes by this ratio, 960
    // / 540 or about 1.78 by default.
    MeasureRatio();
    OnSetUp();
    orient = kPortrail;
}

void ResolutionManager::Start() {
    MeasureRatio();
}

void ResolutionManager::Update() {
    Check();
    OnHanleChangeViewGP();
    OnHandle();
}

void ResolutionManager::Check() {
    orient = IsPortrait(Screen::Size()) ? kPortrail : kLandscape;
    OnUpdate();
}

ChangeView::ChangeView(CanvasGroup& portrail, CanvasGroup& landscape, bool deactivateHidden)
    : portrailCanvasGroup(portrail), landscapeCanvasGroup(landscape), alwaysHide(deactivateHidden) {}

void ChangeView::OnSetUp() {
    portrailCanvasGroup->GetObject().SetActive(true);
    landscapeCanvasGroup->GetObject().SetActive(true);
}

void ChangeView::OnUpdate() {
    if (orient == orientStart) return;
    Open();
    orientStart = orient;
}

void ChangeView::Open() {
    SetShown(*portrailCanvasGroup, orient == kPortrail);
    SetShown(*landscapeCanvasGroup, orient == kLandscape);
}

void ChangeView::SetShown(CanvasGroup& copy, bool shown) const {
    copy.SetAlpha(shown ? 1 : 0);
    // Transparency alone would leave the unseen copy open to input, so interaction and touches are
    // switched off with it.
    copy.SetInteractable(shown);
    copy.SetBlocksTouches(shown);
    if (alwaysHide) copy.GetObject().SetActive(shown);
}

void ChangeViewGameplay::OnSetUp() {
    canvasScaler = GetObject().GetComponent<CanvasScaler>();
}

void ChangeViewGameplay::Apply() {
    // The hook uses the scaler found here and the orientation that Check stores, so it has to come
    // last.
    OnSetUp();
    Check();
    OnHanleChangeViewGP();
}

void ChangeViewGameplay::OnHanleChangeViewGP() {
    const bool portrait = orient == kPortrail;
    Camera::Main().SetOrthographicSize(
        static_cast<float>(portrait ? sizeCamera_Portrail : sizeCamera_Landscape));
    canvasScaler->SetReferenceResolution(portrait ? Vector2(refWidht_Portrail, refHeight_Portrail)
                                                  : Vector2(refWidth_Landscape, refHeight_Landscape));
}

void FixFortune::OnSetUp() {
    m_portrail = Measure(1);
    m_landscape = Measure(ratio * ratioRate);
}

void FixFortune::Start() {
    ResolutionManager::Start();
    OnUpdate();
}

void FixFortune::OnUpdate() {
    if (orient == orientStart) return;
    const Sizes& sizes = orient == kPortrail ? m_portrail : m_landscape;
    // Sizes are matched to elements by index, so the lists must be filled before OnSetUp and keep
    // their order afterwards.
    for (std::size_t i = 0; i < sizes.sizeDeltas.size(); ++i)
        transforms[i]->SetSizeDelta(sizes.sizeDeltas[i]);
    for (std::size_t i = 0; i < sizes.fontSizes.size(); ++i) texts[i]->SetFontSize(sizes.fontSizes[i]);
    for (std::size_t i = 0; i < sizes.fontSizesUI.size(); ++i) {
        textUI[i]->SetFontSize(static_cast<float>(sizes.fontSizesUI[i]));
    }
    orientStart = orient;
}

FixFortune::Sizes FixFortune::Measure(float factor) const {
    Sizes sizes;
    for (const Transform* element : transforms) sizes.sizeDeltas.push_back(element->SizeDelta() * factor);
    for (const Text* label : texts) sizes.fontSizes.push_back(label->FontSize() * factor);
    // The cast drops the fraction: size 24 at a factor of 960 / 540 gives 42.67, kept as 42.
    for (const Text* label : textUI)
        sizes.fontSizesUI.push_back(static_cast<int>(label->FontSize() * factor));
    return sizes;
}

}  // namespace gravelark
