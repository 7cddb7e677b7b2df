// Gives the device's back key its meaning in the game scene, with a stack of the names of the open views.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace gravelark {

class View;

class BackBtnManager : public Component {
public:
    // Null in a scene that has none.
    static BackBtnManager* Instance();

    // Has the back key close this view: each showing puts its name on top of the stack.
    static void Follow(View& view);
    // An empty, hidden popup view that the key closes.
    static View& AddPopup(GameObject& parent, std::string_view name);

    // A name whose view is not visible when the key is pressed is dropped, so a view that closes by its
    // own button need not remove itself. Open a view over the one that it returns to, and leave that shown.
    void AddView(std::string_view name);
    void RemoveView(std::string_view name);
    const std::vector<std::string>& OpenViews() const { return curUIViews; }

    // What the key does outside a run and its popups: closes the top view and returns to the one below.
    void CloseTopView();
    void HideCurUI(int indexInLst);
    void ShowPreUI(int indexInLst);
    void QuitGame();

    // While set, the key does not open the pause view.
    bool isEndGame = false;
    // While clear, the stack is frozen.
    bool canBackBtn = true;

protected:
    void Awake() override;

private:
    void Update() override;
    // Returns whether the key did anything, which the click sound tells.
    bool HandleBackKey();
    bool TogglePause();
    void DropClosedViews();
    int TopIndex() const { return static_cast<int>(curUIViews.size()) - 1; }

    std::vector<std::string> curUIViews;  // oldest first
};

}  // namespace gravelark
