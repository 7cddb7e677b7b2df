// The pieces that the road is made of. A piece's map position is its top left corner, and it reaches far
// below its surface.
#pragma once

#include "data/game_defines.h"
#include "run/world/base_object.h"

namespace gravelark {

// Whether something of that width has left the screen altogether.
inline bool HasScrolledAway(float mapX, float width) {
    return mapX < -BaseObject::kScreenLimit - width;
}

class GroundObject : public BaseObject {
public:
    void SetSize(Vector2 size);
    virtual void Setup() { GetTile(); }
    // Takes the ground of the current theme.
    void GetTile();
    void OnGameStep(float dtTime) override;

    Vector2 mapSize() const { return m_mapSize; }
    bool IsTransitionGround() const { return m_isTransitionGround; }
    void SetIsTransitionGround(bool carries);

protected:
    void UseTunnelTile();

private:
    Vector2 m_mapSize{};
    bool m_isTransitionGround = false;
};

// Waits until the horde's head is near, and then moves once, shaking the screen.
class MovingGround : public GroundObject {
public:
    void OnGameStep(float dtTime) override;
    // The map y at which it will have come to rest.
    float FinalY() const;

protected:
    void StandBy();

    // It starts once it is less than this far ahead of the head.
    virtual float StartDistance() const = 0;
    virtual float MovesPerSecond() const = 0;
    virtual float Travel(float fromY) const = 0;

private:
    bool m_bStandby = false;
    bool m_bMoving = false;
    float m_moveFactor = 0;
    float m_initY = 0;
};

// Rises inside a gap that is too wide to jump.
class GroundBufferObject : public MovingGround {
public:
    static constexpr float kRise = 4 * GameDefines::HEIGHT_PAD;

    void Setup() override;

private:
    float StartDistance() const override { return 1.5f; }
    float MovesPerSecond() const override;
    float Travel(float) const override { return kRise; }
};

// Carries the horde to the other lane.
class GroundSwitchObject : public MovingGround {
public:
    void Setup() override { StandBy(); }

private:
    float StartDistance() const override { return -0.5f; }
    float MovesPerSecond() const override { return 1; }
    float Travel(float fromY) const override {
        return fromY > 0 ? -GameDefines::HEIGHT_PAD : GameDefines::HEIGHT_PAD;
    }
};

// The one piece between two zones, on which the tunnel stands. It belongs to the scene and not to the pool.
class GroundTransition : public GroundObject {
public:
    void Setup() override { UseTunnelTile(); }
    void OnGameStep(float dtTime) override;
};

}  // namespace gravelark
