// A gold coin, collected by touch or by a unit's magnet. Coins come in groups, and the last of a group makes
// it perfect.
#pragma once

#include "run/world/base_object.h"

namespace gravelark {

class Collider;

class DiamondObject : public BaseObject {
public:
    // The templates of the two bubbles.
    static constexpr std::string_view bubleText = "effects/PlusOneBubble";
    static constexpr std::string_view perfectText = "effects/PerfectBubble";

    void InitAnim() {}
    // `playerPos` is the unit that carries the magnet.
    void AbsorbByPlayer(Transform& playerPos);

    // The scroll leaves a collected coin to its tweens.
    void SetMapPos(Vector2 mapPos) override;
    void OnGameStep(float dtTime) override;
    void OnReuse() override { m_hasGone = false; }

    int groupId() const { return m_groupId; }
    void SetGroupId(int groupId) { m_groupId = groupId; }
    bool HasGone() const { return m_hasGone; }
    void SetHasGone(bool gone) { m_hasGone = gone; }

protected:
    void OnTriggerEnter(Collider& other) override;

private:
    void Collect(int value);
    void SignalGroup(int value);
    void DoAnim();
    GameObject& TakeBubble(std::string_view bubbleTemplate, Vector2 offset) const;
    void ShowPlusOneBubleText();
    void ShowPerfectBubbleText();

    int m_groupId = 0;
    bool m_hasGone = false;
};

}  // namespace gravelark
