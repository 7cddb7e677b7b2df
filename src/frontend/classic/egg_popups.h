// The offer of an egg, and the popup in which a bird hatches.
#pragma once

#include "frontend/classic/classic_screen.h"

namespace gravelark {

class BuyEggPopup : public ClassicScreen {
public:
    static void Build(GameObject& object);

    void Show() { Open(); }
    // The offer stays open unless an egg was bought.
    void OnBuy();
};

class BreakEggPopup : public ClassicScreen {
public:
    static void Build(GameObject& object);

    void Show(int eggIdx);

private:
    Routine Hatch();

    Handle<Text> m_eggNameText, m_kindText;
    Handle<Image> m_egg, m_bird;
    Handle<GameObject> m_hatched, m_shellTop;
};

}  // namespace gravelark
