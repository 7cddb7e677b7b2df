// A button that shows one of several options, and opens a list of them all.
#pragma once

#include <string>
#include <vector>

#include "platform/render/text_style.h"
#include "platform/scene/handle.h"
#include "platform/ui/button.h"

namespace gravelark {

class Text;

struct DropdownOption {
    std::string text;
    Sprite picture{};
};

struct DropdownLook {
    Sprite list{};
    Sprite highlight{};
    Color highlightColor{};
    TextStyle text{};
    Color textColor{};
    float rowHeight = 40;
};

class Dropdown : public Button {
public:
    Dropdown(Text& caption, Image& captionPicture, const DropdownLook& look);

    // Raised for every change, by the list or by `SetValue`.
    Event<int> onValueChanged;

    const std::vector<DropdownOption>& Options() const { return m_options; }
    // Selects the first, without raising the event.
    void SetOptions(std::vector<DropdownOption> options);

    int Value() const { return m_value; }
    // Keeps within the options.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);

    // The rows of the open list are named "Option 0", "Option 1" and so on.
    bool IsOpen() const;
    void Open();
    void Close();

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    void AddRow(GameObject& parent, int index, float width);

    Handle<Text> m_caption;
    Handle<Image> m_captionPicture;
    DropdownLook m_look;
    std::vector<DropdownOption> m_options;
    int m_value = 0;
    Handle<GameObject> m_overlay;
};

}  // namespace gravelark
