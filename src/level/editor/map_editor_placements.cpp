// The map editor's preview, and the placements in it.
#include <fmt/core.h>

#include <array>

#include "data/checked.h"
#include "data/game_defines.h"
#include "foundation/popups/ui_helper.h"
#include "foundation/simple_object_pool.h"
#include "level/editor/editor_entries.h"
#include "level/editor/editor_sample_object.h"
#include "level/editor/map_editor.h"
#include "level/editor/placement_looks.h"
#include "platform/scene/input.h"

namespace gravelark {
namespace {

using GameDefines::GAME_UNIT;
using GameDefines::HEIGHT_PAD;
using GameDefines::VEHICLE_ZONES;

// Taken off the right end of a ground, so that two neighbouring runs of different height can be
// told apart. In columns, like the sizes given to `AddGround`.
constexpr float kSeamWidth = 0.05f;
// How far below the road a gap that is too wide to jump has its buffer.
constexpr float kBufferDrop = 4.3f;
// Extra length to scroll past the last column, so that the tag of a placement near the end can be
// brought into view.
constexpr float kRoomForLastTag = 5 * GAME_UNIT;
// The arrow keys move a placement between row 0 and this one.
constexpr int kTopRow = 1;
constexpr int kColumnsKeptFree = 2;  // at the level's end

// ObjectType, SizeX, SizeY, MapX, MapY, Count
constexpr std::array<PlacementObjectInfo, 7> kNewPlacements{{
    {ObjectType::Vehicle, VEHICLE_ZONES[0].x, VEHICLE_ZONES[0].y, 0, 0, 0},
    {ObjectType::Human, 1, 1, 0, 0, 1},
    {ObjectType::Bomb, 1, 1, 0, 0, 1},
    {ObjectType::Diamond, 3, 2, 0, 0, 1},
    {ObjectType::CarRace, 10, 1, 0, 0, 10},
    {ObjectType::PlaneRace, 10, 1, 0, 0, 10},
    {ObjectType::Bonus, 1, 1, 0, 0, 50},
}};

// The size follows the count for some kinds.
void SetCount(PlacementObjectInfo& placement, int count) {
    placement.Count = count;
    // Groups widen by a column for every three more: a count of 1 gives 2 / 3 + 1 = 1 column, 2
    // gives 3 / 3 + 1 = 2, and 5 gives 6 / 3 + 1 = 3. The sum is made in 64 bits because adding 1
    // to the largest int would overflow.
    if (placement.ObjectType == ObjectType::Human || placement.ObjectType == ObjectType::Bomb) {
        const int columns = Saturate(std::int64_t{count} + 1) / 3 + 1;
        placement.SizeX = static_cast<float>(columns);
    } else if (placement.ObjectType == ObjectType::Vehicle) {
        // For a vehicle the count is the index of the car, so it has to be brought into range
        // before the next two lines look up the size with it.
        placement.Count = std::clamp(count, 0, GameDefines::kCarIdCount - 1);
        placement.SizeX = VEHICLE_ZONES[placement.Count].x;
        placement.SizeY = VEHICLE_ZONES[placement.Count].y;
    }
}

// Obeys the first arrow key of this frame. False when there is none, or the placement is at its limit.
bool Nudge(PlacementObjectInfo& placement, int columns) {
    // Hands back whether it moved anything, which tells `Update` if there is something to redraw.
    const auto step = [](int& value, bool allowed, int by) {
        if (allowed) value += by;
        return allowed;
    };
    // Since the keys are tested in turn, Up held back by the top row ends the search, even if Left
    // went down in the same frame.
    if (Input::KeyDown(Key::Up)) return step(placement.MapY, placement.MapY < kTopRow, 1);
    if (Input::KeyDown(Key::Down)) return step(placement.MapY, placement.MapY > 0, -1);
    if (Input::KeyDown(Key::Left)) return step(placement.MapX, placement.MapX > 0, -1);
    // On a level of 100 columns the last step to the right goes from 97 to 98.
    if (Input::KeyDown(Key::Right))
        return step(placement.MapX, placement.MapX < columns - kColumnsKeptFree, 1);
    return false;
}

// Samples come from a pool, so a button may still carry the action of an earlier use. Without the
// clearing, one click would run both, the old one with an outdated index.
void Rebind(Button& button, Action action) {
    button.onClick.Clear();
    button.OnClick(std::move(action));
}

}  // namespace

// Rebuilds the whole preview and is the one to call when the heights have changed. For a change to
// the placements alone, `OnFillLevelObjects` is enough and leaves the grounds standing.
void MapEditor::OnFillWorkingLevel() {
    m_activeGrounds.clear();
    m_activeObjects.clear();
    m_samplePool->ClearAll();

    const std::vector<int>& heights = m_workingLevel.GetHeightMap();
    const int columns = static_cast<int>(heights.size());
    // Each pass handles one run of equal heights, and `end` carries over as the start of the next.
    // Heights 0 0 0 1 1 give a run at column 0 of length 3 and one at column 3 of length 2. A run
    // has at least its own first column, so the loop moves on every time.
    for (int column = 0, end = 0; column < columns; column = end) {
        while (end < columns && heights[end] == heights[column]) ++end;
        const int length = end - column;
        if (heights[column] != LevelConfig::kGap) {
            // The height is `top` plus 1 so that the foot lies one unit below the road whatever
            // the level of the ground.
            const float top = static_cast<float>(heights[column]) * HEIGHT_PAD;
            AddGround(fmt::format("Ground_{}x{}", column, length), Vector2(column, top),
                      {static_cast<float>(length) - kSeamWidth, top + 1});
        } else if (length > MaxJump()) {
            // The buffer stands where the longest jump ends: for a gap of 12 from column 20 and a
            // jump of 9, at column 29. It takes its height and its name from the ground after the
            // gap, column 32. A gap can run to the end of the level, where `end` is past the last
            // height, hence `ValueAt`.
            const float top = static_cast<float>(ValueAt(heights, end)) * HEIGHT_PAD;
            AddGround(fmt::format("GroundBuffer_{}x{}", end, 1),
                      Vector2(column + MaxJump(), top - kBufferDrop), {1, top + 1});
        }
    }
    // Has to follow the loop, because the new grounds get their pictures here and not in
    // `AddGround`.
    RefreshSkin();
    FillRuler(columns);

    const float width = static_cast<float>(columns) * GAME_UNIT;
    m_objectsRect->SetSizeDelta({width, m_objectsRect->SizeDelta().y});
    m_objectLayerScrollRect->SetContentLength(width + kRoomForLastTag);
    // The same offset is set once more because the length has just changed, and this level may be
    // shorter than the one shown before.
    m_objectLayerScrollRect->SetOffset(m_objectLayerScrollRect->Offset());
    OnFillLevelObjects();
}

EditorSampleObject& MapEditor::NewSample(std::string name) {
    EditorSampleObject& sample = *m_samplePool->New<EditorSampleObject>();
    sample.GetObject().SetName(std::move(name));
    // A reused sample would otherwise keep its old place among its siblings. Moved to the end, the
    // samples lie in the order they were asked for, with placements after the grounds.
    sample.GetObject().SetAsLastSibling();
    return sample;
}

void MapEditor::AddGround(std::string name, Vector2 mapPos, Vector2 size) {
    EditorSampleObject& sample = NewSample(std::move(name));
    sample.SetMapPos(mapPos);
    sample.SetSize(size);
    m_activeGrounds.emplace_back(sample);
}

void MapEditor::FillRuler(int columns) {
    // Rounded up so that the last few columns get a mark too: 12 columns need (12 + 4) / 5 = 3
    // marks, at 0, 5 and 10.
    const int marks = (columns + kColumnsPerRulerMark - 1) / kColumnsPerRulerMark;
    UIHelper::ResizeListEntries(m_rulerMarks, marks);
    for (int i = 0; i < marks; ++i) {
        const int column = i * kColumnsPerRulerMark;
        m_rulerMarks[i]->SetText(std::to_string(column));
        m_rulerMarks[i]->GetTransform().SetAnchoredPosition({static_cast<float>(column) * GAME_UNIT, 0});
    }
}

void MapEditor::OnFillLevelObjects() {
    // Switches off the placements' samples one by one, as the grounds come from the same pool and
    // have to stay.
    for (EditorSampleObject* sample : m_activeObjects) sample->GetObject().SetActive(false);
    m_activeObjects.clear();

    const std::vector<PlacementObjectInfo>& placements = m_workingLevel.PlacementObjects;
    UIHelper::ResizeListEntries(m_objectInfoEntries, static_cast<int>(placements.size()));
    for (int i = 0; i < std::ssize(placements); ++i) {
        const PlacementObjectInfo& placement = placements[i];
        const std::string kind = KindName(placement.ObjectType);
        EditorSampleObject& sample = NewSample(fmt::format("{}.{}", kind, placement.MapX));
        // The actions hold the index the placement has now. Whatever adds, removes or reorders
        // placements must therefore fill the list again, or a click would reach the wrong one.
        Rebind(sample.selectObjectButton(), [this, i] { OnSelectLevelObject(i); });
        Rebind(sample.deleteObjectButton(), [this, i] { OnDeleteLevelObject(i); });
        sample.SetObject(placement);
        m_activeObjects.emplace_back(sample);

        m_objectInfoEntries[i]->Show(fmt::format("Placement {}", i), fmt::format("{} - {}", i, kind),
                                     [this, i] {
                                         OnSelectLevelObject(i);
                                         // A row in the list may belong to a placement far along
                                         // the road, whereas one clicked in the preview is in view
                                         // already and needs no scrolling.
                                         BringIntoView(m_workingLevel.PlacementObjects[i].MapX);
                                     });
    }

    // A generated level's list is not in the order of the road.
    std::vector<Handle<EditorSampleObject>> alongTheRoad = m_activeObjects;
    // The sorting is done on a copy, since `m_activeObjects` has to stay in step with the
    // placements for highlighting by index. The tags get the rank along the road, not that index.
    std::ranges::stable_sort(alongTheRoad, {}, [](const auto& sample) { return sample->mapPos().x; });
    for (int i = 0; i < std::ssize(alongTheRoad); ++i) alongTheRoad[i]->HangTag(i);
    ShowStatistics();
}

void MapEditor::ShowStatistics() {
    const auto count = [this](ObjectType kind) {
        return std::ranges::count(m_workingLevel.PlacementObjects, kind, &PlacementObjectInfo::ObjectType);
    };
    // For a longest jump of 9 this shows 5/7/9/11: half rounded up, the middle of the two, the
    // longest itself, and two columns beyond it.
    const int longest = MaxJump();
    const int shortest = (longest + 1) / 2;
    m_infoText->SetText(fmt::format(
        "Map Size: {} cells\n<size=11>minJump/medJump/maxJump/impJump</size> far: "
        "{}/{}/{}/{}\nnumHumanGroup: {}\n"
        "numStaticVehicle: {}\nnumMovingVehicle: {}\nnumBombGroup: {}\nnumDiamondGroup: {}\nnumbonus: {}\n",
        m_workingLevel.HeightMap.size(), shortest, (longest + shortest) / 2, longest, longest + 2,
        count(ObjectType::Human), count(ObjectType::Vehicle),
        count(ObjectType::CarRace) + count(ObjectType::PlaneRace), count(ObjectType::Bomb),
        count(ObjectType::Diamond), count(ObjectType::Bonus)));
}

// Null when the selection is not an index in the list. The pointer goes into the vector, so it
// must not be used after a placement has been added, removed or sorted.
PlacementObjectInfo* MapEditor::SelectedPlacement() {
    return ElementAt(m_workingLevel.PlacementObjects, m_selectingObject);
}

void MapEditor::OnSelectLevelObject(int idx) {
    m_selectingObject = idx;
    for (int i = 0; i < std::ssize(m_objectInfoEntries); ++i) m_objectInfoEntries[i]->SetHighlight(i == idx);
    const PlacementObjectInfo* placement = SelectedPlacement();
    // With nothing selected there is no placement to take a typed value, so the fields are locked.
    for (EditFieldEntry* field : m_objectInfos) field->valueText().SetReadOnly(!placement);
    m_workingLevelObjectNameText->SetText(placement ? KindName(placement->ObjectType) : "None");
    if (!placement) return;

    m_objectInfos[kMapX]->Show(placement->MapX);
    m_objectInfos[kMapY]->Show(placement->MapY);
    m_objectInfos[kSizeX]->Show(placement->SizeX);
    m_objectInfos[kSizeY]->Show(placement->SizeY);
    m_objectInfos[kCount]->Show(placement->Count);
    m_customCountText->SetText(CountCaption(placement->ObjectType));
    for (int i = 0; i < std::ssize(m_activeObjects); ++i) m_activeObjects[i]->SetHighlight(i == idx);
}

void MapEditor::NewLevelObject(int objectType) {
    if (!HasIndex(kNewPlacements, objectType)) return;
    std::vector<PlacementObjectInfo>& placements = m_workingLevel.PlacementObjects;
    // The index the new placement will have at the end of the list, noted before it is added so
    // that the sort can follow it.
    m_selectingObject = static_cast<int>(placements.size());
    // The first column in view: scrolled by 2.6 columns, the placement lands in column 2.
    placements.emplace_back(kNewPlacements[objectType]).MapX =
        static_cast<int>(m_objectLayerScrollRect->Offset() / GAME_UNIT);
    SortKeepingSelection();
    RedrawSelection();
}

void MapEditor::OnChangedLevelObjectInfo(int idx) {
    PlacementObjectInfo* placement = SelectedPlacement();
    if (!placement || !HasIndex(m_objectInfos, idx)) return;
    const EditFieldEntry& field = *m_objectInfos[idx];
    switch (static_cast<PlacementField>(idx)) {
        case kMapX:
            // The column decides the order of the list, so this field alone calls for a sort. The
            // pointer may refer to another placement afterwards.
            placement->MapX = field.ReadInt();
            SortKeepingSelection();
            break;
        case kMapY: placement->MapY = field.ReadInt(); break;
        case kSizeX: placement->SizeX = field.ReadFloat(); break;
        case kSizeY: placement->SizeY = field.ReadFloat(); break;
        case kCount: SetCount(*placement, field.ReadInt()); break;
    }
    // Also writes the values back into the fields, which shows a count that was clamped and a size
    // that followed it.
    RedrawSelection();
}

void MapEditor::OnDeleteLevelObject(int idx) {
    std::vector<PlacementObjectInfo>& placements = m_workingLevel.PlacementObjects;
    if (!HasIndex(placements, idx)) return;
    placements.erase(placements.begin() + idx);
    // The placements behind the erased one have moved up by one, and their buttons need the new
    // indices.
    OnFillLevelObjects();
}

void MapEditor::SortLevelObjects() {
    std::ranges::stable_sort(m_workingLevel.PlacementObjects, {}, &PlacementObjectInfo::MapX);
}

void MapEditor::SortKeepingSelection() {
    // Needs a valid selection, as it is used without a check. The new index is the number of
    // placements that will stand before the selected one, counted before the sort. With columns 5,
    // 3, 5 and the third selected, the 3 and the first 5 count, which gives 2. The count agrees
    // with the result because the sort is stable.
    const std::vector<PlacementObjectInfo>& placements = m_workingLevel.PlacementObjects;
    const int column = placements[m_selectingObject].MapX;
    int before = 0;
    for (int i = 0; i < std::ssize(placements); ++i) {
        before += placements[i].MapX < column || (placements[i].MapX == column && i < m_selectingObject);
    }
    SortLevelObjects();
    m_selectingObject = before;
}

void MapEditor::RedrawSelection() {
    // The filling comes first, since it hands out the samples and rows that the selection then
    // highlights.
    OnFillLevelObjects();
    OnSelectLevelObject(m_selectingObject);
}

void MapEditor::Update() {
    PlacementObjectInfo* placement = SelectedPlacement();
    // While a text field has the focus, the arrow keys belong to its cursor.
    if (!placement || !m_objectListLayer->ActiveSelf() || InputField::AnyFocused()) return;
    const int columnBefore = placement->MapX;
    if (!Nudge(*placement, static_cast<int>(m_workingLevel.HeightMap.size()))) return;
    // Read before the sort, after which the pointer may stand for a different placement.
    const int column = placement->MapX;
    if (column != columnBefore) SortKeepingSelection();
    RedrawSelection();
    BringIntoView(column);
}

void MapEditor::BringIntoView(int column) {
    ScrollView& scroll = *m_objectLayerScrollRect;
    const float x = static_cast<float>(column) * GAME_UNIT;
    // A column already in view leaves the preview where it is, so it does not jump with every key
    // press.
    if (x >= scroll.Offset() && x <= scroll.Offset() + scroll.ViewportLength()) return;
    // A scroll still gliding would carry the view away from the offset set next.
    scroll.StopMovement();
    scroll.SetOffset(x - scroll.ViewportLength() / 2);
}

void MapEditor::OnChangeSkin() {
    m_currentSkin = m_skinGroundDropDown->Value();
    RefreshSkin();
}

void MapEditor::RefreshSkin() {
    // One index serves the scenery and the ground pictures, so the two lists have to be in the
    // same order.
    const PreviewScenery scenery = ValueAt(m_scenery, m_currentSkin);
    m_sky->SetSprite(scenery.sky);
    m_horizon->SetSprite(scenery.horizon);
    // Horizons differ in height, so the band is cut anew to the picture's own height, with its
    // foot on the road.
    kit::Put(*m_horizon, kit::BottomBand(0, scenery.horizon.size.y));
    for (EditorSampleObject* ground : m_activeGrounds) {
        ground->SetGround(ValueAt(m_skinGrounds, m_currentSkin), scenery.filling);
    }
}

}  // namespace gravelark
