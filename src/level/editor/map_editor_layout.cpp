// The map editor's screen: a tool bar, the preview under it, the panels under that, and a status line.
#include <array>

#include "data/game_defines.h"
#include "foundation/kit/kit.h"
#include "foundation/simple_object_pool.h"
#include "level/editor/editor_entries.h"
#include "level/editor/editor_sample_object.h"
#include "level/editor/map_editor.h"
#include "platform/ui/canvas.h"

namespace gravelark {
namespace {

using namespace kit;
using GameDefines::GAME_UNIT;

// A tool is worked with a mouse, so its canvas is finer than the game's.
constexpr Vector2 kEditorCanvas{1280, 720};
constexpr float kEdge = 8;
constexpr float kFieldHeight = EditFieldEntry::kHeight;

// The preview is laid out in the run's pixels, and shown smaller.
constexpr float kPreviewScale = 0.32f;
// The frame's border takes 4 at the top and 4 at the foot, and the 332 left over, divided by 0.32,
// show about 1037 of the run's pixels.
constexpr float kPreviewHeight = 340;
// A buffer for ground at height 0 has its top 4.3 units below the road, so with 4.75 units here
// its upper 0.45 is still in view. A smaller value would push the buffers out of the preview.
constexpr float kRoadHeight =
    4.75f * GAME_UNIT;  // above the preview's foot: room for the tags and the buffers
// In the run's pixels like the road, so about 18 on the canvas.
constexpr float kRulerHeight = 56;

// From the top of the window, in portrait and in landscape.
constexpr float kPreviewTopPortrait = 126;
constexpr float kPreviewTop = 66;
constexpr float kPanelsTopPortrait = kPreviewTopPortrait + kPreviewHeight + kEdge;
// Comes to 66 + 340 + 8 = 414. On a canvas 720 high that leaves 720 - 414 - 30 = 276 for the
// panels, the same height as `kUpperPanelsHeight` gives them in portrait.
constexpr float kPanelsTop = kPreviewTop + kPreviewHeight + kEdge;
constexpr float kPanelsFoot = 30;
constexpr float kUpperPanelsHeight = 276;  // in portrait
// In portrait the tabs and the statistics stand side by side, and 8 + 480 + 8 + 216 + 8 = 720 uses
// up the canvas's short side. Widening one means narrowing the other.
constexpr float kTabsWidth = 480;
constexpr float kStatisticsWidth = 216;

// The name serves twice: as the button's object name and, with a plus before it, as its caption.
struct KindButton {
    std::string_view name;
    Tone tone;
};
// In the order of `NewLevelObject`.
constexpr std::array<KindButton, 7> kKindButtons{{{"Vehicle", Tone::Blue},
                                                  {"Human", Tone::Green},
                                                  {"Bomb", Tone::Red},
                                                  {"Diamond", Tone::Gold},
                                                  {"CarRace", Tone::Orange},
                                                  {"PlaneRace", Tone::Orange},
                                                  {"Bonus", Tone::Purple}}};

// A plain coloured picture that takes no touches, so that it does not get in the way of scrolling
// or clicking on what shares its space.
Image& AddFlat(Parent parent, std::string_view name, const Place& place, Color color) {
    Image& image = Group(parent, name, place).AddComponent<Image>();
    image.SetColor(color);
    image.SetTouchTarget(false);
    return image;
}

void AddCaption(Parent parent, const Place& place, std::string_view text) {
    Label(parent, "Caption", place, text, Body(13, kCream).Left());
}

// The holder carries the name and the place, but it is the list inside that is returned, since
// that is what the editor reads its value from.
Dropdown& AddCaptionedList(Parent parent, std::string_view name, const Place& place) {
    GameObject& holder = Group(parent, name, place);
    AddCaption(holder, TopBand(0, 16, 3), name);
    return DropdownList(holder, "List", BottomBand(0, 34));
}

// Returns the first row.
MapEditorEntry& AddRowGrid(Parent parent, std::string_view name, const Place& place, Vector2 cell) {
    // The rows sit in the scroll's content, which grows with them. The row returned has to become
    // the first element of the caller's entry list, because the list is later resized from there
    // to the number of things to show.
    ScrollView& scroll = Scroll(Panel(parent, name, place, Surface::WellNight), "Scroll", Fill(6));
    GameObject& content = scroll.Content().GetObject();
    content.AddComponent<GridLayoutGroup>(
        GridLayout{.cellSize = cell, .spacing = {4, 4}, .fitContent = true});
    return MapEditorEntry::Build(content, cell.y);
}

// Appends until the list holds `count` fields. A field's index in the list is its number in the
// grid, so the order here is the order in which the editor addresses them.
void AddFields(Parent parent, int count, std::vector<Handle<EditFieldEntry>>& fields) {
    GridLayoutGroup& grid =
        Grid(parent, "Fields", Fill(), {.cellSize = {110, kFieldHeight}, .spacing = {4, 4}});
    while (std::ssize(fields) < count)
        fields.emplace_back(EditFieldEntry::Build(grid, "Field", Sized(110, 50)));
}

// The number of its first column, and a tick for each.
void BuildRulerMark(GameObject& mark) {
    constexpr float kTickWidth = 4;
    constexpr float kShortTick = 26;
    // Exactly one column wide and anchored at the ruler's left end, so that moving the mark by
    // whole columns in `FillRuler` keeps its ticks in line with the road.
    mark.GetTransform().SetAnchor({0, 0.5f}).SetPivot({0, 0.5f}).SetSizeDelta({GAME_UNIT, kRulerHeight});
    mark.AddComponent<Text>("", TextStyle{.size = 40}).SetColor(kLilac);
    for (int column = 0; column < MapEditor::kColumnsPerRulerMark; ++column) {
        // The tall tick belongs to the numbered column, the four short ones to the columns between
        // it and the next mark.
        const float height = column == 0 ? kRulerHeight : kShortTick;
        AddFlat(mark, "Tick", TopLeft(static_cast<float>(column) * GAME_UNIT, 0, kTickWidth, height), kLilac);
    }
}

}  // namespace

// Lives just for the call to `Build` and leaves its results in the editor's handles, which it
// reaches as a friend. The click actions therefore capture the editor itself and not this object,
// which is gone by the time a button is pressed.
class MapEditorLayout {
public:
    explicit MapEditorLayout(MapEditor& editor) : m_editor(editor) {}

    // The backdrop goes in first so that the rest lies over it. The three layers are groups of
    // their own because they are shown and hidden separately; `MapEditor::Update`, for one,
    // ignores the arrow keys while the object list is off.
    void Build(GameObject& screen) {
        Backdrop(screen);
        BuildPreview(screen);
        m_editor.m_statusText =
            Label(screen, "Status", BottomBand(3, 24, 14), "", Body(16).Left().Verbatim());

        m_editor.m_zoneListLayer = Group(screen, "ZoneList");
        BuildZoneList(*m_editor.m_zoneListLayer);
        m_editor.m_levelListLayer = Group(screen, "LevelList");
        BuildNameBar(*m_editor.m_levelListLayer);
        BuildCommandBar(*m_editor.m_levelListLayer);
        BuildTabs(*m_editor.m_levelListLayer);
        m_editor.m_objectListLayer = Group(screen, "ObjectList");
        BuildPlacements(*m_editor.m_objectListLayer);
        BuildStatistics(*m_editor.m_objectListLayer);
    }

private:
    void BuildPreview(GameObject& screen) {
        Image& frame = Panel(screen, "Preview", Fill(), Surface::WellNight);
        // `PutBothWays` takes the place in portrait first, then the one in landscape.
        PutBothWays(frame, TopBand(kPreviewTopPortrait, kPreviewHeight, kEdge),
                    TopBand(kPreviewTop, kPreviewHeight, kEdge));
        GameObject& stage = Group(Group(frame, "Inside", Fill(4)), "Stage");
        // The stage is made 1 / 0.32 = 3.125 times as large as the frame's inside and then shrunk
        // by 0.32, so it fills the frame exactly while everything in it keeps the run's own
        // measures. Both steps start from the lower left corner; with another pivot the stage
        // would slide out of the frame.
        stage.GetTransform().SetAnchors({0, 0}, Vector2{1 / kPreviewScale}).SetPivot({0, 0});
        stage.GetTransform().SetLocalScale(kPreviewScale);

        const float groundFoot = kRoadHeight - GAME_UNIT;
        // Reaches from the top down to the road and lies outside the scroll, so it stays put while
        // the road moves. The horizon is its child and so stands on the road's level.
        m_editor.m_sky = AddFlat(stage, "Sky", Fill(0, 0, 0, kRoadHeight), kWhite);
        m_editor.m_horizon =
            Group(*m_editor.m_sky, "Horizon").AddComponent<Image>(Sprite{}, Image::Mode::Tiled);
        ScrollView& scroll = Scroll(stage, "Road", Fill(), Axis::Horizontal);
        m_editor.m_objectLayerScrollRect = scroll;
        // Hangs directly under the ground's foot, one unit below the road, and inside the scroll's
        // content so that it moves along with the columns.
        GameObject& ruler =
            Group(scroll.Content(), "Ruler", BottomBand(groundFoot - kRulerHeight, kRulerHeight));
        // One mark is enough here; `FillRuler` brings the list to the length of the level.
        m_editor.m_rulerMarks = {ruler.AddChild("Mark", BuildRulerMark).GetComponent<Text>()};

        Transform& objects = Group(scroll.Content(), "Objects").GetTransform();
        // The origin of the map: column 0 at the left edge, height 0 at the road. Samples are
        // placed relative to this point.
        objects.SetAnchor({0, 0}).SetPivot({0, 0}).SetAnchoredPosition({0, kRoadHeight});
        m_editor.m_objectsRect = objects;

        GameObject& pool = screen.AddChild("SamplePool");
        // Grounds and placements are both made from this one sample. Its anchor is the lower left
        // corner, so that positions count from the origin of the map.
        pool.AddChild("EditorSampleObject", [](GameObject& sample) {
            sample.GetTransform().SetAnchor({0, 0});
            EditorSampleObject::Build(sample);
        });
        m_editor.m_samplePool = pool.AddComponent<SimpleObjectPool>();
    }

    void BuildZoneList(GameObject& layer) {
        Text& title = Label(layer, "Title", Fill(), "GRAVELARK MAP EDITOR", Outlined(34, kLime));
        PutBothWays(title, TopBand(36, 52), TopBand(8, 52));
        Image& panel = Panel(layer, "Panel", Fill(), Surface::CardNight);
        PutBothWays(panel, Fill(kEdge, kPanelsTopPortrait, kEdge, kPanelsFoot),
                    Fill(kEdge, kPanelsTop, kEdge, kPanelsFoot));
        Label(panel, "Heading", TopLeft(18, 20, 300, 40), "CHOOSE A ZONE", Outlined(26).Left());
        // These three are measured from the right edge and read as one phrase from left to right:
        // the field takes 190 to 300, the number 134 to 184 and the caption 14 to 130.
        m_editor.m_potionsField =
            EditFieldEntry::Build(panel, "Potions", TopRight(190, 12, 110, kFieldHeight));
        m_editor.m_unlockedZoneText =
            Label(panel, "Unlocked", TopRight(134, 30, 50, 32), "", Outlined(24).Left());
        AddCaption(panel, TopRight(14, 32, 116, 30), "zones unlocked");
        m_editor.m_zonesEntries = {AddRowGrid(panel, "Zones", Fill(12, 72, 12, 16), {300, 52})};
    }

    // Which level this is.
    void BuildNameBar(GameObject& layer) {
        // In landscape this bar shares its line with the command bar: 8 + 700 + 8 + 556 + 8 =
        // 1280, the full width of the canvas. Neither has room to grow there.
        GameObject& bar = Group(layer, "NameBar", TopLeft(kEdge, kEdge, 700, kFieldHeight));
        // Choosing `kNone` as the zone is how the editor is told to leave the current one.
        TextButton(bar, "btn_zones", Left(0, 0, 140, 50), "ZONES", Tone::Purple, "back")
            .OnClick([&editor = m_editor] { editor.OnChangedZone(MapEditor::kNone); });
        m_editor.m_zoneNameText =
            Label(bar, "ZoneName", Left(152, 0, 220, 44), "", Outlined(26).Left().Verbatim());
        m_editor.m_tunnelsField = EditFieldEntry::Build(bar, "Tunnel", Left(384, 0, 90, kFieldHeight));
        m_editor.m_levelVersionDropDown = AddCaptionedList(bar, "Version", Left(482, 0, 90, kFieldHeight));
        m_editor.m_skinGroundDropDown = AddCaptionedList(bar, "Ground", Left(580, 0, 112, kFieldHeight));
    }

    void BuildCommandBar(GameObject& layer) {
        GameObject& bar = Group(layer, "CommandBar");
        // In portrait the bar moves down to a line of its own, 60 lower, and the preview starts 60
        // lower to match.
        PutBothWays(bar, TopRight(kEdge, 68, 556, kFieldHeight), TopRight(kEdge, kEdge, 556, kFieldHeight));
        TextButton(bar, "btn_generate", Left(0, 0, 190, 50), "GENERATE", Tone::Orange, "replay")
            .OnClick([&editor = m_editor] { editor.OnGenerateMap(); });
        TextButton(bar, "btn_save", Left(198, 0, 130, 50), "SAVE", Tone::Green, "save")
            .OnClick([&editor = m_editor] { editor.OnSaveLevel(); });
        AddCaption(bar, TopRight(0, 4, 218, 16), "Saves as");
        m_editor.m_fileNameText =
            Label(bar, "FileName", BottomRight(0, 4, 218, 26), "", Body(17, kGold).Left().Verbatim());
    }

    void BuildTabs(GameObject& layer) {
        Image& panel = Panel(layer, "Tabs", Fill(), Surface::CardNight);
        PutBothWays(panel, TopLeft(kEdge, kPanelsTopPortrait, kTabsWidth, kUpperPanelsHeight),
                    BetweenPreviewAndStatus(LeftBand(kEdge, kTabsWidth)));
        GameObject& buttons =
            Row(panel, "Buttons", TopBand(8, 38, 10), {.spacing = 4, .along = Align::Stretch});
        // The tab's number is the count of layers so far, taken before its own is added. That
        // keeps a button and its layer at the same index, and makes the order of the calls below
        // the numbering: levels 0, zone 1, tunnel 2.
        const auto addTab = [&](std::string_view name, std::string_view caption) -> GameObject& {
            const int tab = static_cast<int>(m_editor.m_tabLayers.size());
            Button& button =
                TextButton(buttons, "btn_" + std::string(name), Sized(150, 38), caption, Tone::Purple);
            // A disabled tab button turns green in place of its purple.
            button.SetDisabledSprite(ButtonSprite(Tone::Green));
            m_editor.m_tabsButton.emplace_back(
                button.OnClick([&editor = m_editor, tab] { editor.OnChangeTab(tab); }));
            return *m_editor.m_tabLayers.emplace_back(Group(panel, name, Fill(10, 50, 10, 14)));
        };
        // The well is 480 - 20 - 12 = 448 wide inside, which fits two rows' cells next to each
        // other: 216 + 4 + 216 = 436.
        m_editor.m_levelsEntries = {AddRowGrid(addTab("levels", "LEVELS"), "Levels", Fill(), {216, 30})};
        // At 110 a field and 4 between them, four fit across the 460 of a tab. The zone's seven
        // take two lines and the tunnel's thirteen take four, which have to fit the height of the
        // panel.
        AddFields(addTab("zone", "ZONE"), MapEditor::kZoneFields, m_editor.m_fieldEntries);
        AddFields(addTab("tunnel", "TUNNEL"), MapEditor::kTunnelFields, m_editor.m_tunnelParamEntries);
    }

    void BuildPlacements(GameObject& layer) {
        Image& panel = Panel(layer, "Placements", Fill(), Surface::CardNight);
        // In portrait this panel has the full width below the other two. In landscape it fills
        // what they leave between them, 552 of 1280.
        PutBothWays(panel, Fill(kEdge, kPanelsTopPortrait + kUpperPanelsHeight + kEdge, kEdge, kPanelsFoot),
                    Fill(kTabsWidth + 2 * kEdge, kPanelsTop, kStatisticsWidth + 2 * kEdge, kPanelsFoot));

        // Seven buttons of 74 with gaps of 2 need 530 of the 532 inside the panel in landscape, so
        // another kind means narrower buttons.
        GameObject& kinds = Row(panel, "Add", TopBand(8, 38, 10), {.spacing = 2, .along = Align::Stretch});
        for (int kind = 0; kind < std::ssize(kKindButtons); ++kind) {
            const auto [name, tone] = kKindButtons[kind];
            Button& button = TextButton(kinds, name, Sized(74, 38), "+" + std::string(name), tone);
            Put(LabelOf(button), Fill(4, 2, 4, 8));
            LabelOf(button).SetFontSize(13);
            // The index is copied into the action and goes to `NewLevelObject` as the kind, so a
            // change in the order of the buttons changes what they add.
            button.OnClick([&editor = m_editor, kind] { editor.NewLevelObject(kind); });
        }
        m_editor.m_objectInfoEntries = {AddRowGrid(panel, "List", Fill(10, 50, 244, 14), {138, 30})};
        BuildPlacementFields(Group(panel, "Selected", TopRight(10, 50, 226, 206)));
    }

    void BuildPlacementFields(GameObject& holder) {
        m_editor.m_workingLevelObjectNameText =
            Label(holder, "Kind", TopBand(2, 34, 3), "", Outlined(24, kLime).Left());
        GridLayoutGroup& grid =
            Grid(holder, "Fields", Fill(0, 42, 0, 0), {.cellSize = {110, kFieldHeight}, .spacing = {4, 4}});
        // In the order of `PlacementField`, which the editor uses as an index into these fields. A
        // new field has to go into both at the same position.
        for (const std::string_view name : {"Column", "Row", "Width", "Height", "Count"}) {
            m_editor.m_objectInfos.emplace_back(EditFieldEntry::Build(grid, name, Sized(110, kFieldHeight)));
        }
        // Kept apart because `OnSelectLevelObject` rewrites this one caption to suit the kind of
        // placement.
        m_editor.m_customCountText = m_editor.m_objectInfos[MapEditor::kCount]->nameText();
    }

    void BuildStatistics(GameObject& layer) {
        Image& panel = Panel(layer, "Statistics", Fill(), Surface::CardNight);
        PutBothWays(panel, TopRight(kEdge, kPanelsTopPortrait, kStatisticsWidth, kUpperPanelsHeight),
                    BetweenPreviewAndStatus(RightBand(kEdge, kStatisticsWidth)));
        Lettering lettering = Body(17, kCream).Left().Top();
        lettering.style.lineSpacing = 1.5f;
        m_editor.m_infoText = Label(panel, "Info", Fill(12, 14, 8, 8), "", lettering);
    }

    // Cuts a band along the window's side down to the height of the panels.
    static Place BetweenPreviewAndStatus(Place band) {
        // Just the vertical position and size are taken over, so the band keeps its side and its
        // width. This suits bands that stretch from top to bottom as `Fill` does.
        const Place panels = Fill(0, kPanelsTop, 0, kPanelsFoot);
        band.position.y = panels.position.y;
        band.size.y = panels.size.y;
        return band;
    }

    MapEditor& m_editor;
};

MapEditor& MapEditor::Build(GameObject& scene, LevelFolder folder, std::vector<PreviewScenery> scenery) {
    GameObject& canvas = Canvas::Create(&scene, "Editor", kEditorCanvas, CanvasScaler::Mode::ExpandTurned,
                                        sorting::kInterface);
    // The component has to exist before the layout runs, as the layout writes into its handles.
    auto& editor = canvas.AddComponent<MapEditor>(std::move(folder), std::move(scenery));
    MapEditorLayout(editor).Build(canvas);
    return editor;
}

}  // namespace gravelark
