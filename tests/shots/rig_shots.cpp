/*
 * Draws contact sheets of the skeleton rigs: one of the motions of each rig, and several of the
 * hats on the zombie skins. A rig is first loaded once just to read its names and sizes, since the
 * sheet must know its rows before it is made. ContactSheet then owns the player that draws, and
 * its figures are added before the one call of Shoot.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/render/text.h"
#include "platform/scene/camera.h"
#include "platform/skeleton/skeleton_animation.h"
#include "support/headless_player.h"
#include "support/placing.h"

namespace gravelark {
namespace {

// A grid of figures that stand still, drawn by the game's own renderer.
class ContactSheet {
public:
    // Zoom reads m_size while m_player is being set up. Members are initialized in the order of
    // their declaration, so m_size has to stay declared before m_player.
    ContactSheet(int columns, int rows, Vector2 cell)
        : m_cell(cell), m_size(cell * Vector2(columns, rows)), m_player({}, {.screen = m_size * Zoom()}) {
        // Half the sheet's width, to match At, which puts column 0 at -m_size.x / 2 with the
        // origin in the middle.
        Camera::Main().SetOrthographicSize(m_size.x / 2);
        Camera::Main().SetBackground(Color::Hex(0xa9c3de));
    }

    SkeletonAnimation& Add(int column, int row, std::string_view rig) {
        auto& figure =
            Place(nullptr, "figure", At(column + 0.4f, row + 0.9f), {}).AddComponent<SkeletonAnimation>(rig);
        // Shoot runs frames before the picture, and without this they could move the figure on
        // from the pose it was given.
        figure.SetAutomaticUpdates(false);
        return figure;
    }

    void Label(int row, std::string_view text) {
        // Divided by the zoom so that the text comes out at 16 pixels however far the sheet is
        // scaled down.
        const TextStyle style{.size = 16 / Zoom(), .outline = 0.1f};
        Place(nullptr, "label", At(0.5f, row + 0.6f), m_cell).AddComponent<Text>(text, style);
    }

    void Shoot(const std::string& name) {
        m_player.Frames();
        m_player.Shoot(name);
        EXPECT_TRUE(m_player.Problems().empty());
    }

private:
    // Keeps the longer side within 2400 pixels and never enlarges. A sheet 8 * 540 = 4320 wide,
    // and no taller than that, is scaled by 2400 / 4320, about 0.56.
    float Zoom() const { return std::min(1.f, 2400 / std::max(m_size.x, m_size.y)); }
    // Rows count downwards while y grows upwards, so the row is subtracted. Fractions place a
    // thing inside its cell.
    Vector2 At(float column, float row) const {
        return {column * m_cell.x - m_size.x / 2, m_size.y / 2 - row * m_cell.y};
    }

    Vector2 m_cell;
    Vector2 m_size;
    HeadlessPlayer m_player;
};

Rig CopyOfRig(std::string_view path) {
    const HeadlessPlayer player;
    // Returns a copy, made while the player is still there, so the rig can be used after the
    // player and its objects are gone.
    return *GameObject::Create("rig").AddComponent<SkeletonAnimation>(path).GetRig();
}

// One row for each motion, under the first name that plays it.
void ShootAnimations(const std::string& name, Vector2 cell) {
    constexpr int kFrames = 7;
    std::vector<RigAnimation> motions = CopyOfRig("rigs/" + name).animations;
    std::set<int> seen;
    // Insert reports false for a clip already seen, so later names of the same clip go: clips 3,
    // 3, 5 leave the first and the third entry.
    std::erase_if(motions,
                  [&](const RigAnimation& animation) { return !seen.insert(animation.clip).second; });

    // The additional column on the left is for the labels, which is why the figures start at
    // column 1.
    ContactSheet sheet(kFrames + 1, static_cast<int>(motions.size()), cell);
    for (int row = 0; const RigAnimation& motion : motions) {
        sheet.Label(row, motion.name);
        for (int frame = 0; frame < kFrames; ++frame) {
            SkeletonAnimation& figure = sheet.Add(frame + 1, row, "rigs/" + name);
            figure.SetAnimation(motion.name, false);
            // Takes the middle of each seventh: a motion of 1.4 seconds is shown at 0.1, 0.3 and
            // so on up to 1.3. The two ends, which may look alike in a loop, are left out.
            figure.Advance(motion.duration * (frame + 0.5f) / kFrames);
        }
        ++row;
    }
    sheet.Shoot("rig-" + name);
}

TEST(RigShots, Animations) {
    for (const char* name : {"zombie", "ninja", "quarterback", "gold", "rider", "balloon"}) {
        ShootAnimations(name, {180, 230});
    }
    for (const char* name : {"giant", "wave"}) ShootAnimations(name, {540, 420});
    ShootAnimations("dragon", {440, 200});
}

TEST(RigShots, EveryHatOnEverySkin) {
    constexpr int kSkins = 12, kHatsPerSheet = 21;
    const Rig rig = CopyOfRig("rigs/zombie");
    // The names are read from the slot of the first skin and used for all twelve, so the other Hat
    // slots must know the same names.
    const auto& hats = rig.slots[IndexOfName(rig.slots, "Hat_1")].attachments;
    for (int first = 0; first < std::ssize(hats); first += kHatsPerSheet) {
        ContactSheet sheet(kHatsPerSheet, kSkins, {90, 150});
        // The last sheet may be part empty. With 50 hats the sheets would start at 0, 21 and 42,
        // and the third would hold 8.
        for (int hat = first; hat < std::min<int>(first + kHatsPerSheet, hats.size()); ++hat) {
            for (int skin = 1; skin <= kSkins; ++skin) {
                SkeletonAnimation& zombie = sheet.Add(hat - first, skin - 1, "rigs/zombie");
                zombie.SetSkin(std::to_string(skin));
                // The slot goes with the skin: skin 3 stands in row 2 and wears its hat in Hat_3.
                zombie.SetAttachment("Hat_" + std::to_string(skin), hats[hat].name);
            }
        }
        sheet.Shoot("rig-hats-" + std::to_string(first / kHatsPerSheet + 1));
    }
}

}  // namespace
}  // namespace gravelark
