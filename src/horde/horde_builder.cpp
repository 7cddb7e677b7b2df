/*
 * Describes in code how each horde object is put together, and registers those descriptions as
 * templates. Every unit starts with AddFrame(), which sets the pivot that figures and trigger
 * areas are then anchored to; collider, rig and unit component follow, and last the areas, whose
 * handles are stored in the unit for its Setup() to switch. RegisterHordeTemplates() only stores
 * the builders under their names, and these names must match what the spawning code asks for.
 * BuildHordeControllers() separately creates one child object for each form's controller.
 */
#include "horde/horde_builder.h"

#include "horde/absorb_diamond_trigger.h"
#include "horde/forms/balloon.h"
#include "horde/forms/dragon.h"
#include "horde/forms/giant.h"
#include "horde/forms/gold.h"
#include "horde/forms/ninja.h"
#include "horde/forms/quarterback.h"
#include "horde/forms/rider.h"
#include "horde/forms/tsunami.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/resources.h"
#include "platform/skeleton/skeleton_animation.h"
#include "run/objects/object_helpers.h"
#include "run/world/world_layers.h"
#include "run/world/world_object_preloader.h"

namespace gravelark {
namespace {

// All sizes are canvas pixels from a unit's feet. A much wider unit could not probe for the wall in front.
constexpr Vector2 kUnitSize{44, 88};
constexpr Vector2 kGiantSize{100, 220};
constexpr Rect kWaveBody{{-100, -30}, {210, 310}};
constexpr float kShurikenRadius = 18;

// The first pair is the lower left corner and the second the size, so this reaches from -60 to 200
// across and from -110 to 220 upwards.
constexpr Rect kMagnetArea{{-60, -110}, {260, 330}};
constexpr Rect kNinjaSight{{0, -60}, {420, 200}};
constexpr Rect kGildingArea{{0, -20}, {220, 140}};
constexpr Rect kDragonJaws{{-20, -20}, {110, 110}};
constexpr Rect kDragonBreath{{0, -10}, {310, 100}};
constexpr Rect kDragonSight{{0, -30}, {420, 140}};
// From the giant's mouth down to the road, and on along it.
constexpr Rect kFlameAreas[] = {{{100, 50}, {140, 110}},
                                {{220, 0}, {140, 110}},
                                {{350, 0}, {100, 100}},
                                {{440, 0}, {100, 100}},
                                {{530, 0}, {100, 100}}};

BoxCollider& AddBox(GameObject& object, Rect box, LayerMask layer) {
    auto& collider = object.AddComponent<BoxCollider>();
    collider.SetSize(box.size);
    // A collider's offset is its middle, not its corner: the wave's body, from (-100, -30) with a
    // size of (210, 310), gets (5, 125).
    collider.SetOffset(box.Center());
    collider.SetLayer(layer);
    return collider;
}

SkeletonAnimation& AddFigure(GameObject& object, std::string_view rig) {
    GameObject& figure = object.AddChild("Avatar");
    // Takes the pivot as it is now, so for a unit AddFrame() has to run first; otherwise the rig
    // would not stand on its feet.
    figure.GetTransform().SetAnchor(object.GetTransform().Pivot());
    return figure.AddComponent<SkeletonAnimation>(rig);
}

// A child that stands half a unit's height up, and tells `Trigger` what enters `area`.
template <class Trigger>
GameObject& AddArea(GameObject& unit, Rect area, LayerMask layer = layers::kRadar) {
    constexpr Vector2 kPlace{0, kUnitSize.y / 2};
    GameObject& child = unit.AddChild(std::string(TypeName<Trigger>()));
    child.GetTransform().SetAnchor(unit.GetTransform().Pivot()).SetAnchoredPosition(kPlace);
    // Areas are measured from the feet, but the child sits 44 pixels higher, so that is taken off
    // again: a lower edge at -60 becomes -104 for the child and is still at -60 for the unit.
    AddBox(child, {area.min - kPlace, area.size}, layer).SetTrigger(true);
    child.AddComponent<Trigger>();
    return child;
}

Rigidbody& AddFrame(GameObject& object, Vector2 size, std::string_view tag) {
    object.SetTag(tag);
    // The pivot is the middle of the lower edge, which makes an object's position the point
    // between its feet.
    object.GetTransform().SetPivot({0.5f, 0}).SetSizeDelta(size).SetSortingOrder(HordeUnit::kSortingOrder);
    return object.AddComponent<Rigidbody>();
}

template <class Unit, class... Args>
Unit& AddUnit(GameObject& object, std::string_view rig, Args... args) {
    constexpr float kRadius = kUnitSize.x / 2;
    AddFrame(object, kUnitSize, tags::kPlayer);
    auto& collider = object.AddComponent<CircleCollider>();
    collider.SetRadius(kRadius);
    // Raised by its radius, the circle touches the ground exactly at the feet. With a radius of 22
    // it covers only the lower half of a unit 88 high.
    collider.SetOffset({0, kRadius});
    collider.SetLayer(layers::kPlayer);
    AddFigure(object, rig);
    // Added last, when the body, the collider and the rig are already there for the unit to find.
    return object.AddComponent<Unit>(args...);
}

GameObject& AddMagnet(GameObject& unit) {
    return AddArea<Absorb_Diamond_Trigger>(unit, kMagnetArea, layers::kMagnet);
}

void BuildQuarterback(GameObject& object) {
    auto& unit = AddUnit<QuarterbackObject>(object, "rigs/quarterback");
    unit.lvl2Radar = AddMagnet(object);
}

void BuildBalloon(GameObject& object) {
    auto& unit = AddUnit<BalloonObject>(object, "rigs/balloon");
    unit.lvl2Radar = AddMagnet(object);
}

void BuildRider(GameObject& object) {
    auto& rider = AddUnit<RiderZObject>(object, "rigs/rider");
    rider.lvl1Radar = AddMagnet(object);
    rider.riderSmoke = object.AddChild("Smoke");
    // Setup() switches the smoke off, so a rider starts without it.
    rider.riderSmoke->AddComponent<SpriteRenderer>(LoadSprite("sprites/run/forms/shared/puff"));
}

void BuildNinja(GameObject& object) {
    auto& ninja = AddUnit<NinjaObject>(object, "rigs/ninja");
    ninja.radarObject = AddArea<Ninja_Lv1_Trigger>(object, kNinjaSight);
}

void BuildShuriken(GameObject& object) {
    auto& collider = object.AddComponent<CircleCollider>();
    collider.SetRadius(kShurikenRadius);
    collider.SetLayer(layers::kRadar);
    // As a trigger the shuriken reports the bomb that it meets without bumping into anything on
    // its way.
    collider.SetTrigger(true);
    AddFigure(object, "rigs/shuriken").SetAnimation("Spin", true);
    object.AddComponent<Shuriken_Trigger>();
}

void BuildGold(GameObject& object) {
    auto& unit = AddUnit<GoldZObject>(object, "rigs/gold");
    unit.lvl1Radar = AddArea<Goldz_Lv0_Trigger>(object, kGildingArea);
}

void BuildDragon(GameObject& object) {
    auto& segment = AddUnit<DragonObject>(object, "rigs/dragon");
    // Fetched while the rig from AddUnit() is the only one. The next line adds a second, and a
    // search after that could return either.
    auto& figure = *object.GetComponentInChildren<SkeletonAnimation>();
    segment.look = object.AddComponent<DragonLook>(figure, AddFigure(object, "rigs/dragon_back"));
    AddArea<Ghost_Normal_Trigger>(object, kDragonJaws);
    AddArea<Ghost_Radar_Trigger>(object, kDragonSight);
    segment.ghostFlame_Trigger = AddArea<Ghost_LV24_Blow>(object, kDragonBreath);
}

void BuildGiant(GameObject& object) {
    constexpr int kBehindVictims = -1;
    // AddUnit() is not used because it would give the giant the small round collider of the other
    // units.
    AddFrame(object, kGiantSize, tags::kPlayer);
    // With a round front the giant would ride up on every pedestrian, and be unable to jump.
    auto& collider = object.AddComponent<FootedBoxCollider>();
    collider.SetSize(kGiantSize, kUnitSize.x / 2);
    collider.SetLayer(layers::kPlayer);
    AddFigure(object, "rigs/giant");
    auto& flames = object.AddComponent<GiantZObject>().m_flameBoundingBox;
    // Neighbouring areas overlap by 10 or 20 pixels, so together they cover 100 to 630 in front of
    // the giant without a gap. Their order counts, since the giant tells them apart by their
    // index.
    for (const Rect& area : kFlameAreas) {
        GameObject& flame = AddArea<GiantZ_Lv1_Flame>(object, area);
        flames.emplace_back(flame);
        // The giant's own rig shows the fire of the first areas; one more fire spans all the upgraded ones.
        if (std::ssize(flames) != GiantZObject::kFirstUpgradedFlame + 1) continue;
        SkeletonAnimation& fire = AddFigure(flame, "rigs/flame");
        // The area is measured from the giant's feet and the fire from the flame object, 44 pixels
        // higher: a centre at (400, 50) becomes (400, 6).
        fire.GetTransform().SetAnchoredPosition(area.Center() - flame.GetTransform().AnchoredPosition());
        fire.GetTransform().SetSortingOrder(kBehindVictims);
    }
}

void BuildWave(GameObject& object) {
    constexpr float kBehindUnits = 2;
    constexpr int kBehindRoad = -14;
    // The controller sets the wave's height at each step, so gravity must not pull at the body.
    AddFrame(object, kWaveBody.size, tags::kTsunami).SetGravityScale(0);
    object.GetTransform().SetDepth(kBehindUnits);
    // Unlike the radar areas this is no trigger, as the wave reacts to contacts in
    // OnContactBegan().
    AddBox(object, kWaveBody, layers::kWave);
    AddFigure(object, "rigs/wave").SetAnimation("Idle_1", true);
    SkeletonAnimation& column = AddFigure(object, "rigs/wave_column");
    column.GetTransform().SetSortingOrder(kBehindRoad);
    column.SetAnimation("Flow", true);
    object.AddComponent<TsunamiObject>();
}

void AddPooled(std::string_view name, Builder builder) {
    Resources::Current().AddTemplate(std::string(WorldObjectPreloader::kTemplateFolder).append(name),
                                     std::move(builder));
}

template <class... Controllers>
void AddControllers(GameObject& parent) {
    (parent.AddChild(std::string(TypeName<Controllers>())).template AddComponent<Controllers>(), ...);
}

}  // namespace

void RegisterHordeTemplates() {
    // One template for each skin, numbered from 1. The builder runs later than this loop, so it
    // must capture the skin by value.
    for (int skin = 1; skin <= ZombieObject::kSkinCount; ++skin) {
        AddPooled(Numbered("ZombieObject_", skin),
                  [skin](GameObject& object) { AddUnit<ZombieObject>(object, "rigs/zombie", skin); });
    }
    AddPooled("TsunamiObject", BuildWave);
    AddPooled("NinjaObject", BuildNinja);
    AddPooled("GiantZObject", BuildGiant);
    AddPooled("DragonObject", BuildDragon);
    AddPooled("GoldZObject", BuildGold);
    AddPooled("QuarterbackObject", BuildQuarterback);
    AddPooled("BalloonObject", BuildBalloon);
    AddPooled("RiderZObject", BuildRider);
    // Registered under its bare name, without the folder that AddPooled() puts in front, because
    // the ninja's radar takes it from the effect pool by exactly this name.
    Resources::Current().AddTemplate(std::string(Ninja_Lv1_Trigger::shurikenPrototype), BuildShuriken);
}

void BuildHordeControllers(GameObject& parent) {
    // The children are created in the order of this list, each named after its controller's type.
    AddControllers<ZombieController, TsunamiController, NinjaController, GiantZController, DragonController,
                   QuarterbackController, BalloonController, GoldZController, RiderZController>(parent);
}

}  // namespace gravelark
