// The level designer's tool: picks a zone, a tunnel and a version, lays out that level and saves its file.
// map_editor.cpp has the zones and files, map_editor_placements.cpp the preview and what stands in it, and
// map_editor_layout.cpp the screen.
#pragma once

#include <string>
#include <vector>

#include "level/editor/level_folder.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace gravelark {

class Button;
class Dropdown;
class EditFieldEntry;
class EditorSampleObject;
class Image;
class MapEditorEntry;
class ScrollView;
class SimpleObjectPool;
class Text;

// What the preview shows around one ground picture.
struct PreviewScenery {
    Sprite sky;
    Sprite horizon;
    Sprite filling;
};

class MapEditor : public Component {
public:
    static constexpr float BASE_SPEED = 3;
    static constexpr float MAX_DELTA_SPEED = 6.5f;
    static constexpr float DELTA_SPEED = 4.3f;

    static constexpr int kNone = -1;
    static constexpr int kZoneFields = 7;
    static constexpr int kTunnelFields = 13;
    static constexpr int kColumnsPerRulerMark = 5;
    enum PlacementField { kMapX, kMapY, kSizeX, kSizeY, kCount };

    // `scenery` goes with the ground pictures, in their order.
    static MapEditor& Build(GameObject& scene, LevelFolder folder, std::vector<PreviewScenery> scenery);
    MapEditor(LevelFolder folder, std::vector<PreviewScenery> scenery);

    // Zones, levels and files.
    void OnChangeTab(int tab);
    void OnChangedZone(int idx);
    void OnSelectZoneLevel(int idx);
    void OnRefreshLevelList();
    void OnChangedTunnel();
    void OnChangedVersion();
    void OnChangedPotion();
    // The generator's settings. They last until the editor is closed; nothing writes them to the tables.
    void OnChangedFieldValue(int col);
    void OnChangedTunnelParamValue(int col);
    void OnGenerateMap();
    void OnSaveLevel();

    // The preview and the placements.
    void OnFillWorkingLevel();
    void OnFillLevelObjects();
    void OnSelectLevelObject(int idx);
    // 0 to 6: a vehicle, pedestrians, bombs, coins, an oncoming car, a helicopter, a bonus.
    void NewLevelObject(int objectType);
    void OnChangedLevelObjectInfo(int idx);
    void OnDeleteLevelObject(int idx);
    void SortLevelObjects();
    void OnChangeSkin();
    void RefreshSkin();

    const LevelConfig& workingLevel() const { return m_workingLevel; }
    // The longest ordinary jump at the working level's speed, in columns.
    int MaxJump() const;

private:
    friend class MapEditorLayout;

    void Start() override;
    void Update() override;

    void FillDropDowns();
    void FillZoneList();
    void BindFields();
    ZoneParam* SelectedZone() const;
    // What the tunnel field says, as a tunnel there can be.
    int TypedTunnel() const;
    void ShowTunnel();
    void ShowFileName();
    // Empty when some run plays the working level's file.
    std::string WhyNoRunPlays() const;
    // Empty unless the working level's own file was passed over when the zone was read: then what is wrong
    // with it, and that SAVE moves it aside.
    std::string WhyPassedOver() const;
    void ShowStatus(std::string_view message, Color color);
    void RememberSavedLevel();

    EditorSampleObject& NewSample(std::string name);
    void AddGround(std::string name, Vector2 mapPos, Vector2 size);
    void FillRuler(int columns);
    void ShowStatistics();
    PlacementObjectInfo* SelectedPlacement();
    // After a change that may have moved the selected placement in the list.
    void SortKeepingSelection();
    void RedrawSelection();
    void BringIntoView(int column);

    LevelFolder m_folder;
    std::vector<ZoneParam>* m_zoneParams = nullptr;  // the configuration's own list
    std::vector<LevelConfig> m_zoneLevels;
    LevelFolder::PassedOver m_passedOver;  // of the zone's own files
    LevelConfig m_workingLevel;
    int m_potions = 0;
    int m_selectingObject = 0;

    std::vector<Handle<MapEditorEntry>> m_zonesEntries, m_levelsEntries, m_objectInfoEntries;
    std::vector<Handle<EditFieldEntry>> m_fieldEntries, m_tunnelParamEntries, m_objectInfos;
    Handle<EditFieldEntry> m_potionsField, m_tunnelsField;
    Handle<Dropdown> m_levelVersionDropDown, m_skinGroundDropDown;
    Handle<Text> m_unlockedZoneText, m_zoneNameText, m_infoText, m_customCountText;
    Handle<Text> m_workingLevelObjectNameText, m_fileNameText, m_statusText;
    Handle<GameObject> m_zoneListLayer, m_levelListLayer, m_objectListLayer;
    std::vector<Handle<GameObject>> m_tabLayers;
    std::vector<Handle<Button>> m_tabsButton;

    Handle<SimpleObjectPool> m_samplePool;
    Handle<Transform> m_objectsRect;
    Handle<ScrollView> m_objectLayerScrollRect;
    Handle<Image> m_sky, m_horizon;
    std::vector<Handle<Text>> m_rulerMarks;
    std::vector<Handle<EditorSampleObject>> m_activeGrounds, m_activeObjects;
    std::vector<Sprite> m_skinGrounds;
    std::vector<PreviewScenery> m_scenery;
    int m_currentSkin = 0;
    // Of the file name beside SAVE, and so cleared when that changes.
    bool m_statusSaysOfFile = false;
};

}  // namespace gravelark
