/*
 * Builds the developers' panel and fills a level with test objects on request. Build creates the
 * toggle button, the speed bar and the folding options, whose two lists are read again each time a
 * test level is made. The selected mode is the switch between the two halves: LoadDebugMap leaves
 * the level alone unless the single object mode is on. Awake depends on the options panel and the
 * mode buttons that Build puts in place.
 */
#include "run/debug/debug_layer.h"

#include <array>

#include "data/config/level_config.h"
#include "data/game_defines.h"
#include "foundation/kit/kit.h"

namespace gravelark {
namespace {

using namespace kit;

constexpr std::string_view kTestGround = "00000011111100000011111";
// Runs parallel to the options of the "ObjectType" list in BuildOptions, since the chosen index is
// used here directly. Change both together.
constexpr std::array kTestKinds{ObjectType::Vehicle, ObjectType::Human, ObjectType::Bomb, ObjectType::Diamond,
                                ObjectType::None};
// For small, medium and big.
constexpr std::array kTestCarIds{1, 4, 6};
constexpr std::array kTestHeadcounts{2, 5, 10};
// Both the width of a group and the step from one group to the next, so groups stand side by side
// without a gap.
constexpr int kCoinGroupColumns = 3;

constexpr float kPanelWidth = 200;

}  // namespace

DebugLayer& DebugLayer::Build(GameObject& canvas) {
    GameObject& object = Group(canvas, "DebugLayer");
    // Over the run and the menu, and under whatever opens over those.
    object.GetTransform().SetSortingOrder(sorting::kPopups - 1);
    PutBothWays(object, TopRight(14, 130, kPanelWidth, 300), TopRight(130, 90, kPanelWidth, 300));
    // Added before the widgets, because their callbacks capture it and their handles are stored in
    // it.
    auto& layer = object.AddComponent<DebugLayer>();

    TextButton(object, "btn_debug", TopRight(0, 0, 110, 44), "DEBUG", Tone::Blue).OnClick([&layer] {
        layer.OnMaximiumSwitch();
    });
    Image& track = Panel(object, "Speed", TopRight(0, 46, 110, 16), Surface::Pill);
    layer.m_chopXFill = Panel(track, "Fill", Fill(3), Surface::Plain);
    layer.m_chopXFill->SetFillAmount(0);

    layer.m_maximiumLayer = Panel(object, "Options", TopBand(66, 224), Surface::CardNight).GetObject();
    layer.BuildOptions(*layer.m_maximiumLayer);
    return layer;
}

void DebugLayer::BuildOptions(GameObject& panel) {
    Button& mode = CardButton(panel, "btn_single_object", TopBand(12, 44, 12), Surface::Plain);
    Label(mode, "Label", Fill(6), "SINGLE OBJECT", Outlined(19));
    // A button's index in m_debugModes is its mode number, which is how OnChangeDebugMode finds
    // the one to colour. A further mode has to be added in the order of its constant.
    m_debugModes.emplace_back(mode.OnClick([this] { OnChangeDebugMode(kSingleObjectMode); }));
    m_objectTypeDropDown = DropdownList(panel, "ObjectType", TopBand(62, 42, 12),
                                        {{"Vehicle"}, {"Human"}, {"Bomb"}, {"Diamond"}, {"None"}});
    m_objectCountDropDown =
        DropdownList(panel, "ObjectCount", TopBand(108, 42, 12), {{"Small"}, {"Medium"}, {"Big"}});
    TextButton(panel, "btn_benches", TopBand(158, 48, 12), "BENCHES", Tone::Orange).OnClick([this] {
        benchesWanted();
    });
}

void DebugLayer::Awake() {
    // Set to true so that the switch below turns it to false and folds the options away through
    // the usual path.
    m_bMaximium = true;
    OnMaximiumSwitch();
    OnChangeDebugMode(kNoMode);
}

void DebugLayer::OnMaximiumSwitch() {
    m_bMaximium = !m_bMaximium;
    m_maximiumLayer->SetActive(m_bMaximium);
}

void DebugLayer::OnChangeDebugMode(int idx) {
    // With mode 0 selected, choosing 0 gives kNoMode, which is -1. No button has that index, so
    // all of them turn cyan.
    m_debugMode = idx == m_debugMode ? kNoMode : idx;
    for (int i = 0; i < std::ssize(m_debugModes); ++i) {
        m_debugModes[i]->GetObject().GetComponent<Image>()->SetColor(i == m_debugMode ? kRed : kCyan);
    }
}

void DebugLayer::SetChopX(float v) {
    // The length shows the size and the colour the sign: -0.4 fills 0.4 of the bar in red.
    m_chopXFill->SetFillAmount(std::abs(v));
    m_chopXFill->SetColor(v >= 0 ? kGreen : kRed);
}

bool DebugLayer::LoadDebugMap(LevelConfig& levelConfig) {
    if (m_debugMode != kSingleObjectMode) return false;
    LoadSingleObjectMap(levelConfig);
    return true;
}

void DebugLayer::LoadSingleObjectMap(LevelConfig& levelConfig) const {
    // Has to come first, since the objects below are appended to the list.
    levelConfig.Clear();
    levelConfig.HeightMap = kTestGround;
    const ObjectType kind = kTestKinds[m_objectTypeDropDown->Value()];
    const int amount = m_objectCountDropDown->Value();
    const auto add = [&](int count, Vector2 size, int column = 0) {
        levelConfig.PlacementObjects.push_back(
            {.ObjectType = kind, .SizeX = size.x, .SizeY = size.y, .MapX = column, .Count = count});
    };
    switch (kind) {
        case ObjectType::Vehicle:
            // For vehicles the count carries the car's id, and the zone's size is looked up by the
            // same id. "Medium" is index 1, so id 4.
            return add(kTestCarIds[amount], GameDefines::VEHICLE_ZONES[kTestCarIds[amount]]);
        case ObjectType::Human:
        // "Big" is index 2: a count of 10 in a zone 3 wide and 1 high.
        case ObjectType::Bomb: return add(kTestHeadcounts[amount], {amount + 1, 1});
        case ObjectType::Diamond:
            // One group more than the index: "Big" makes three, at columns 0, 3 and 6.
            for (int group = 0; group <= amount; ++group)
                add(1, {kCoinGroupColumns, 2}, group * kCoinGroupColumns);
            return;
        default: return;
    }
}

}  // namespace gravelark
