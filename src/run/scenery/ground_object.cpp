/*
 * Sizes, skins and moves the pieces of road, and switches them off once they have left the screen.
 * A MovingGround also goes from standby through one timed move to rest. When the piece that
 * carries the tunnel goes, the transition theme is hidden with it.
 */
#include "run/scenery/ground_object.h"

#include "data/checked.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"
#include "run/gameplay.h"
#include "run/scenery/ground_skin.h"
#include "run/world/base_player_object.h"

namespace gravelark {
namespace {

constexpr float kExtraDepth = 10;
constexpr float kMaxDepth = 100;

// The collider's top corners are cut into steps, which forgive a jump that falls a little short.
constexpr float kEdgeRadius = 5;
constexpr float kStep = 45;

constexpr float kShakeSeconds = 1;

}  // namespace

void GroundObject::SetSize(Vector2 size) {
    // This clears the mark of an earlier use, so SetIsTransitionGround has to be called after
    // SetSize.
    m_isTransitionGround = false;
    // The extra depth is capped: 20 becomes 30, but 95 becomes 100.
    m_mapSize = {size.x, std::min(size.y + kExtraDepth, kMaxDepth)};
    const Vector2 pixels = m_mapSize * GameDefines::GAME_UNIT;
    GetTransform().SetSizeDelta(pixels);

    const float left = kEdgeRadius;
    const float right = pixels.x - kEdgeRadius;
    // Each point lies kEdgeRadius inside the rectangle, to make up for the thickness of the edge.
    // A piece must be wider than two steps, 90 pixels, or the corners would cross.
    const Vector2 outline[] = {{left, -pixels.y},
                               {left, -kStep},
                               {kStep, -kStep},
                               {kStep, -kEdgeRadius},
                               {pixels.x - kStep, -kEdgeRadius},
                               {pixels.x - kStep, -kStep},
                               {right, -kStep},
                               {right, -pixels.y},
                               {left, -pixels.y}};
    GetObject().GetComponent<EdgeCollider>()->SetPoints(outline, kEdgeRadius);
}

void GroundObject::GetTile() {
    if (const ThemeData* theme = ElementAt(Themes(), Gameplay::Instance()->CurrentThemeGroundTileIndex())) {
        GetObject().GetComponent<GroundSkin>()->SetArt(theme->ground);
    }
}

void GroundObject::UseTunnelTile() {
    GetObject().GetComponent<GroundSkin>()->SetArt(TunnelGroundArt());
}

void GroundObject::SetIsTransitionGround(bool carries) {
    m_isTransitionGround = carries;
    if (carries) UseTunnelTile();
}

void GroundObject::OnGameStep(float dtTime) {
    BaseObject::OnGameStep(dtTime);
    if (!HasScrolledAway(m_mapPos.x, m_mapSize.x)) return;
    GetObject().SetActive(false);
    if (m_isTransitionGround) Gameplay::Instance()->HideTransitionTheme();
}

void MovingGround::StandBy() {
    m_moveFactor = 0;
    m_bStandby = true;
    m_bMoving = false;
}

void MovingGround::OnGameStep(float dtTime) {
    GroundObject::OnGameStep(dtTime);
    if (m_bMoving) {
        m_moveFactor += MovesPerSecond() * dtTime;
        m_bMoving = m_moveFactor <= 1;
        // The last step may overshoot, so progress is capped at 1: a factor going 0.4, 0.8, 1.2
        // still ends exactly at the full travel.
        SetMapPos({m_mapPos.x, m_initY + std::min(m_moveFactor, 1.f) * Travel(m_initY)});
        Gameplay::Instance()->DoShake(kShakeSeconds);
    } else if (m_bStandby) {
        const BasePlayerObject* head = Gameplay::Instance()->GetHeadZombie();
        // A distance of 1.5 starts the move while the head is still short of the left edge, and
        // -0.5 once it is half a unit past it. Without a head the piece keeps waiting.
        if (!head || m_mapPos.x - head->mapPos().x >= StartDistance()) return;
        m_bStandby = false;
        m_bMoving = true;
        m_initY = m_mapPos.y;
    }
}

float MovingGround::FinalY() const {
    // m_initY is filled in only when the move starts, so a waiting piece uses its present height.
    // Later that height would count the travel twice.
    const float from = m_bStandby ? m_mapPos.y : m_initY;
    return from + Travel(from);
}

void GroundBufferObject::Setup() {
    StandBy();
    GetTile();
}

float GroundBufferObject::MovesPerSecond() const {
    // At this rate the rise lasts as long as the world takes to scroll one map unit, whatever the
    // speed.
    return Gameplay::Instance()->GetCurrenMoveXSpeed();
}

void GroundTransition::OnGameStep(float) {
    if (!HasScrolledAway(m_mapPos.x, mapSize().x)) return;
    GetObject().SetActive(false);
    Gameplay::Instance()->HideTransitionTheme();
}

}  // namespace gravelark
