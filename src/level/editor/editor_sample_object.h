// One piece of the map editor's preview: a run of ground, or a placement. A placement is a coloured box with
// the game's figures in it, and a tag that hangs below the road with its caption and its delete button.
#pragma once

#include <vector>

#include "data/config/level_config.h"
#include "foundation/kit/widgets.h"

namespace gravelark {

class SkeletonAnimation;

class EditorSampleObject : public Component {
public:
    static void Build(GameObject& object);

    // In map units.
    void SetMapPos(Vector2 mapPos);
    Vector2 mapPos() const { return m_mapPos; }
    void SetSize(Vector2 size);
    Vector2 size() const { return m_size; }

    // `surface` is repeated along the top, and `filling` below it.
    void SetGround(const Sprite& surface, const Sprite& filling);
    void SetObject(const PlacementObjectInfo& placement);
    void SetHighlight(bool highlighted);
    // Neighbours take turns at a few heights, so that their tags do not cover each other.
    void HangTag(int turn);

    Button& selectObjectButton() const { return *m_selectObjectButton; }
    Button& deleteObjectButton() const { return *m_deleteObjectButton; }

private:
    void BuildTag();
    void PlaceTag();
    void ShowFigures(const PlacementObjectInfo& placement);

    Handle<GameObject> m_ground;
    Handle<Image> m_topleftSprite;
    Handle<Image> m_filling;

    Handle<GameObject> m_placement;
    Handle<Image> m_botleftImage;
    std::vector<Handle<SkeletonAnimation>> m_figures;
    Handle<Image> m_tag;
    Handle<Image> m_string;
    Handle<Text> m_infoText;
    Handle<Button> m_selectObjectButton;
    Handle<Button> m_deleteObjectButton;

    Vector2 m_mapPos{};
    Vector2 m_size{};
    int m_tagRow = 0;
};

}  // namespace gravelark
