/*
 * Lays ground pieces end to end and slides them left at the speed chosen in a list. Each frame
 * Update advances the distance travelled, moves the pieces, and lays another when too little
 * ground is left ahead. Pieces that have gone far enough are only deactivated, and NewGround takes
 * those before it clones the hidden sample. The sample also holds the current tile, so Build
 * dresses it before any piece is made.
 */
#include "run/debug/test_movement.h"

#include "data/game_defines.h"
#include "foundation/sprite_resource_manager.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/log.h"
#include "platform/scene/time.h"
#include "platform/ui/dropdown.h"

namespace gravelark {
namespace {

using GameDefines::GAME_UNIT;

// Map units, and map units a second.
constexpr float kPieceLength = 20;
// Half a piece, so a new one is laid when about half of the newest is still to come.
constexpr float kLaidAhead = 10;
constexpr int kSlowestSpeed = 2;
constexpr int kFastestSpeed = 10;

constexpr float kGoneAtPixels = -3600;

SpriteRenderer& DrawerOf(const GameObject& piece) {
    return *piece.GetComponentInChildren<SpriteRenderer>(true);
}

void BuildGroundPiece(GameObject& piece) {
    piece.AddComponent<SpriteRenderer>().SetMode(SpriteRenderer::Mode::Tiled);
}

void Dress(const GameObject& piece, const Sprite& tile) {
    DrawerOf(piece).SetSprite(tile);
    DrawerOf(piece).SetSize({kPieceLength * GAME_UNIT, tile.size.y});
}

}  // namespace

TestMovement& TestMovement::Build(GameObject& parent, Dropdown& speeds, Dropdown& tiles) {
    std::vector<DropdownOption> speedOptions, tileOptions;
    for (int speed = kSlowestSpeed; speed <= kFastestSpeed; ++speed) {
        speedOptions.push_back({fmt::format("Speed {}", speed)});
    }
    for (const Sprite& tile : SpriteResourceManager::GetSprites("ground_tiles/")) {
        // The label is the tile's index, as the size is read before the option is added: 0, 1, 2
        // and so on.
        tileOptions.push_back({std::to_string(tileOptions.size()), tile});
    }
    speeds.SetOptions(std::move(speedOptions));
    tiles.SetOptions(std::move(tileOptions));

    GameObject& object = parent.AddChild("TestMovement");
    auto& bench = object.AddComponent<TestMovement>();
    bench.m_speedDropDown = speeds;
    bench.m_tileDropDown = tiles;
    bench.m_sampleGround = object.AddChild("Ground", BuildGroundPiece);
    bench.m_sampleGround->SetActive(false);
    // Needs both the options and the sample from the lines above: it looks up the selected option
    // and dresses the sample with its picture.
    bench.OnChangeTile();
    tiles.onValueChanged.Add(bench, [&bench](int) { bench.OnChangeTile(); });
    return bench;
}

void TestMovement::Awake() {
    GenerateZoneMap(0);
}

void TestMovement::Update() {
    // The list's index starts at 0 and the speeds at 2, so index 3 is "Speed 5". At that speed a
    // frame of 0.02 s moves the ground by 0.1 units.
    const float chop = Time::Delta() * static_cast<float>(m_speedDropDown->Value() + kSlowestSpeed);
    m_mapWeight += chop;
    QuerryAndChop(chop);
    // The distance from the origin to the end of the laid ground. After the first piece, 20 long,
    // has moved by 10.1, this is 9.9: the next piece is laid at 9.9, and the end is then 29.9
    // away.
    const auto ahead = static_cast<float>(m_mapMaxView - m_mapWeight);
    // Comes after the chop, so the new piece is placed against ground that has already moved and
    // is not itself shifted in this frame.
    if (ahead < kLaidAhead) GenerateZoneMap(ahead);
}

void TestMovement::GenerateZoneMap(float initDist) {
    NewGround().GetTransform().SetLocalPosition({initDist * GAME_UNIT, 0});
    m_mapMaxView += kPieceLength;
}

GameObject& TestMovement::NewGround() {
    for (GameObject* piece : m_activeObjects) {
        if (piece->ActiveSelf()) continue;
        piece->SetActive(true);
        return *piece;
    }
    GameObject& piece = m_sampleGround->Clone(&GetObject());
    // Takes the tile from the sample, which OnChangeTile keeps up to date.
    Dress(piece, DrawerOf(*m_sampleGround).GetSprite());
    m_activeObjects.emplace_back(piece);
    return piece;
}

void TestMovement::QuerryAndChop(float chop) {
    Log::Info("QuerryAndChop {} = {} / {}", chop / Time::Delta(), chop, Time::Delta());
    for (GameObject* piece : m_activeObjects) {
        if (!piece->ActiveSelf()) continue;
        Transform& transform = piece->GetTransform();
        transform.SetLocalPosition(transform.LocalPosition() - Vector2{chop * GAME_UNIT, 0});
        if (transform.LocalPosition().x < kGoneAtPixels) piece->SetActive(false);
    }
    // Raised once all the pieces have moved, so listeners find the ground in its new place.
    chopped(chop);
}

void TestMovement::OnChangeTile() {
    const Sprite& tile = m_tileDropDown->Options().at(m_tileDropDown->Value()).picture;
    Dress(*m_sampleGround, tile);
    // Includes the deactivated pieces, because NewGround brings them back without dressing them
    // again.
    for (GameObject* piece : m_activeObjects) Dress(*piece, tile);
}

}  // namespace gravelark
