// The map editor's list rows and labelled fields.
#pragma once

#include "foundation/kit/controls.h"

namespace gravelark {

class MapEditorEntry : public Component {
public:
    // The first row of a list; `UIHelper::ResizeListEntries` makes the others from it.
    static MapEditorEntry& Build(GameObject& list, float height);

    // Replaces what the row showed and did before.
    void Show(std::string name, std::string_view text, Action onClick);
    void SetHighlight(bool highlighted);
    Button& button() const { return *m_button; }

private:
    Handle<Text> m_nameText;
    Handle<Button> m_button;
    Handle<Image> m_bgImage;
};

class EditFieldEntry : public Component {
public:
    static constexpr float kHeight = 50;

    // The label stands above the field. The object is called `name`, which is also the label's first text.
    static EditFieldEntry& Build(kit::Parent parent, std::string_view name, const kit::Place& place);

    Text& nameText() const { return *m_nameText; }
    InputField& valueText() const { return *m_valueText; }

    // Both give 0 for a text that is no such number.
    int ReadInt() const;
    float ReadFloat() const;
    void Show(int value);
    void Show(float value);

private:
    Handle<Text> m_nameText;
    Handle<InputField> m_valueText;
};

}  // namespace gravelark
