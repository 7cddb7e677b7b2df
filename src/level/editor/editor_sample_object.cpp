/*
 * Draws one piece of the preview, which can switch between a tiled run of ground and a placement
 * with box, figures and tag. Build makes both halves under one object, and SetGround or SetObject
 * then activates one and hides the other, so the same piece can be filled again with different
 * content. SetObject passes its data on to SetMapPos, SetSize and ShowFigures. SetMapPos and
 * HangTag both end in PlaceTag, because the tag's place depends on the piece's position as well as
 * on its row.
 */
#include "level/editor/editor_sample_object.h"

#include "data/game_defines.h"
#include "level/editor/placement_looks.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/ui/view_manager.h"

namespace gravelark {
namespace {

using GameDefines::GAME_UNIT;

constexpr Color kPlainBox{1, 0, 0, 0.4f};
constexpr Color kSelectedBox{0, 1, 0, 0.4f};
// A box starts this far before its column, in map units.
constexpr float kBoxLead = 0.1f;
// Whatever has been typed, in map units.
constexpr float kLargestDrawnSize = 10000;

// In the preview's pixels, which are shown at about a third of their size.
constexpr int kTagRows = 3;
constexpr float kFirstTagY = -232;
// 12 more than the height of a tag, which is the gap between rows: they sit at -232, -328 and
// -424.
constexpr float kTagPitch = 96;
constexpr float kTagHeight = 84;
constexpr float kTagMargin = 20;
constexpr float kStringWidth = 5;

// Over the strings of its neighbours.
constexpr int kTagOrder = sorting::kInterface + 1;

// The pivot is the point that stays put when the piece is resized: {0, 1} grows right and down,
// {0, 0} right and up.
GameObject& AddPiece(GameObject& parent, std::string name, Vector2 pivot) {
    GameObject& piece = parent.AddChild(std::move(name));
    piece.GetTransform().SetPivot(pivot);
    return piece;
}

}  // namespace

void EditorSampleObject::Build(GameObject& object) {
    auto& sample = object.AddComponent<EditorSampleObject>();

    GameObject& ground = AddPiece(object, "Ground", {0, 1});
    sample.m_ground = ground;
    sample.m_filling = ground.AddComponent<Image>(Sprite{}, Image::Mode::Tiled);
    sample.m_topleftSprite = kit::Group(ground, "Surface").AddComponent<Image>(Sprite{}, Image::Mode::Tiled);

    // The box and the tag both select, through the one button above them.
    sample.m_placement = object.AddChild("Placement");
    sample.m_selectObjectButton = sample.m_placement->AddComponent<Button>().SetPressedScale(1);
    sample.m_botleftImage = AddPiece(*sample.m_placement, "Box", {0, 0})
                                .AddComponent<Image>(kit::SurfaceSprite(kit::Surface::Plain));
    sample.BuildTag();
}

void EditorSampleObject::BuildTag() {
    using namespace kit;
    m_string = AddPiece(*m_placement, "String", {0, 1}).AddComponent<Image>();
    m_string->SetTouchTarget(false);
    m_tag = AddPiece(*m_placement, "Tag", {0, 0.5f}).AddComponent<Image>(SurfaceSprite(Surface::Plain));
    m_tag->GetTransform().SetSortingOrder(kTagOrder);
    Lettering lettering = Body(42).Left();
    // On one line at full size, PreferredSize gives the width of the whole caption, and SetObject
    // widens the tag to suit.
    lettering.style.wrap = lettering.style.shrinkToFit = false;
    m_infoText = Label(*m_tag, "Label", Fill(kTagMargin, 4, kTagHeight, 0), "", lettering);
    m_deleteObjectButton = IconButton(*m_tag, "btn_delete", Right(6, 0, 72, 72), "close", Tone::Red);
}

void EditorSampleObject::SetMapPos(Vector2 mapPos) {
    m_mapPos = mapPos;
    GetTransform().SetLocalPosition(mapPos * GAME_UNIT);
    PlaceTag();
}

void EditorSampleObject::SetSize(Vector2 size) {
    m_size = size;
    // Only the drawn size is clamped. A typed width of -2 is drawn as 0 and one of 20000 as 10000,
    // while size() still returns what was given.
    const Vector2 pixels = GAME_UNIT * Vector2{std::clamp(size.x, 0.f, kLargestDrawnSize),
                                               std::clamp(size.y, 0.f, kLargestDrawnSize)};
    m_botleftImage->GetTransform().SetSizeDelta(pixels);
    m_ground->GetTransform().SetSizeDelta(pixels);
}

void EditorSampleObject::SetGround(const Sprite& surface, const Sprite& filling) {
    m_infoText->SetText("");
    m_placement->SetActive(false);
    m_ground->SetActive(true);
    m_topleftSprite->SetSprite(surface);
    // Grass or snow may stand above the road.
    kit::Put(*m_topleftSprite, kit::TopBand(-surface.Bounds().Max().y, surface.size.y));
    m_filling->SetSprite(filling);
}

void EditorSampleObject::SetObject(const PlacementObjectInfo& placement) {
    m_ground->SetActive(false);
    m_placement->SetActive(true);
    // The piece may still wear the highlight of what it showed before.
    SetHighlight(false);
    m_infoText->SetText(PlacementCaption(placement));
    // Measured after the text is set. A caption 300 wide gives 300 + 40 + 84 = 424, where the 84
    // is room for the delete button.
    m_tag->GetTransform().SetSizeDelta(
        {m_infoText->PreferredSize().x + 2 * kTagMargin + kTagHeight, kTagHeight});
    // The lead shifts the whole piece, so MapX 12 stands at 11.9 and mapPos() returns that too.
    // PlaceTag and ShowFigures add the lead back to reach the true column.
    SetMapPos({static_cast<float>(placement.MapX) - kBoxLead,
               static_cast<float>(placement.MapY) * GameDefines::HEIGHT_PAD});
    SetSize({placement.SizeX, placement.SizeY});
    ShowFigures(placement);
}

void EditorSampleObject::SetHighlight(bool highlighted) {
    m_botleftImage->SetColor(highlighted ? kSelectedBox : kPlainBox);
    m_tag->SetColor(highlighted ? kit::kGreen : kit::kCream);
    m_string->SetColor(m_tag->GetColor().WithAlpha(0.7f));
}

void EditorSampleObject::HangTag(int turn) {
    m_tagRow = turn % kTagRows;
    PlaceTag();
}

void EditorSampleObject::PlaceTag() {
    // The tag is a child of the piece, so the piece's own height is taken out again to line up
    // tags of high and low placements. At 100 pixels up in row 1 the drop is 100 + 232 + 96 = 428,
    // which ends at -328 in the preview.
    const float drop = m_mapPos.y * GAME_UNIT - kFirstTagY + kTagPitch * static_cast<float>(m_tagRow);
    const float column = kBoxLead * GAME_UNIT;
    m_tag->GetTransform().SetLocalPosition({0, -drop});
    // A piece that lies below its tag has a negative drop, and its string gets no length.
    m_string->GetTransform().SetSizeDelta({kStringWidth, std::max(drop, 0.f)}).SetLocalPosition({column, 0});
}

void EditorSampleObject::ShowFigures(const PlacementObjectInfo& placement) {
    PlacementObjectInfo drawn = placement;
    drawn.SizeX = std::clamp(drawn.SizeX, 0.f, kLargestDrawnSize);
    const std::vector<PreviewFigure> figures = PreviewFigures(drawn);
    // Skeletons are added but not removed. After three figures a placement with one hides the
    // other two, which wait for the next call.
    while (m_figures.size() < figures.size()) {
        m_figures.emplace_back(m_placement->AddChild("Figure").AddComponent<SkeletonAnimation>());
    }
    for (std::size_t i = 0; i < m_figures.size(); ++i) {
        SkeletonAnimation& skeleton = *m_figures[i];
        skeleton.GetObject().SetActive(i < figures.size());
        if (i >= figures.size()) continue;
        const PreviewFigure& figure = figures[i];
        // A reused skeleton often has the right rig already, so it is set only when it differs.
        if (skeleton.RigPath() != figure.rig) skeleton.SetRig(figure.rig);
        if (figure.skin != 0) skeleton.SetSkin(std::to_string(figure.skin));
        skeleton.SetAnimation(figure.animation, true);
        skeleton.GetTransform().SetLocalPosition((figure.offset + Vector2{kBoxLead, 0}) * GAME_UNIT);
    }
}

}  // namespace gravelark
