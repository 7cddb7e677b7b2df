/*
 * Puts together the run's surroundings in code. The Build functions each fill in an object they
 * are handed, and RegisterSceneryTemplates files them under the paths by which pieces are made
 * later. BuildScenery makes the pieces that belong to one scene and leaves handles to them in
 * RunScene, through which the run reaches them. Both lean on small helpers that add children,
 * pictures, captions and triggers. Layout is in pixels, so lengths given in map units are
 * multiplied by GAME_UNIT, except where SetMapPos does it.
 */
#include "run/scenery/scenery_templates.h"

#include <fmt/core.h>

#include "foundation/kit/style.h"
#include "platform/render/image.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text.h"
#include "platform/scene/game_object.h"
#include "platform/scene/resources.h"
#include "platform/skeleton/skeleton_animation.h"
#include "run/run_scene.h"
#include "run/scenery/background.h"
#include "run/scenery/bird_object.h"
#include "run/scenery/first_ground_tiles.h"
#include "run/scenery/ground_object.h"
#include "run/scenery/ground_skin.h"
#include "run/scenery/hole_object.h"
#include "run/scenery/segment_object.h"
#include "run/scenery/tunnel.h"
#include "run/world/world_layers.h"

namespace gravelark {
namespace {

using GameDefines::GAME_UNIT;

// Sorting orders; the figures on the road lie between 0 and 30.
constexpr int kThemeOrder = -100;
// From here to the ground, each order covers the one before, so the ground hides its neighbours'
// outlines and the edges of a hole. The mist at 35 covers the figures, and a gate's front at 40
// covers both.
constexpr int kPitOrder = -50;
constexpr int kTunnelOrder = -20;
constexpr int kHoleOrder = -13;
constexpr int kHoleLabelOrder = -12;
constexpr int kGroundEdgeOrder = -11;
constexpr int kGroundOrder = -10;
constexpr int kBirdOrder = 25;
constexpr int kMistOrder = 35;
constexpr int kGateFrontOrder = 40;

// Pivots and anchors are shares of the width and height with y counted upwards, so 1 is the top
// edge.
constexpr Vector2 kTopLeft{0, 1};
constexpr Vector2 kBottomLeft{0, 0};
constexpr float kWidestView = 1680;  // pixels
constexpr float kTallestView = 2400;
constexpr float kOutline = 4;

// A unit dies 3 map units under the road, by which depth the mist must be opaque.
constexpr float kMistTop = -1.4f * GAME_UNIT;

// How far a hole's object lies under the road, and its sign under the rim.
constexpr float kHoleDepth = 3.6f * GAME_UNIT;
constexpr float kSignDrop = 78;

// The strips cover the view wherever they are in their loop, and end as early as that allows.
constexpr int kStripCount = 5;
// Five strips of 4 map units that start at -8 reach to 12.
constexpr Vector2 kStripSize = Vector2{4, 11} * GAME_UNIT;
constexpr float kFirstStripX = -8 * GAME_UNIT;

// The speed changes before the road behind the tunnel is built, which then takes the new ground. The theme
// changes while the tunnel fills the widest view.
constexpr float kTunnelLength = GameDefines::TUNNEL_WIDTH * GAME_UNIT;
// Both are measured from the tunnel's entrance, its left end.
constexpr float kSpeedTriggerX = 2 * GAME_UNIT;
constexpr float kThemeTriggerX = 7.2f * GAME_UNIT;

// In map units. BuildScenery picks a perch by the bird's index, so there must be at least as many
// perches as entries in `scene.birds`.
constexpr std::array kBirdPerches{Vector2{0.3f, 3.4f}, Vector2{-0.75f, 3}};

// The child is anchored at its parent's pivot, so `position` counts from there: {0, 0} under a
// parent with a top-left pivot is that parent's top-left corner. A child that keeps the default
// pivot then stands on the parent's top edge instead of hanging from it.
GameObject& AddAt(GameObject& parent, std::string name, Vector2 position, Vector2 size = {},
                  Vector2 pivot = kBottomLeft) {
    GameObject& child = parent.AddChild(std::move(name));
    child.GetTransform().SetPivot(pivot).SetSizeDelta(size).SetAnchor(parent.GetTransform().Pivot());
    child.GetTransform().SetAnchoredPosition(position);
    return child;
}

// Scenery is no touch target, so that it does not take taps meant for the game. Callers that want
// a plain area of one colour pass an empty sprite and set the colour on the result.
Image& Paint(GameObject& object, const Sprite& sprite, Image::Mode mode = Image::Mode::Sliced) {
    Image& image = object.AddComponent<Image>(sprite, mode);
    image.SetTouchTarget(false);
    return image;
}

// The outline lies behind all ground, so it shows only where no other piece adjoins.
void DressAsGround(GameObject& object) {
    object.SetTag(tags::kGround);
    object.GetTransform().SetPivot(kTopLeft).SetSortingOrder(kGroundOrder);
    object.AddComponent<GroundSkin>();
    GameObject& edge = object.AddChild("Edge");
    // Stretched over the piece and 8 pixels wider, which leaves kOutline on either side and
    // nothing above or below.
    edge.GetTransform().Stretch().SetSizeDelta({2 * kOutline, 0}).SetSortingOrder(kGroundEdgeOrder);
    Paint(edge, {}).SetColor(kit::kInk);
}

template <class Ground>
void BuildGround(GameObject& object) {
    DressAsGround(object);
    object.AddComponent<EdgeCollider>().SetLayer(layers::kGround);
    // The component comes last, so the skin and the collider are already on the object when it is
    // added.
    object.AddComponent<Ground>();
}

// The tiles have no size yet; SegmentObject::SetSize spreads them over the block. It takes every
// child for a tile, so nothing else may be added below this object.
void BuildSegment(GameObject& object) {
    constexpr int kTiles = 4;
    object.SetTag(tags::kGround);
    object.GetTransform().SetPivot(kTopLeft).SetSortingOrder(kGroundOrder);
    object.AddComponent<BoxCollider>().SetLayer(layers::kGround);
    object.AddComponent<SegmentObject>();
    for (int i = 0; i < kTiles; ++i) {
        AddAt(object, "Tile", {}, {}, kTopLeft).AddComponent<GroundSkin>().SetArt(TunnelGroundArt());
    }
}

// Centred on the top edge of its parent.
Text& AddCaption(GameObject& parent, float above, const kit::Lettering& lettering) {
    GameObject& object = parent.AddChild("Label");
    // Anchored at the middle of the top edge, so a negative `above` puts the caption below that
    // edge. The text starts empty and is filled in through the handle that the owner keeps.
    object.GetTransform().SetAnchor({0.5f, 1}).SetSizeDelta({200, 44}).SetAnchoredPosition({0, above});
    Text& text = object.AddComponent<Text>("", lettering.style);
    text.SetColor(lettering.color);
    return text;
}

void BuildHole(GameObject& object) {
    object.SetTag(tags::kHole);
    object.GetTransform().SetPivot(kTopLeft).SetSortingOrder(kHoleOrder);
    AddAt(object, "Shaft", {}).AddComponent<SpriteRenderer>(LoadSprite("sprites/run/pit/hole"));

    const Sprite stones = LoadSprite("sprites/run/pit/wall");
    GameObject& wall = object.AddChild("Wall");
    // Both anchors lie on the hole's top edge, so the wall takes the hole's width whatever size it
    // is given later.
    wall.GetTransform().SetAnchors(kTopLeft, {1, 1}).SetPivot(kTopLeft).SetSizeDelta({0, stones.size.y});
    // The hole's object lies kHoleDepth under the road, so raising the wall by as much brings its
    // top level with the road, and it hangs down from there.
    wall.GetTransform().SetAnchoredPosition({0, kHoleDepth});
    Paint(wall, stones, Image::Mode::Tiled);

    GameObject& sign = object.AddChild("Sign");
    // Counted from the road again: up by kHoleDepth, then 78 pixels down from the rim.
    sign.GetTransform().SetAnchor({0.5f, 1}).SetAnchoredPosition({0, kHoleDepth - kSignDrop});
    sign.AddComponent<SpriteRenderer>(LoadSprite("sprites/run/pit/sign"));
    Text& label = AddCaption(object, kHoleDepth - kSignDrop, kit::Body(22, kit::kCream));
    // One order above the hole, so that the number stays in front of the sign it shares its place
    // with.
    label.GetTransform().SetSortingOrder(kHoleLabelOrder);
    object.AddComponent<HoleObject>().m_valueText = label;
}

void BuildMilestone(GameObject& object) {
    object.GetTransform().SetPivot(kBottomLeft).SetSortingOrder(kTunnelOrder);
    // MilestoneObject::SetSize scales the first sprite renderer it finds below the object, which
    // is this one.
    AddAt(object, "Marker", {}).AddComponent<SpriteRenderer>(LoadSprite("sprites/run/tunnel/marker"));
    object.AddComponent<MilestoneObject>().valueText = AddCaption(object, 30, kit::Outlined(32));
}

// Replaces the anchor that AddAt took from the theme's pivot, so the position counts from the
// spot's point of the screen.
GameObject& AddAtSpot(GameObject& theme, std::string name, const ThemeData::Spot& spot, Vector2 size = {}) {
    GameObject& object = AddAt(theme, std::move(name), spot.position, size);
    object.GetTransform().SetAnchor(spot.anchor);
    return object;
}

// It reaches a little way up behind its row, so that no seam shows.
void AddSkirt(GameObject& theme, const ThemeData::Row& row) {
    constexpr float kOverlap = 3;
    GameObject& skirt = theme.AddChild("Skirt");
    // The anchors span the full width from the road up to the row's anchor; the row's pixel offset
    // is added to the height below. For a row anchored at the road and raised by 40 pixels, the
    // skirt is 46 high and reaches from -3 to 43, so it overlaps both the row and the road by 3.
    skirt.GetTransform().SetAnchors({0, kGroundAnchor}, {1, row.spot.anchor.y}).SetPivot(kBottomLeft);
    skirt.GetTransform()
        .SetSizeDelta({0, row.spot.position.y + 2 * kOverlap})
        .SetAnchoredPosition({0, -kOverlap});
    Paint(skirt, {}).SetColor(*row.skirt);
}

void AddRow(GameObject& theme, const ThemeData::Row& row) {
    if (row.skirt) AddSkirt(theme, row);
    GameObject& object = AddAtSpot(theme, "Row", row.spot);
    object.AddComponent<ScrollingBGTile>(row.speed);
    float widest = 0;
    // Stays 0 for a row that has no tiles or none with a width, and the loop below is then
    // skipped. Without that check it would never end, as the width would not grow.
    for (const ThemeData::Tile& tile : row.tiles) widest = std::max(widest, tile.width);
    // Whole rounds of the tiles, enough to fill the view while the widest is leaving it.
    for (float width = 0; widest > 0 && width < kWidestView + widest;) {
        // With tiles of 500 and 300 pixels the row must reach 1680 + 500 = 2180, so it takes three
        // rounds and ends at 2400. Stopping in the middle of a round would break the pattern where
        // the row repeats.
        for (const auto& [sprite, tileWidth] : row.tiles) {
            GameObject& tile =
                AddAt(object, "Tile", {width, sprite.Bounds().min.y}, {tileWidth, sprite.size.y});
            // A gap gets no picture but still takes up its width.
            if (sprite) Paint(tile, sprite);
            width += tileWidth;
        }
    }
}

void BuildTheme(GameObject& object, const ThemeData& theme) {
    object.SetTag(tags::kTheme);
    object.GetTransform().Stretch();
    GameObject& sky = object.AddChild("Sky");
    // From the road to the top of the screen and one GAME_UNIT taller, half of it beyond each end.
    // The spare part at the top keeps the sky closed when the backdrop sinks with the road.
    sky.GetTransform().SetAnchors({0, kGroundAnchor}, {1, 1}).SetSizeDelta({0, GAME_UNIT});
    Paint(sky, theme.sky);
    for (const ThemeData::Still& still : theme.stills) {
        AddAtSpot(object, "Still", still.spot).AddComponent<SpriteRenderer>(still.sprite);
    }
    for (const ThemeData::Decoration& decoration : theme.decorations) {
        GameObject& child = AddAtSpot(object, "Decoration", decoration.spot, decoration.sprite.size);
        Paint(child, decoration.sprite);
        // The number comes straight from the theme's data, so it has to be a value of
        // DecoObject::LAYER.
        child.AddComponent<DecoObject>(static_cast<DecoObject::LAYER>(decoration.layer));
    }
    for (const ThemeData::Row& row : theme.rows) AddRow(object, row);
}

// Only the road shakes. What lies behind it goes down with it, or a gap would open between the two.
class SinksWithRoad : public Component {
public:
    explicit SinksWithRoad(Transform& road) : m_road(road) {}

private:
    void LateUpdate() override {
        // Follows the road down but not up: at -12 the backdrop goes to -12, at 12 it stays at 0.
        const Vector2 place{0, std::min(m_road->AnchoredPosition().y, 0.f)};
        // The transform is written only when the place has changed, so a road at rest costs no
        // layout work.
        if (place != GetTransform().AnchoredPosition()) GetTransform().SetAnchoredPosition(place);
    }

    Handle<Transform> m_road;
};

// From `top` pixels above the road down to the bottom of the screen.
void AddPitLayer(GameObject& canvas, std::string name, std::string_view sprite, float top, int order) {
    GameObject& layer = canvas.AddChild(std::move(name));
    layer.GetTransform().SetAnchors({0, kGroundAnchor}, {1, kGroundAnchor}).SetPivot(kTopLeft);
    // Both anchors lie at the road, so the height is all in the size: 2400 * 0.25 = 600 pixels,
    // the part of the tallest view below the road. On a lower view the layer runs on past the
    // bottom edge.
    layer.GetTransform().SetSizeDelta({0, kTallestView * kGroundAnchor}).SetAnchoredPosition({0, top});
    layer.GetTransform().SetSortingOrder(order);
    Paint(layer, LoadSprite(sprite));
}

FirstGroundTiles& AddStrip(GameObject& holder, float x) {
    GameObject& strip = AddAt(holder, "FirstGround", {x, 0}, kStripSize, kTopLeft);
    strip.SetTag(tags::kGround);
    // Two equal tiles, so that the strip's loop by half its width does not show.
    const Vector2 tileSize{kStripSize.x / 2, kStripSize.y};
    // DressAsGround moves each tile's pivot to its top-left corner, so the tiles hang from the
    // strip's top edge side by side. They are pictures only; the strip has one box for both.
    for (const float tileX : {0.f, tileSize.x}) DressAsGround(AddAt(strip, "Tile", {tileX, 0}, tileSize));
    BoxCollider& box = strip.AddComponent<BoxCollider>();
    box.SetLayer(layers::kGround);
    box.SetSize(kStripSize);
    // The offset is that of the box's centre from the strip's top-left pivot, here 2 map units
    // right and 5.5 down, so the box covers the strip exactly.
    box.SetOffset({kStripSize.x / 2, -kStripSize.y / 2});
    return strip.AddComponent<FirstGroundTiles>();
}

template <class Trigger>
void AddTrigger(GameObject& tunnel, std::string name, float x) {
    GameObject& object = AddAt(tunnel, std::move(name), {x, 0});
    BoxCollider& box = object.AddComponent<BoxCollider>();
    box.SetTrigger(true);
    box.SetLayer(layers::kPickup);
    box.SetSize({GAME_UNIT / 2, kTallestView});
    // The box begins at `x`, is half a map unit wide, and reaches from one unit under the road to
    // far above it, so a unit in mid-jump cannot pass over it.
    box.SetOffset({GAME_UNIT / 4, kTallestView / 2 - GAME_UNIT});
    object.AddComponent<Trigger>();
}

// `facing` is 1 for an entrance and -1 for an exit.
GameObject& AddGate(GameObject& tunnel, const GateArt& art, float x, float facing) {
    GameObject& gate = AddAt(tunnel, "Gate", {x, 0});
    // A scale of -1 mirrors the gate about its left edge, so the exit placed at the tunnel's end
    // reaches back into the tunnel, as the entrance at 0 reaches forward.
    gate.GetTransform().SetLocalScale({facing, 1});
    Paint(AddAt(gate, "Wall", {}, {art.wall.size.x, kTallestView}), art.wall, Image::Mode::Tiled);
    AddAt(gate, "Back", {}).AddComponent<SpriteRenderer>(art.back);
    GameObject& front = AddAt(gate, "Front", {});
    front.GetTransform().SetSortingOrder(kGateFrontOrder);
    front.AddComponent<SpriteRenderer>(art.front);
    // Every gate starts hidden, and TransitionObject::Setup shows the two it needs.
    gate.SetActive(false);
    return gate;
}

TransitionObject& AddTunnel(GameObject& holder) {
    GameObject& tunnel = AddAt(holder, "Tunnel", {});
    // Replaces the anchor taken from the holder's pivot, so the tunnel stands at the holder's
    // top-left corner.
    tunnel.GetTransform().SetAnchor(kTopLeft).SetSortingOrder(kTunnelOrder);
    const Sprite bay = LoadSprite("sprites/run/tunnel/bay");
    // Starts one pixel below the top of the bays, so that no line shows between the two.
    Paint(AddAt(tunnel, "Earth", {0, bay.size.y - 1}, {kTunnelLength, kTallestView}),
          LoadSprite("sprites/run/tunnel/earth"), Image::Mode::Tiled);
    Paint(AddAt(tunnel, "Bays", {}, {kTunnelLength, bay.size.y}), bay, Image::Mode::Tiled);
    AddTrigger<TriggerChangeSpeed>(tunnel, "TriggerChangeSpeed", kSpeedTriggerX);
    AddTrigger<TriggerChangeTheme>(tunnel, "TriggerChangeTheme", kThemeTriggerX);

    auto& transition = tunnel.AddComponent<TransitionObject>();
    // One pair of gates for each theme in the order of Themes(), which makes the zone numbers
    // passed to TransitionObject::Setup indices into that list.
    for (const ThemeData& theme : Themes()) {
        transition.leftZones.emplace_back(AddGate(tunnel, theme.gate, 0, 1));
        transition.rightZones.emplace_back(AddGate(tunnel, theme.gate, kTunnelLength, -1));
    }
    // Hidden until the run needs it.
    tunnel.SetActive(false);
    return transition;
}

BirdObject& AddBird(GameObject& holder, Vector2 perch) {
    GameObject& object = holder.AddChild("Bird");
    object.GetTransform().SetSortingOrder(kBirdOrder);
    object.AddChild("Avatar").AddComponent<SkeletonAnimation>("rigs/bird");
    auto& bird = object.AddComponent<BirdObject>();
    bird.m_valueText = AddCaption(object, -62, kit::Outlined(22));
    // The perch is in map units, which SetMapPos turns into pixels.
    bird.SetMapPos(perch);
    return bird;
}

}  // namespace

void RegisterSceneryTemplates() {
    Resources& resources = Resources::Current();
    // The three kinds of ground are built alike and differ only in the component that runs them.
    resources.AddTemplate("preloads/GroundObject", BuildGround<GroundObject>);
    resources.AddTemplate("preloads/GroundBufferObject", BuildGround<GroundBufferObject>);
    resources.AddTemplate("preloads/GroundSwitchObject", BuildGround<GroundSwitchObject>);
    resources.AddTemplate("preloads/SegmentObject", BuildSegment);
    resources.AddTemplate("preloads/HoleObject", BuildHole);
    resources.AddTemplate("preloads/MilestoneObject", BuildMilestone);
    // Asking for the count already needs the theme list, so the theme file must be readable by
    // now. Each template keeps just its index and looks the theme up when it builds.
    for (std::size_t index = 0; index < Themes().size(); ++index) {
        resources.AddTemplate(fmt::format("Theme/Theme{}", index),
                              [index](GameObject& object) { BuildTheme(object, Themes()[index]); });
    }
}

void BuildScenery(GameObject& canvas, RunScene& scene) {
    GameObject& backdrop = canvas.AddChild("Backdrop");
    backdrop.GetTransform().Stretch();
    // The themes and the pit are children of the backdrop, so they go down with the road.
    backdrop.AddComponent<SinksWithRoad>(*scene.objectHolder);
    scene.parentTheme = backdrop.AddChild("Themes");
    scene.parentTheme->GetTransform().Stretch().SetSortingOrder(kThemeOrder);
    AddPitLayer(backdrop, "Pit", "sprites/run/pit/back", 0, kPitOrder);
    // The mist hangs on the canvas itself and stays put when the backdrop sinks.
    AddPitLayer(canvas, "Mist", "sprites/run/pit/mist", kMistTop, kMistOrder);

    GameObject& holder = scene.objectHolder->GetObject();
    for (int i = 0; i < kStripCount; ++i) {
        // The left edges lie at -8, -4, 0, 4 and 8 map units.
        scene.firstGroundTiles.emplace_back(
            AddStrip(holder, kFirstStripX + static_cast<float>(i) * kStripSize.x));
    }
    // Built like any other ground, but made once here and hidden until it is used.
    GameObject& transition = holder.AddChild("GroundTransition", BuildGround<GroundTransition>);
    transition.SetActive(false);
    scene.groundTransition = transition.GetComponent<GroundTransition>();
    scene.transtionTheme = AddTunnel(holder);
    for (std::size_t i = 0; i < scene.birds.size(); ++i) scene.birds[i] = AddBird(holder, kBirdPerches[i]);
}

}  // namespace gravelark
