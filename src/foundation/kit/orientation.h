// Components that follow the way the device is held.
#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"

namespace gravelark {

class CanvasGroup;
class CanvasScaler;
class Text;

// Works out the orientation every frame, and calls the hooks of its kinds.
class ResolutionManager : public Component {
public:
    static constexpr std::string_view kPortrail = "Portrail";
    static constexpr std::string_view kLandscape = "Landscape";

    int RefX = 540;
    int RefY = 960;

    void Check();

protected:
    virtual void OnSetUp() {}
    virtual void OnUpdate() {}
    virtual void OnHandle() {}
    virtual void OnHanleChangeViewGP() {}

    void Awake() override;
    void Start() override;
    void Update() override;

    float ratio = 1;
    std::string_view orient = kPortrail;
    std::string_view orientStart;  // the one last applied; empty before the first

private:
    void MeasureRatio() { ratio = static_cast<float>(RefY) / static_cast<float>(RefX); }
};

// Shows the portrait or the landscape copy of a view.
class ChangeView : public ResolutionManager {
public:
    // With `deactivateHidden` the other copy is deactivated, not only made transparent.
    ChangeView(CanvasGroup& portrail, CanvasGroup& landscape, bool deactivateHidden = false);

    // Applies the current orientation to both copies, without recording it.
    void Open();

protected:
    void OnSetUp() override;
    void OnUpdate() override;
    void OnHandle() override { OnUpdate(); }

private:
    void SetShown(CanvasGroup& copy, bool shown) const;

    Handle<CanvasGroup> portrailCanvasGroup;
    Handle<CanvasGroup> landscapeCanvasGroup;
    bool alwaysHide;
};

// On the game canvas: sets the camera's size and the canvas's reference resolution. With the two equal, the
// canvas has the scale 2 that the horde's steering is tuned to.
class ChangeViewGameplay : public ResolutionManager {
public:
    int sizeCamera_Portrail = 960;
    int sizeCamera_Landscape = 1680;
    int refWidth_Landscape = 1680;
    int refHeight_Landscape = 945;
    int refWidht_Portrail = 960;
    int refHeight_Portrail = 1707;

    // Applies the orientation now, for a builder that measures the canvas.
    void Apply();

protected:
    void OnSetUp() override;
    void OnHanleChangeViewGP() override;

private:
    Handle<CanvasScaler> canvasScaler;
};

// For a screen with a single layout, built in portrait: enlarges chosen elements and labels in landscape.
class FixFortune : public ResolutionManager {
public:
    std::vector<Handle<Transform>> transforms;
    std::vector<Handle<Text>> texts;
    std::vector<Handle<Text>> textUI;  // these keep to whole font sizes
    float ratioRate = 1;

    std::string_view GetCurrentOrient() const { return orient; }

protected:
    void OnSetUp() override;
    void OnUpdate() override;
    void Start() override;

private:
    struct Sizes {
        std::vector<Vector2> sizeDeltas;
        std::vector<float> fontSizes;
        std::vector<int> fontSizesUI;
    };

    Sizes Measure(float factor) const;

    Sizes m_portrail;
    Sizes m_landscape;
};

}  // namespace gravelark
