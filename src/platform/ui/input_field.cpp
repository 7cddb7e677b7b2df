/*
 * Edits one line of text in whichever field has the focus. The focus is a single handle that all
 * fields share, so a field that takes it takes it from another. A click saves the text in
 * `m_textBeforeEdit`, `Update` then reads keys and redraws, and `EndEdit` drops the focus before
 * it raises the event. `NotePress` has to run before the click on another field, or the old one
 * would lose the focus without its event.
 */
#include "platform/ui/input_field.h"

#include "platform/render/image.h"
#include "platform/render/text.h"
#include "platform/scene/game_object.h"
#include "platform/scene/input.h"
#include "platform/scene/time.h"

namespace gravelark {
namespace {

constexpr float kBlinkSeconds = 1;
constexpr float kCaretWidth = 2;
constexpr float kSelectionAlpha = 0.35f;
constexpr float kReadOnlyAlpha = 0.4f;

struct Focus {
    Handle<InputField> field;
};

Handle<InputField>& FocusedField() {
    return EngineLocal<Focus>().field;
}

void DropLastCharacter(std::string& utf8) {
    // Bytes after the first of a UTF-8 character have the top bits 10. For the two bytes C3 A9 the
    // loop removes A9, and the line after it C3.
    const auto continues = [](char byte) { return (byte & 0xc0) == 0x80; };
    while (!utf8.empty() && continues(utf8.back())) utf8.pop_back();
    if (!utf8.empty()) utf8.pop_back();
}

}  // namespace

InputField::InputField(Text& label, Image& cursor)
    : m_label(label), m_cursor(cursor), m_text(label.GetText()) {
    cursor.GetObject().SetActive(false);
}

void InputField::SetText(std::string_view text) {
    m_text = text;
    Redraw();
}

void InputField::SetReadOnly(bool readOnly) {
    m_readOnly = readOnly;
    // Drops the focus without raising `onEndEdit`; what was typed so far stays.
    if (readOnly && IsFocused()) FocusedField() = nullptr;
    Redraw();
}

bool InputField::IsFocused() const {
    return FocusedField() == this;
}

bool InputField::AnyFocused() {
    return FocusedField() != nullptr;
}

void InputField::NotePress(const PointerHandler* pressed) {
    InputField* focused = FocusedField();
    if (focused && focused != pressed) focused->EndEdit();
}

void InputField::OnPointerClick(const PointerEvent&) {
    if (m_readOnly) return;
    // Must be read before the focus moves here. A second click finds the field focused, so it only
    // lifts the selection and leaves the saved text alone.
    m_allSelected = !IsFocused();
    if (!IsFocused()) m_textBeforeEdit = m_text;
    FocusedField() = this;
    Redraw();
}

void InputField::Update() {
    if (!IsFocused()) return;
    m_blinkTime = std::fmod(m_blinkTime + Time::UnscaledDelta(), kBlinkSeconds);
    ReadKeys();
    Redraw();
}

void InputField::OnDisable() {
    if (!IsFocused()) return;
    FocusedField() = nullptr;
    m_text = m_textBeforeEdit;
    // The label or the cursor may be gone by now, and `Redraw` needs both.
    if (m_label && m_cursor) Redraw();
}

void InputField::ReadKeys() {
    const bool erase = Input::KeyDown(Key::Backspace) || Input::KeyDown(Key::Delete);
    if (erase || !Input::TypedText().empty()) {
        // Erasing a full selection leaves an empty text, on which `DropLastCharacter` does
        // nothing.
        if (m_allSelected) m_text.clear();
        if (erase) DropLastCharacter(m_text);
        m_text += Input::TypedText();
        m_allSelected = false;
        m_blinkTime = 0;
    }
    // Restored before `EndEdit`, so the event is still raised, but with the old text.
    if (Input::KeyDown(Key::Back)) m_text = m_textBeforeEdit;
    if (Input::KeyDown(Key::Enter) || Input::KeyDown(Key::Tab) || Input::KeyDown(Key::Back)) EndEdit();
}

void InputField::EndEdit() {
    FocusedField() = nullptr;
    Redraw();
    // A copy: a listener may set the text.
    onEndEdit(std::string(m_text));
}

void InputField::Redraw() {
    m_label->SetText(m_text);
    m_label->SetAlpha(m_readOnly ? kReadOnlyAlpha : 1);
    m_cursor->GetObject().SetActive(IsFocused());
    if (!IsFocused()) return;

    const Transform& label = m_label->GetTransform();
    // Text wider than the label leaves the caret at the label's right edge.
    const float textWidth = std::min(m_label->PreferredSize().x, label.Size().x);
    const bool selection = m_allSelected && !m_text.empty();
    const float width = selection ? textWidth : kCaretWidth;
    // For a label that starts at -100 with text 60 wide, the caret is centred at -100 + 60 + 1 =
    // -39 and a selection at -100 + 30 = -70.
    const float centre = label.GetRect().min.x + (selection ? 0 : textWidth) + width / 2;
    m_cursor->GetTransform()
        .SetSizeDelta({width, m_label->FontSize()})
        .SetLocalPosition(label.LocalPosition() + Vector2{centre, 0});
    m_cursor->SetAlpha(selection ? kSelectionAlpha : (m_blinkTime < kBlinkSeconds / 2 ? 1 : 0));
}

}  // namespace gravelark
