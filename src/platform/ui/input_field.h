// One line of editable text. A click starts an edit with everything selected, so that typing replaces it. The
// return key or a touch elsewhere ends the edit, and the back key gives it up.
#pragma once

#include <string>

#include "platform/scene/handle.h"
#include "platform/ui/pointer.h"

namespace gravelark {

class Image;
class Text;

class InputField : public PointerHandler {
public:
    // The label is left-aligned. The cursor, a sibling before it, serves as the caret and as the selection.
    InputField(Text& label, Image& cursor);

    Event<const std::string&> onEndEdit;

    const std::string& GetText() const { return m_text; }
    // Raises no event.
    void SetText(std::string_view text);

    void SetReadOnly(bool readOnly);

    bool IsFocused() const;
    // Whether the keyboard belongs to some field just now.
    static bool AnyFocused();

    void OnPointerClick(const PointerEvent&) override;

    // Ends the edit of the focused field, unless it is the one that has just been pressed.
    static void NotePress(const PointerHandler* pressed);

protected:
    void Update() override;
    void OnDisable() override;

private:
    void ReadKeys();
    void EndEdit();
    void Redraw();

    Handle<Text> m_label;
    Handle<Image> m_cursor;
    std::string m_text;
    std::string m_textBeforeEdit;
    bool m_readOnly = false;
    bool m_allSelected = false;
    float m_blinkTime = 0;
};

}  // namespace gravelark
