/*
 * Turns a placement of a level into what an editor can show: a kind name, captions and a list of
 * rig figures with animations and offsets. Nothing here keeps state, so each result follows from
 * the placement's kind, Count and SizeX alone. PreviewFigures picks by kind, and the helpers above
 * it build the figures in the order in which they are returned.
 */
#include "level/editor/placement_looks.h"

#include <fmt/core.h>

#include <array>

#include "data/checked.h"

namespace gravelark {
namespace {

// In the order of ObjectType from Hole to Bonus: KindName subtracts Hole to get an index, so a new
// kind needs its name at the matching place.
constexpr std::array<std::string_view, 10> kKindNames{"Hole", "None",    "Ground",  "Vehicle",   "Human",
                                                      "Bomb", "Diamond", "CarRace", "PlaneRace", "Bonus"};
constexpr std::array<std::string_view, ToInt(VehicleType::COUNT)> kVehicleNames{"DUST_BIN", "CAR", "BUS",
                                                                                "TANK", "AIR_PLANE"};
// Skins of the vehicle rigs.
constexpr std::array<int, ToInt(VehicleType::COUNT)> kParkedSkins{1, 3, 5, 6, 8};
constexpr int kRacerSkin = 2;
constexpr int kHelicopterSkin = 9;

constexpr int kMostFiguresInARow = 12;
constexpr float kCellMiddle = 0.5f;
constexpr Vector2 kPickupOffset{kCellMiddle, 0.75f};
constexpr Vector2 kCoinArch[] = {{0.5f, 0.6f}, {0.9f, 1.1f}, {1.4f, 1.4f}, {1.9f, 1.1f}, {2.3f, 0.6f}};

using Figures = std::vector<PreviewFigure>;

Figures RowOfFigures(const PlacementObjectInfo& placement) {
    const int count = std::clamp(placement.Count, 0, kMostFiguresInARow);
    // Spreads the figures from the middle of the first cell to the middle of the last. With SizeX
    // 5 and three figures the step is 2, and the offsets are 0.5, 2.5 and 4.5. A single figure
    // takes step 0, which avoids a division by zero.
    const float step = count > 1 ? (placement.SizeX - 1) / static_cast<float>(count - 1) : 0;
    Figures figures;
    for (int i = 0; i < count; ++i) {
        const Vector2 offset{kCellMiddle + step * static_cast<float>(i), 0};
        // Skins are numbered from 1 and start over after HumanType::COUNT figures.
        const int skin = i % ToInt(HumanType::COUNT) + 1;
        figures.push_back(placement.ObjectType == ObjectType::Bomb
                              ? PreviewFigure{"rigs/bomb", "Idle_Bomb_2", offset}
                              : PreviewFigure{"rigs/human", fmt::format("Idle_{}", skin), offset, skin});
    }
    return figures;
}

// The figures keep `under` and `top` as views, so pass literals or text that outlives the figures.
// The animation is made here and is therefore owned by each figure.
Figures VehicleFigures(std::string_view under, std::string_view top, int skin, Vector2 offset) {
    const std::string animation = fmt::format("Idle_Car{}", skin);
    return {{under, animation, offset, skin}, {top, animation, offset, skin}};
}

Figures OncomingFigures(int skin, Vector2 offset) {
    return VehicleFigures("rigs/oncoming_under", "rigs/oncoming_top", skin, offset);
}

Figures CoinFigures() {
    Figures figures;
    for (const Vector2 offset : kCoinArch) figures.push_back({"rigs/coin", "Spin", offset});
    return figures;
}

}  // namespace

std::string KindName(ObjectType kind) {
    if (kind < ObjectType::Hole || kind > ObjectType::Bonus) return std::to_string(ToInt(kind));
    return std::string(kKindNames[ToInt(kind) - ToInt(ObjectType::Hole)]);
}

std::string PlacementCaption(const PlacementObjectInfo& placement) {
    const std::string kind = KindName(placement.ObjectType);
    // A vehicle Count outside the name table falls through to the plain form, such as "Vehicle x
    // 9".
    if (placement.ObjectType == ObjectType::Vehicle && HasIndex(kVehicleNames, placement.Count)) {
        return fmt::format("{}.{}", kind, kVehicleNames[placement.Count]);
    }
    return fmt::format("{} x {}", kind, placement.Count);
}

std::string_view CountCaption(ObjectType kind) {
    switch (kind) {
        case ObjectType::Vehicle:
        case ObjectType::Diamond: return "Kind";
        case ObjectType::CarRace:
        case ObjectType::PlaneRace: return "Unused";
        case ObjectType::Bonus: return "Rate";
        default: return "Count";
    }
}

std::vector<PreviewFigure> PreviewFigures(const PlacementObjectInfo& placement) {
    switch (placement.ObjectType) {
        case ObjectType::Human:
        case ObjectType::Bomb: return RowOfFigures(placement);
        case ObjectType::Vehicle:
            // Count is a VehicleType here, not yet a car id: 1, a CAR, takes skin 3.
            return VehicleFigures("rigs/parked_under", "rigs/parked_top",
                                  ValueAt(kParkedSkins, placement.Count, kParkedSkins[0]), {});
        case ObjectType::Diamond: return CoinFigures();
        // Stands in the last column of the placement: SizeX 10 gives offset 9.
        case ObjectType::CarRace: return OncomingFigures(kRacerSkin, {placement.SizeX - 1, 0});
        case ObjectType::PlaneRace: return OncomingFigures(kHelicopterSkin, {placement.SizeX - 1, 1});
        case ObjectType::Bonus: return {{"rigs/pickup", "Idle", kPickupOffset}};
        default: return {};
    }
}

}  // namespace gravelark
