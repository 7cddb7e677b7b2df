/*
 * Assembles the road's objects from parts and registers a builder function for each template name.
 * The builders rest on a few helpers: AddPart makes a child, AddFigure, AddPlate and AddLettering
 * dress it, and SetBody and AddRoundBody give an object its rectangle and collider. Sizes and
 * positions are in pixels from the object's own position. Human skins count from 1 and car ids
 * from 0, so a car id gains one wherever it becomes a name or a skin. The saucer has no template
 * and is built straight into its parent.
 */
#include "run/objects/object_templates.h"

#include <array>

#include "data/game_defines.h"
#include "foundation/kit/style.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text.h"
#include "platform/scene/resources.h"
#include "platform/skeleton/skeleton_animation.h"
#include "run/objects/bomb_object.h"
#include "run/objects/bonus_object.h"
#include "run/objects/diamond_object.h"
#include "run/objects/human_object.h"
#include "run/objects/moving_car.h"
#include "run/objects/object_helpers.h"
#include "run/objects/object_orders.h"
#include "run/objects/ufo_object.h"
#include "run/objects/vehicle_object.h"
#include "run/world/world_layers.h"

namespace gravelark {
namespace {

// What each pedestrian cries.
constexpr std::array<std::string_view, ToInt(HumanType::COUNT)> kCries{
    "HELP!", "OH MY!", "EEK!", "HELP!", "AAAH!", "SHOO!", "YIKES!", "MUM!", "NO NO!", "HELP!"};

// The solid part of each parked look, in pixels from its map position. It follows the drawing.
constexpr std::array<Rect, GameDefines::kCarIdCount> kParkedBodies{{
    {{10, 0}, {160, 60}},
    {{12, 0}, {186, 56}},
    {{18, 0}, {198, 96}},
    {{18, 0}, {198, 96}},
    {{4, 0}, {362, 148}},
    {{4, 0}, {260, 90}},
    {{2, 0}, {284, 126}},
    {{4, 0}, {298, 140}},
    {{17, 0}, {290, 150}},
}};
// How high each look's counter floats: clear of the roof, and of a rider who sticks out of it.
constexpr std::array<float, GameDefines::kCarIdCount> kCounterHeights{150, 150, 138, 138, 190,
                                                                      190, 178, 246, 200};

// A moving car shoves units aside, and they do not slow it.
constexpr float kMovingCarMass = 1000;

GameObject& AddPart(GameObject& parent, std::string_view name, Vector2 position = {}) {
    GameObject& child = parent.AddChild(std::string(name));
    child.GetTransform().SetLocalPosition(position);
    return child;
}

// The order goes on the child, so figures of one object can lie on both sides of another object's.
// The component is returned for the caller to set a skin or an animation.
SkeletonAnimation& AddFigure(GameObject& parent, std::string_view name, std::string_view rig, int order) {
    GameObject& figure = AddPart(parent, name);
    figure.GetTransform().SetSortingOrder(order);
    return figure.AddComponent<SkeletonAnimation>(rig);
}

// All lettering has an order of its own, above the plates, so that it is drawn in one batch.
Text& AddLettering(GameObject& parent, std::string_view words, Rect place, const kit::Lettering& lettering) {
    // A label is placed by its centre: the rectangle {{-35, -14}, {70, 26}} puts it at (0, -1)
    // from its parent.
    GameObject& label = AddPart(parent, "Text", place.min + place.size / 2.f);
    label.GetTransform().SetSizeDelta(place.size).SetSortingOrder(orders::kLettering);
    Text& text = label.AddComponent<Text>(words, lettering.style);
    text.SetColor(lettering.color);
    return text;
}

GameObject& AddPlate(GameObject& parent, std::string_view name, std::string_view sprite, Vector2 position) {
    GameObject& plate = AddPart(parent, name, position);
    plate.GetTransform().SetSortingOrder(orders::kPlate);
    plate.AddComponent<SpriteRenderer>(LoadSprite(sprite));
    return plate;
}

// Units tell the side of an object from its top by its rectangle, which therefore lies over its collider.
void SetBody(GameObject& object, std::string_view tag, Rect body) {
    object.SetTag(tag);
    // The pivot is the object's position as a share of the rectangle, and may lie outside it. The
    // first parked look starts at x 10 and is 160 wide, which gives -0.0625, so its left edge is
    // 10 pixels right of the position. Neither side of `body` may be zero.
    object.GetTransform().SetSizeDelta(body.size).SetPivot(-body.min / body.size);
}

CircleCollider& AddRoundBody(GameObject& object, std::string_view tag, float radius, float height) {
    // A square around the circle. For a human, radius 28 at height 36, it starts at (-28, 8) and
    // is 56 wide, so the body hangs 8 pixels above the object's position.
    SetBody(object, tag, {{-radius, height - radius}, Vector2{2 * radius}});
    CircleCollider& collider = object.AddComponent<CircleCollider>();
    collider.SetRadius(radius);
    collider.SetOffset({0, height});
    // A unit that glanced off it would be thrown into the air, where it cannot jump the next gap.
    collider.SetYielding(true);
    return collider;
}

// A trigger reports contact without blocking, so units run through a pickup. Height 0 centres the
// circle on the object's position.
void AddPickupBody(GameObject& object, std::string_view tag, float radius) {
    CircleCollider& collider = AddRoundBody(object, tag, radius, 0);
    collider.SetTrigger(true);
    collider.SetLayer(layers::kPickup);
}

void AddVehicleLayers(GameObject& avatar, std::string_view rigFamily, int carId) {
    const std::string skin = std::to_string(carId + 1);
    const std::string rig = "rigs/" + std::string(rigFamily);
    // VehicleLayers finds these two by name, and without both it plays nothing. Their orders, 1
    // and 3, leave room between them for a rider's figure at 2.
    AddFigure(avatar, VehicleLayers::kUnderName, rig + "_under", orders::kVehicleUnder).SetSkin(skin);
    AddFigure(avatar, VehicleLayers::kTopName, rig + "_top", orders::kVehicleTop).SetSkin(skin);
}

// `skin` counts from 1: it names the rig's skin as it stands, and loses one to index kCries.
void BuildHuman(GameObject& object, int skin) {
    AddRoundBody(object, tags::kHuman, 28, 36);
    auto& human = object.AddComponent<HumanObject>(skin);
    AddFigure(object, "Avatar", "rigs/human", orders::kHuman).SetSkin(std::to_string(skin));

    // Has the order of the plates, so the bite is drawn over the horde. It loops from the start
    // but stays hidden until its object is switched on.
    SkeletonAnimation& bite = AddFigure(object, "CollideEffect", "rigs/effects", orders::kPlate);
    bite.SetAnimation("bite", true);
    bite.GetObject().SetActive(false);
    human.m_collideEffect = bite.GetObject();

    GameObject& panel = AddPlate(object, "HelpPanel", "sprites/run/things/speech", {});
    // The words are a child of the panel, so switching the panel off hides both.
    human.m_helpText =
        AddLettering(panel, kCries[skin - 1], {{-35, -14}, {70, 26}}, kit::Body(19, kit::kInk)).GetObject();
    human.m_helpPanel = panel;
}

void BuildParkedVehicle(GameObject& object, int carId) {
    const Rect body = kParkedBodies[carId];
    const Vector2 middle = body.min + body.size / 2.f;
    // The rectangle and the collider come from the same `body`; change them together, or units
    // will mistake the side for the roof. For look 0 the collider's middle is (90, 30).
    SetBody(object, tags::kCar, body);
    BoxCollider& collider = object.AddComponent<BoxCollider>();
    collider.SetLayer(layers::kObstacle);
    collider.SetSize(body.size);
    collider.SetOffset(middle);
    // The layers hang directly on the vehicle, with no avatar between, because
    // VehicleObject::Setup looks for them among its own children.
    AddVehicleLayers(object, "parked", carId);

    GameObject& counter =
        AddPlate(object, "Counter", "sprites/run/vehicles/counter", {middle.x, kCounterHeights[carId]});
    // The text must stay a direct child of the counter plate: VehicleObject::ShowCounter switches
    // the text's parent. It starts empty, and Setup fills it in.
    object.AddComponent<VehicleObject>().m_valueText =
        AddLettering(counter, "", {{-21, -17}, {76, 32}}, kit::Outlined(28));
}

void BuildMovingCar(GameObject& object) {
    object.SetTag(tags::kMoving);
    // Gets no size here, since one template serves several looks; MovingCar::SetSize sets it once
    // the look is known.
    object.AddComponent<BoxCollider>().SetLayer(layers::kMoving);
    Rigidbody& body = object.AddComponent<Rigidbody>();
    // The car is driven along the road by its script, and gravity would pull it down from its
    // height.
    body.SetGravityScale(0);
    body.SetMass(kMovingCarMass);

    auto& car = object.AddComponent<MovingCar>();
    // Full length, so that a car id is also the index; the looks that do not drive keep empty
    // slots.
    car.carAvatarList.resize(GameDefines::kCarIdCount);
    for (int carId = 0; carId < GameDefines::kCarIdCount; ++carId) {
        if (carId >= MovingCar::kCarLooks && carId != MovingCar::kHelicopterId) continue;
        GameObject& avatar = AddPart(object, Numbered("Avatar_", carId + 1));
        AddVehicleLayers(avatar, "oncoming", carId);
        // MovingCar::ShowAvatar switches on the one it needs.
        avatar.SetActive(false);
        car.carAvatarList[carId] = avatar;
    }
}

void BuildBomb(GameObject& object) {
    // Solid, unlike the pickups: a unit collides with a bomb and does not pass through it.
    AddRoundBody(object, tags::kBomb, 26, 34);
    AddFigure(object, "Avatar", "rigs/bomb", orders::kPickup);
    object.AddComponent<BombObject>();
}

void BuildBonus(GameObject& object) {
    // Reaches much further than a coin, 58 pixels against 24.
    AddPickupBody(object, tags::kBonus, 58);
    AddFigure(object, "Avatar", "rigs/pickup", orders::kPickup).SetAnimation("Idle", true);
    object.AddComponent<BonusObject>();
}

void BuildCoin(GameObject& object) {
    AddPickupBody(object, tags::kDiamond, 24);
    AddFigure(object, "Avatar", "rigs/coin", orders::kPickup).SetAnimation("Spin", true);
    object.AddComponent<DiamondObject>();
}

// The words are centred 94 pixels above the object's position: 76 for the lower edge and half of
// the height of 36.
void BuildPlusOneBubble(GameObject& object) {
    // Its path runs under the coin, which for most coins is inside the road.
    AddLettering(object, "+1", {{-30, 76}, {60, 36}}, kit::Outlined(26, kit::kGold));
}

void BuildPerfectBubble(GameObject& object) {
    // The plate floats 110 pixels up, and the lettering, laid out from -84 to 84 and from -22 to
    // 22, is centred on it.
    GameObject& plate = AddPlate(object, "Plate", "sprites/run/things/perfect", {0, 110});
    AddLettering(plate, "PERFECT!", {{-84, -22}, {168, 44}}, kit::Outlined(34));
}

}  // namespace

// Has to run before anything asks for one of these names.
void RegisterObjectTemplates() {
    Resources& resources = Resources::Current();
    for (int skin = 1; skin <= ToInt(HumanType::COUNT); ++skin) {
        // The builder captures `skin` by value, because it can run after the loop has ended. The
        // vehicles below do the same with `carId`.
        resources.AddTemplate(Numbered("preloads/HumanObject_", skin),
                              [skin](GameObject& object) { BuildHuman(object, skin); });
    }
    for (int carId = 0; carId < GameDefines::kCarIdCount; ++carId) {
        resources.AddTemplate(Numbered("preloads/VehicleObject_", carId + 1),
                              [carId](GameObject& object) { BuildParkedVehicle(object, carId); });
    }
    resources.AddTemplate("preloads/MovingCar", BuildMovingCar);
    resources.AddTemplate("preloads/BombObject", BuildBomb);
    resources.AddTemplate("preloads/BonusObject", BuildBonus);
    resources.AddTemplate("preloads/DiamondObject", BuildCoin);
    resources.AddTemplate(std::string(DiamondObject::bubleText), BuildPlusOneBubble);
    resources.AddTemplate(std::string(DiamondObject::perfectText), BuildPerfectBubble);
}

UFOObject& BuildUfo(GameObject& parent) {
    // The parts are added inside the callback, so the UFOObject exists by the time it is fetched
    // below.
    GameObject& saucer = parent.AddChild("UFO", [](GameObject& object) {
        object.SetTag(tags::kUfo);
        AddFigure(object, "Avatar", "rigs/saucer", orders::kSaucer);
        object.AddComponent<UFOObject>();
    });
    // UFOObject::Setup switches it on for a revival.
    saucer.SetActive(false);
    return *saucer.GetComponent<UFOObject>();
}

}  // namespace gravelark
