/*
 * Builds two pieces of the map editor's interface, a clickable list row and a labelled input
 * field, and refills them with new data. Each Build attaches a component to an object and stores
 * handles to the parts it makes there, so the other methods need Build to have run first. Show can
 * then be called again and again on the same parts.
 */
#include "level/editor/editor_entries.h"

#include <fmt/core.h>

#include "foundation/parse_number.h"

namespace gravelark {

using namespace kit;

MapEditorEntry& MapEditorEntry::Build(GameObject& list, float height) {
    const auto builder = [height](GameObject& row) {
        Put(row, Sized(0, height));
        auto& entry = row.AddComponent<MapEditorEntry>();
        entry.m_bgImage = row.AddComponent<Image>(SurfaceSprite(Surface::Plain));
        entry.m_nameText = Label(row, "Label", Fill(10, 2, 10, 0), "", Body(height * 0.5f).Left().Verbatim());
        entry.m_button = row.AddComponent<Button>().SetPressedScale(0.98f);
    };
    return *list.AddChild("Row", builder).GetComponent<MapEditorEntry>();
}

void MapEditorEntry::Show(std::string name, std::string_view text, Action onClick) {
    GetObject().SetName(std::move(name));
    m_nameText->SetText(text);
    // A row is reused for other data, so the old action goes first; otherwise one click would run
    // both.
    m_button->onClick.Clear();
    m_button->OnClick(std::move(onClick));
}

void MapEditorEntry::SetHighlight(bool highlighted) {
    m_bgImage->SetColor(highlighted ? kGreen : kWhite);
}

EditFieldEntry& EditFieldEntry::Build(Parent parent, std::string_view name, const Place& place) {
    GameObject& object = Group(parent, name, place);
    auto& entry = object.AddComponent<EditFieldEntry>();
    entry.m_nameText = Label(object, "Name", TopBand(0, 16, 3), name, Body(13, kCream).Left());
    entry.m_valueText = TextField(object, "Value", BottomBand(0, 34));
    return entry;
}

int EditFieldEntry::ReadInt() const {
    return ParseNumber<int>(m_valueText->GetText()).value_or(0);
}

float EditFieldEntry::ReadFloat() const {
    return ParseNumber<float>(m_valueText->GetText()).value_or(0);
}

void EditFieldEntry::Show(int value) {
    m_valueText->SetText(std::to_string(value));
}

void EditFieldEntry::Show(float value) {
    // The shortest text that reads back as the same float: 0.1f shows as 0.1, where std::to_string
    // would give 0.100000.
    m_valueText->SetText(fmt::format("{}", value));
}

}  // namespace gravelark
