// The map editor's zones, levels and files.
#include "level/editor/map_editor.h"

#include <fmt/core.h>

#include <array>
#include <filesystem>

#include "data/checked.h"
#include "data/config/config_tables.h"
#include "data/config/data_config_mrg.h"
#include "data/game_defines.h"
#include "foundation/popups/ui_helper.h"
#include "foundation/simple_object_pool.h"
#include "foundation/sprite_resource_manager.h"
#include "level/editor/editor_entries.h"
#include "level/level_loader.h"
#include "level/zone_spawn_helper.h"

namespace gravelark {
namespace {

constexpr std::string_view kTransitionZoneId = "TRANSITION_GROUND";
constexpr int kPotionsAtStart = 100;
constexpr int kZonesAlwaysUnlocked = 3;
constexpr float kTunnelsPerSpeedStep = 11;
constexpr Color kFailureColor = Color::Hex(0xff7a6e);

// The order is that of m_fieldEntries: entry i is named, shown and written back through column i,
// so a new column also needs its own entry there.
constexpr std::array<NumberColumn<ZoneParam>, MapEditor::kZoneFields> kZoneColumns{{
    {"PotionRequire", &ZoneParam::PotionRequire},
    {"ShortJump", &ZoneParam::ShortJump},
    {"MediumJump", &ZoneParam::MediumJump},
    {"LongJump", &ZoneParam::LongJump},
    {"ImposibleJump", &ZoneParam::ImposibleJump},
    {"SwitchLane", &ZoneParam::SwitchLane},
    {"MoveGround", &ZoneParam::MoveGround},
}};

// m_tunnelParamEntries is walked in step with this table, so a column added to one side alone
// stops the build.
static_assert(kTunnelColumns.size() == MapEditor::kTunnelFields);

ZoneParam TransitionZone() {
    return {.Id = std::string(kTransitionZoneId),
            .Name = "Transition Ground",
            .PotionRequire = -1,
            .ShortJump = 5,
            .MediumJump = 3,
            .LongJump = 1};
}

void NameField(EditFieldEntry& field, std::string_view name) {
    field.GetObject().SetName(std::string(name));
    field.nameText().SetText(name);
}

// The typed text is dropped here, as the actions read the fields they need themselves.
void OnEndEdit(EditFieldEntry& field, Action action) {
    field.valueText().onEndEdit.Add([action = std::move(action)](const std::string&) { action(); });
}

// The position of the level that has the same file as `wanted`.
int IndexOfSameFile(const std::vector<LevelConfig>& levels, const LevelConfig& wanted) {
    // Zone, tunnel and version are all that LevelFolder::FileName puts into a name, so two levels
    // equal in these would be saved over each other.
    const auto found = std::ranges::find_if(levels, [&](const LevelConfig& level) {
        return level.ZoneIdx == wanted.ZoneIdx && level.TunnelIdx == wanted.TunnelIdx &&
               level.Version == wanted.Version;
    });
    return found == levels.end() ? MapEditor::kNone : static_cast<int>(found - levels.begin());
}

// An index that matches no row, such as kNone, clears the highlight everywhere.
void HighlightOnly(const std::vector<Handle<MapEditorEntry>>& rows, int idx) {
    for (int i = 0; i < std::ssize(rows); ++i) rows[i]->SetHighlight(i == idx);
}

template <class List>
std::string Spaced(const List& words) {
    std::string text;
    for (const auto& word : words) text += fmt::format("{}{}", text.empty() ? "" : " ", word);
    return text;
}

std::string WhereItSaves(const LevelFolder& folder) {
    if (folder.Shipped().empty()) return fmt::format("Works in {}", folder.Path());
    return fmt::format("Saves in {}. Files there replace the shipped ones.", folder.Path());
}

std::string NoLevelOf(const LevelFolder& folder, const ZoneParam& zone) {
    if (folder.Shipped().empty())
        return fmt::format("No level of {} in {}. GENERATE makes one.", zone.Name, folder.Path());
    return fmt::format("No level of {} in {} or {}. GENERATE makes one.", zone.Name, folder.Shipped(),
                       folder.Path());
}

}  // namespace

MapEditor::MapEditor(LevelFolder folder, std::vector<PreviewScenery> scenery)
    : m_folder(std::move(folder)), m_scenery(std::move(scenery)) {}

// The order matters. The zone list has to hold the transition zone before its rows are made, and
// the drop-downs need their options before a value is chosen in them. OnChangedZone(kNone) returns
// early without a zone, so the calls after it fill the tunnel fields and the layout.
void MapEditor::Start() {
    m_samplePool->SerDefaultHolder(&m_objectsRect->GetObject());
    m_skinGrounds = SpriteResourceManager::GetSprites("ground_tiles/");
    m_zoneParams = &DataConfigMrg::Instance()->zoneParams();
    // Added at the end, so the zones before it keep their indices. m_zoneParams points at the
    // config's list, and what the zone fields change is changed there.
    m_zoneParams->push_back(TransitionZone());
    FillDropDowns();
    FillZoneList();
    BindFields();

    m_potionsField->Show(kPotionsAtStart);
    OnChangedPotion();
    OnChangedZone(kNone);
    OnChangeTab(0);
    OnChangedTunnel();
    OnFillWorkingLevel();
    OnSelectLevelObject(kNone);
}

void MapEditor::FillDropDowns() {
    std::vector<DropdownOption> grounds;
    for (const Sprite& sprite : m_skinGrounds) grounds.push_back({std::to_string(grounds.size()), sprite});
    m_skinGroundDropDown->SetOptions(std::move(grounds));
    m_skinGroundDropDown->onValueChanged.Add([this](int) { OnChangeSkin(); });

    std::vector<DropdownOption> versions;
    // An option's position is the letter's distance from kFirstVersion: option 2 is 'c'.
    // OnChangedVersion and OnSelectZoneLevel count on this.
    for (char16_t letter = LevelFolder::kFirstVersion; letter <= LevelFolder::kLastVersion; ++letter) {
        versions.push_back({std::string(1, static_cast<char>(letter))});
    }
    m_levelVersionDropDown->SetOptions(std::move(versions));
    m_levelVersionDropDown->onValueChanged.Add([this](int) { OnChangedVersion(); });
}

void MapEditor::FillZoneList() {
    const int zones = static_cast<int>(m_zoneParams->size());
    UIHelper::ResizeListEntries(m_zonesEntries, zones);
    for (int i = 0; i < zones; ++i) {
        m_zonesEntries[i]->Show(fmt::format("Zone {}", i), (*m_zoneParams)[i].Name,
                                [this, i] { OnChangedZone(i); });
    }
}

// Handlers are added, not replaced, so a second call would run each action twice. Start makes the
// only call here.
void MapEditor::BindFields() {
    for (int i = 0; i < kZoneFields; ++i) {
        NameField(*m_fieldEntries[i], kZoneColumns[i].name);
        OnEndEdit(*m_fieldEntries[i], [this, i] { OnChangedFieldValue(i); });
    }
    for (int i = 0; i < kTunnelFields; ++i) {
        NameField(*m_tunnelParamEntries[i], kTunnelColumns[i].name);
        OnEndEdit(*m_tunnelParamEntries[i], [this, i] { OnChangedTunnelParamValue(i); });
    }
    for (int i = 0; i < std::ssize(m_objectInfos); ++i) {
        OnEndEdit(*m_objectInfos[i], [this, i] { OnChangedLevelObjectInfo(i); });
    }
    OnEndEdit(*m_potionsField, [this] { OnChangedPotion(); });
    // Changing the tunnel loads its level, so merely leaving the field must not: it would drop unsaved work.
    OnEndEdit(*m_tunnelsField, [this] {
        // At tunnel 0 a typed "-5" reads as 0, so nothing is loaded and ShowTunnel just puts the 0
        // back in the field.
        if (TypedTunnel() == m_workingLevel.TunnelIdx) return ShowTunnel();
        OnChangedTunnel();
    });
}

// Null while no zone is chosen, which the handlers check before they touch zone data.
ZoneParam* MapEditor::SelectedZone() const {
    return ElementAt(*m_zoneParams, m_workingLevel.ZoneIdx);
}

int MapEditor::MaxJump() const {
    // Speed grows evenly with the tunnel, one DELTA_SPEED for every 11, up to MAX_DELTA_SPEED.
    // Tunnel 22 gains two steps and tunnel 5 gains 5/11 of one. The sum with BASE_SPEED is rounded
    // up to whole columns for the generator.
    const float gain = static_cast<float>(m_workingLevel.TunnelIdx) * DELTA_SPEED / kTunnelsPerSpeedStep;
    return static_cast<int>(std::ceil(std::min(MAX_DELTA_SPEED, gain) + BASE_SPEED));
}

void MapEditor::OnChangeTab(int tab) {
    // The open tab's button is disabled. Both arrays are indexed by the same i, so there must be a
    // button for each layer.
    for (int i = 0; i < std::ssize(m_tabLayers); ++i) {
        m_tabsButton[i]->SetInteractable(i != tab);
        m_tabLayers[i]->SetActive(i == tab);
    }
}

// Choosing a zone starts over at tunnel 0, reads the zone's files and selects the first level
// found. An index outside the list means no zone: the zone list comes back and the level and
// object lists are hidden.
void MapEditor::OnChangedZone(int idx) {
    m_workingLevel.ZoneIdx = HasIndex(*m_zoneParams, idx) ? idx : kNone;
    for (int i = 0; i < std::ssize(m_zonesEntries); ++i)
        m_zonesEntries[i]->button().SetInteractable(i != idx);
    const ZoneParam* zone = SelectedZone();
    m_zoneListLayer->SetActive(!zone);
    m_levelListLayer->SetActive(zone);
    m_objectListLayer->SetActive(zone);
    if (!zone) return ShowStatus(WhereItSaves(m_folder), kit::kLilac);

    m_workingLevel.TunnelIdx = 0;
    m_tunnelsField->Show(0);
    for (int i = 0; i < kZoneFields; ++i) m_fieldEntries[i]->Show(zone->*kZoneColumns[i].member);
    m_zoneNameText->SetText(zone->Name);
    // Set silently and applied by hand, so the skin is applied exactly once even if the drop-down
    // stood at 0 already.
    m_skinGroundDropDown->SetValueWithoutNotify(0);
    OnChangeSkin();

    // Read before a level is selected, because ShowFileName looks in m_passedOver for the file of
    // the working level.
    m_zoneLevels = m_folder.Read(*m_zoneParams, idx, &m_passedOver);
    if (m_zoneLevels.empty()) {
        // Said before OnSelectZoneLevel, whose ShowFileName may put a warning about the file over
        // it.
        ShowStatus(NoLevelOf(m_folder, *zone), kit::kLilac);
    } else {
        ShowStatus("Drag the road or turn the wheel to scroll. The arrow keys move the selected placement.",
                   kit::kLilac);
    }
    OnRefreshLevelList();
    OnSelectZoneLevel(0);
}

void MapEditor::OnRefreshLevelList() {
    if (!SelectedZone()) return;
    UIHelper::ResizeListEntries(m_levelsEntries, static_cast<int>(m_zoneLevels.size()));
    for (int i = 0; i < std::ssize(m_zoneLevels); ++i) {
        const LevelConfig& level = m_zoneLevels[i];
        const std::string text = fmt::format("{} - {} - {}", (*m_zoneParams)[level.ZoneIdx].Name,
                                             level.TunnelIdx, static_cast<char>(level.Version));
        // The action keeps a position in m_zoneLevels, not a pointer, so it survives the vector
        // growing. The chosen level can have another tunnel, so the tunnel's fields are shown
        // again after it is copied.
        m_levelsEntries[i]->Show(fmt::format("Level {}", i), text, [this, i] {
            OnSelectZoneLevel(i);
            ShowTunnel();
        });
    }
}

void MapEditor::OnSelectZoneLevel(int idx) {
    HighlightOnly(m_levelsEntries, idx);
    // Without such a level the layout stays, and can be saved under the new name.
    m_workingLevel.Version = LevelFolder::kFirstVersion;
    if (const LevelConfig* level = ElementAt(m_zoneLevels, idx)) {
        // Edits go to the working level and reach m_zoneLevels only through RememberSavedLevel, so
        // selecting another row drops what was not saved.
        m_workingLevel.CopyFrom(*level);
        SortLevelObjects();
        OnFillWorkingLevel();
        // The selected index belonged to the placements of the previous layout.
        OnSelectLevelObject(kNone);
    }
    // The letter turns back into an option's position, 'c' into 2, without running
    // OnChangedVersion.
    m_levelVersionDropDown->SetValueWithoutNotify(m_workingLevel.Version - LevelFolder::kFirstVersion);
    ShowFileName();
}

void MapEditor::OnChangedTunnel() {
    // Stored before the search, since IndexOfSameFile compares the working level's tunnel. A
    // listed level with this tunnel and the current version is loaded; otherwise the present
    // layout is kept and drawn again.
    m_workingLevel.TunnelIdx = TypedTunnel();
    ShowTunnel();
    const int level = IndexOfSameFile(m_zoneLevels, m_workingLevel);
    OnSelectZoneLevel(level);
    if (level != kNone) return;
    // The jumps have another length at this tunnel's speed.
    OnFillWorkingLevel();
    // The placements are the same as before, so the selection can stay.
    OnSelectLevelObject(m_selectingObject);
}

int MapEditor::TypedTunnel() const {
    // Negative numbers and unreadable text both give tunnel 0, so the index is never below zero.
    return std::max(m_tunnelsField->ReadInt(), 0);
}

void MapEditor::ShowTunnel() {
    m_tunnelsField->Show(m_workingLevel.TunnelIdx);
    const TunnelParam tunnel = DataConfigMrg::Instance()->GetTunnelParam(m_workingLevel.TunnelIdx);
    for (int i = 0; i < kTunnelFields; ++i) m_tunnelParamEntries[i]->Show(tunnel.*kTunnelColumns[i].member);
}

void MapEditor::OnChangedVersion() {
    // Unlike another tunnel, another version loads nothing. The layout stays, and saving puts it
    // under the new name.
    m_workingLevel.Version =
        static_cast<char16_t>(LevelFolder::kFirstVersion + m_levelVersionDropDown->Value());
    ShowFileName();
}

void MapEditor::OnChangedPotion() {
    m_potions = m_potionsField->ReadInt();
    // A zone counts once the typed potions reach its PotionRequire. The number shown does not fall
    // below kZonesAlwaysUnlocked: one such zone gives "/3" and five give "/5".
    const auto unlocked = std::ranges::count_if(
        *m_zoneParams, [this](const ZoneParam& zone) { return zone.PotionRequire <= m_potions; });
    m_unlockedZoneText->SetText(
        fmt::format("/{}", std::max(static_cast<int>(unlocked), kZonesAlwaysUnlocked)));
}

void MapEditor::OnChangedFieldValue(int col) {
    ZoneParam* zone = SelectedZone();
    if (!zone || !HasIndex(kZoneColumns, col)) return;
    // Stores the number and shows what was stored, so text that is no number turns into a visible
    // 0.
    m_fieldEntries[col]->Show(zone->*kZoneColumns[col].member = m_fieldEntries[col]->ReadInt());
}

void MapEditor::OnChangedTunnelParamValue(int col) {
    // The change goes through this pointer into the config's parameters, and nothing happens when
    // it is null.
    TunnelParam* tunnel = DataConfigMrg::Instance()->EditTunnelParam(m_workingLevel.TunnelIdx);
    if (!tunnel || !HasIndex(kTunnelColumns, col)) return;
    m_tunnelParamEntries[col]->Show(tunnel->*kTunnelColumns[col].member =
                                        m_tunnelParamEntries[col]->ReadInt());
}

void MapEditor::OnGenerateMap() {
    const ZoneParam* zone = SelectedZone();
    if (!zone) return;
    ZoneSpawnHelper::Heights heights = ZoneSpawnHelper::RandomZoneMap(*zone, 0, MaxJump());
    // The transition zone has a fixed width: a longer map is cut and a shorter one is filled up
    // with columns of height 0.
    if (zone->Id == kTransitionZoneId) heights.resize(GameDefines::TUNNEL_WIDTH, 0);
    // The objects are placed from the heights, so this comes before the heights are moved into the
    // level.
    m_workingLevel.PlacementObjects = ZoneSpawnHelper::RandomObjects(heights, m_workingLevel.TunnelIdx);
    m_workingLevel.SetHeightMap(std::move(heights));
    OnFillWorkingLevel();
    OnSelectLevelObject(kNone);
    ShowStatus("Generated a new layout. It has not been saved.", kit::kLilac);
}

// There are three outcomes: the old file could not be set aside and nothing was written, the write
// itself failed, or the level was saved. Only the last reaches RememberSavedLevel, so the list
// does not take up a level whose save failed.
void MapEditor::OnSaveLevel() {
    const ZoneParam* zone = SelectedZone();
    if (!zone) return;
    const std::string name = LevelFolder::FileName(*zone, m_workingLevel);
    const LevelFolder::Saving saving = m_folder.Write(*zone, m_workingLevel);
    if (saving.isKeepingFailed) {
        return ShowStatus(fmt::format("NOT SAVED: cannot move {} aside: {}", name, saving.error.message()),
                          kFailureColor);
    }
    // The folder was said when the editor started, and the name is shorter.
    const std::string keptAs = std::filesystem::path(saving.keptAs).filename().string();
    // What was passed over is set aside now, or saved over.
    if (!keptAs.empty() || !saving.error) m_passedOver.erase(name);
    if (saving.error) {
        return ShowStatus(
            fmt::format("NOT SAVED: {}: {}{}", name, saving.error.message(),
                        keptAs.empty() ? "" : fmt::format(". The old file is kept as {}.", keptAs)),
            kFailureColor);
    }
    if (!keptAs.empty()) {
        ShowStatus(fmt::format("Saved {}. The old file is kept as {}.", name, keptAs), kit::kLime);
    } else {
        ShowStatus(fmt::format("Saved {}{}{}", m_folder.Path(), name,
                               WhyNoRunPlays().empty() ? "" : ", which no run plays"),
                   kit::kLime);
    }
    RememberSavedLevel();
}

void MapEditor::RememberSavedLevel() {
    // Rows show just zone, tunnel and version, which are equal here, so a level saved over a
    // listed one needs no new row text.
    if (LevelConfig* listed = ElementAt(m_zoneLevels, IndexOfSameFile(m_zoneLevels, m_workingLevel))) {
        return listed->CopyFrom(m_workingLevel);
    }
    // A new level goes to the end, whatever its tunnel, until the zone is read again and sorted.
    // That makes its row the last one, which is then highlighted.
    m_zoneLevels.emplace_back().CopyFrom(m_workingLevel);
    OnRefreshLevelList();
    HighlightOnly(m_levelsEntries, static_cast<int>(m_zoneLevels.size()) - 1);
}

void MapEditor::ShowFileName() {
    const ZoneParam* zone = SelectedZone();
    if (!zone) return;
    m_fileNameText->SetText(LevelFolder::FileName(*zone, m_workingLevel));
    const std::string unplayed = WhyNoRunPlays();
    m_fileNameText->SetColor(unplayed.empty() ? kit::kGold : kFailureColor);
    // Losing the file weighs more than where it plays, which the name's colour still shows.
    const std::string unread = WhyPassedOver();
    const std::string& said = unread.empty() ? unplayed : unread;
    if (!said.empty()) {
        // Clears only a message about a file. After a warning for version b, changing to a
        // playable a empties the line, while "Generated a new layout" would stay.
        ShowStatus(said, kFailureColor);
    } else if (m_statusSaysOfFile) {
        ShowStatus("", kit::kLilac);
    }
    // Set last, because ShowStatus resets it.
    m_statusSaysOfFile = !said.empty();
}

std::string MapEditor::WhyPassedOver() const {
    const ZoneParam* zone = SelectedZone();
    if (!zone) return "";
    const std::string name = LevelFolder::FileName(*zone, m_workingLevel);
    const auto found = m_passedOver.find(name);
    if (found == m_passedOver.end()) return "";
    // A shipped file of that name is listed in its place, as a run plays it.
    const bool isShippedListed = IndexOfSameFile(m_zoneLevels, m_workingLevel) != kNone;
    return fmt::format("{} {}{}. SAVE moves it aside.", name, found->second,
                       isShippedListed ? ": the shipped one is listed" : ", so it is not listed");
}

// Empty when a run can play the working level. The table is loaded at each call, and the answer
// depends on the zone, the tunnel as key, and the version.
std::string MapEditor::WhyNoRunPlays() const {
    const ZoneParam* zone = SelectedZone();
    if (!zone) return "";
    // The installed game plays by its packed table, and the next build by the one among the sources.
    const std::vector<UIZoneData> tables =
        LoadZoneDataConfig(m_folder.Shipped().empty() ? m_folder.VersionTable() : "");
    const int theme = m_workingLevel.ZoneIdx;
    const std::set<std::string> versions = VersionsDrawn(theme, m_workingLevel.TunnelIdx, tables);
    const std::string version(1, static_cast<char>(m_workingLevel.Version));
    if (versions.contains(version)) return "";

    const std::string name = LevelFolder::FileName(*zone, m_workingLevel);
    // The key is drawn, but with other versions: with a and c in the table, version b is told that
    // the table lists "a c".
    if (!versions.empty()) {
        return fmt::format("No run plays {}: level_versions.csv lists {} for key {} of {}.", name,
                           Spaced(versions), m_workingLevel.TunnelIdx, zone->Name);
    }
    // No version is drawn at this key, so the message names the keys at which the zone does
    // appear, or says that there are none.
    const std::vector<int> keys = KeysDrawn(theme, tables);
    if (keys.empty()) return fmt::format("No run plays a level of {}.", zone->Name);
    return fmt::format("No run plays {}: runs meet {} only at key{} {}.", name, zone->Name,
                       keys.size() == 1 ? "" : "s", Spaced(keys));
}

void MapEditor::ShowStatus(std::string_view message, Color color) {
    // Any new message takes the line over, so ShowFileName will not wipe it as if it were its own.
    m_statusSaysOfFile = false;
    m_statusText->SetText(message);
    m_statusText->SetColor(color);
}

}  // namespace gravelark
