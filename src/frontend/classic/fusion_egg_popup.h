// The dialogue in which three eggs of each of two birds of one kind become an egg of the next kind.
#pragma once

#include <array>

#include "frontend/classic/bird_rules.h"
#include "frontend/classic/bird_widgets.h"
#include "frontend/classic/classic_screen.h"

namespace gravelark {

class ScrollView;

// One bird on offer.
class FusionEntry : public Component {
public:
    static void Build(GameObject& object);

    void Setup(int birdId);
    Button& button() const { return *m_button; }

private:
    Handle<Button> m_button;
    Handle<Image> m_picture;
    Handle<Text> m_nameText;
    EggPips m_pips;
    Handle<GameObject> m_subLayer;  // marks a bird that a fusion would not use up
};

class FusionEggPopup : public ClassicScreen {
public:
    static void Build(GameObject& object);

    void Show();
    // Takes both choices back.
    void OnCancel();
    void Reload();
    void OnSelectBird(int birdId);
    void OnConfirm();
    void OnBackKey() override { m_leftBirdId == kNoBird ? Hide() : OnCancel(); }

private:
    struct Side {
        Handle<GameObject> layer;
        Handle<Image> picture;
        Handle<Text> name;
    };

    void BuildSides(GameObject& bench);
    void BuildChoices(GameObject& area);
    void ShowSide(const Side& side, int birdId) const;

    Handle<Button> m_closeButton;
    Handle<GameObject> m_selectorLayer, m_emptyLayer, m_confirmingLayer;
    Handle<ScrollView> m_list;
    std::vector<Handle<FusionEntry>> m_fusionEntries;
    Handle<Transform> m_sideTF;  // rings the side that is chosen next
    std::array<Side, 2> m_selected;
    int m_leftBirdId = kNoBird;
    int m_rightBirdId = kNoBird;
};

}  // namespace gravelark
