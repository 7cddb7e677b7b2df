/*
 * Runs a card with two foil-covered prizes, from the draw to the payout. Init draws a prize for
 * each area and covers it; drags then reach ContinueStroke, which clears texels along the path and
 * calls Reveal once enough foil is gone. Reveal raises onCleared, on which the card pays and saves
 * that prize and asks ShowButtons whether both areas are done. The cleared flag of each area ties
 * this together: it stops further rubbing, decides which controls show and lets the back key close
 * the card.
 */
#include "frontend/classic/scratch_card.h"

#include "data/config/data_config_mrg.h"
#include "data/profile/local_player_profile.h"
#include "foundation/kit/flourish.h"
#include "foundation/number_format.h"
#include "foundation/sound/sfx_manager.h"
#include "frontend/classic/main_menu.h"
#include "frontend/meta/prizes.h"
#include "platform/scene/random.h"
#include "platform/tween/tween.h"

namespace gravelark {
namespace {

using namespace kit;

constexpr Vector2 kScratchAreaSize{200, 132};
constexpr float kStampSpacing = 4;  // and the shortest move that counts
constexpr float kLongestSingleStamp = 5;
// Reach on either side of the centre, so one stamp clears a square of 2 * 15 + 1 = 31 texels a
// side.
constexpr int kStampReach = 15;
constexpr Vector2 kNoStroke{999, 999};
constexpr float kRevealSeconds = 0.3f;

// What Slot means depends on the prize type: an amount of gold for Coin, an index into the
// consumables for Consume and ConsumeEX.
Sprite LotteIcon(const LotteInfo& prize) {
    switch (prize.PrizeType) {
        case LottePrizeType::Coin: return IconSprite(PrizeIcon(TypeFortuneReward::Gold, prize.Slot));
        case LottePrizeType::Background: return IconSprite("theme");
        case LottePrizeType::Consume:
        case LottePrizeType::ConsumeEX:
            if (const Sprite icon = ConsumableIcon(prize.Slot)) return icon;
            return IconSprite("gift");
        default: return IconSprite("skull");
    }
}

// Index of the first zone, in table order, that needs more potions than the player has, or -1 if
// there is none. Requirements of 0, 50 and 120 with 60 potions give 2.
int FirstLockedZone() {
    const std::vector<ZoneParam>& zones = DataConfigMrg::Instance()->zoneParams();
    const auto locked = std::ranges::find_if(
        zones, [](const ZoneParam& zone) { return zone.PotionRequire > GameData().potion(); });
    return locked == zones.end() ? -1 : static_cast<int>(locked - zones.begin());
}

}  // namespace

ScratchArea& ScratchArea::Build(Parent card, std::string_view name, float x) {
    GameObject& spot = Group(card, name, At(x, -46, kScratchAreaSize.x, kScratchAreaSize.y));
    Image& icon = Icon(spot, "Prize", Top(0, 10, 84, 80), Sprite{});
    Text& caption = Label(spot, "PrizeName", BottomBand(8, 32, 10), "", Body(23));

    GameObject& mask = Group(spot, "Mask");
    // The component sits on the mask, so its transform measures the foil and turns pointer
    // positions into points on it.
    auto& area = mask.AddComponent<ScratchArea>();
    area.m_mask = mask.AddComponent<Image>();
    area.m_prizeIcon = icon;
    area.m_prizeText = caption;

    Image& balloon = Icon(spot, "Balloon", Bottom(0, -76, 196, 76), "sprites/classic/card/balloon");
    area.m_prizeBalloon = Label(balloon, "Label", Fill(16, 24, 16, 10), "", Outlined(26));
    return area;
}

void ScratchArea::Cover(const LotteInfo& prize) {
    const Vector2 size = GetTransform().Size();
    // A new texture is made for each prize, which brings back the foil rubbed off the last one.
    m_texture.emplace(static_cast<int>(size.x), static_cast<int>(size.y),
                      LoadSprite("sprites/classic/card/foil"));
    // A fade still running from an earlier Reveal would go on lowering the alpha that is set to 1
    // below.
    Tween::CancelAll(GetObject());
    m_mask->SetSprite(m_texture->AsSprite({0, 0}));
    m_mask->SetAlpha(1);

    m_prizeInfo = prize;
    m_prizeIcon->SetSprite(LotteIcon(prize));
    m_prizeText->SetText(prize.Name);
    m_prizeBalloon->SetText(prize.Name);
    m_prizeBalloon->GetObject().Parent()->SetActive(false);
    m_lastPoint = kNoStroke;
    m_bCleared = false;
}

void ScratchArea::BeginStroke(const PointerEvent& event) {
    // Pressing only marks where the stroke starts; foil comes off once the finger moves.
    if (!m_bCleared) m_lastPoint = ScreenToLocal(GetTransform(), event.position);
}

void ScratchArea::ContinueStroke(const PointerEvent& event) {
    const Vector2 point = ScreenToLocal(GetTransform(), event.position);
    // Short moves return without touching m_lastPoint, so a slow drag adds up until it counts.
    // This also keeps Rub from dividing by a zero length.
    if (m_bCleared || Length(point - m_lastPoint) < kStampSpacing) return;
    Rub(std::exchange(m_lastPoint, point), point);
    m_texture->Apply();
    if (IsRubbedAway()) Reveal();
}

// Evenly spaced stamps, from half a spacing after `from` to half a spacing before `to`.
void ScratchArea::Rub(Vector2 from, Vector2 to) {
    const float length = Length(to - from);
    const Vector2 direction = (to - from) / length;
    // A length of 5 gives one stamp, 2 after `from`. A length of 12 gives 3 gaps of (12 - 4) / 3 =
    // 2.67, so stamps fall at 2, 4.67, 7.33 and 10.
    const int gaps = length <= kLongestSingleStamp ? 0 : static_cast<int>(length / kStampSpacing);
    const float spacing = gaps == 0 ? 0 : (length - kStampSpacing) / static_cast<float>(gaps);
    for (int k = 0; k <= gaps; ++k)
        Stamp(from + direction * (kStampSpacing / 2 + spacing * static_cast<float>(k)));
}

void ScratchArea::Stamp(Vector2 point) {
    // Local points are measured from the centre and texels from a corner. On a texture of 200 by
    // 132, the point (0, 0) becomes column 100, row 66.
    const Vector2 middle(m_texture->Width() / 2, m_texture->Height() / 2);
    const int column = static_cast<int>(point.x + middle.x);
    const int row = static_cast<int>(point.y + middle.y);
    for (int y = row - kStampReach; y <= row + kStampReach; ++y) {
        for (int x = column - kStampReach; x <= column + kStampReach; ++x)
            m_texture->SetPixel(x, y, {0, 0, 0, 0});
    }
}

// Three quarters of the middle third.
bool ScratchArea::IsRubbedAway() const {
    const int width = m_texture->Width();
    const int height = m_texture->Height();
    int clear = 0;
    // At 200 by 132 this scans rows 44 to 87, which hold 8800 texels, and more than 6600 of them
    // must be clear.
    for (int row = height / 3; row < 2 * height / 3; ++row) {
        for (int column = 0; column < width; ++column) clear += m_texture->Pixel(column, row).a == 0;
    }
    return clear > width * height / 4;
}

void ScratchArea::Reveal() {
    // Set before onCleared is raised, because the card's handler reads it to decide whether both
    // areas are finished.
    m_bCleared = true;
    Tween::Alpha(*m_mask, 0, kRevealSeconds);
    GameObject& balloon = *m_prizeBalloon->GetObject().Parent();
    balloon.SetActive(true);
    balloon.GetTransform().SetLocalScale(0.4f);
    Tween::Scale(balloon, {1, 1}, kRevealSeconds).SetEase(Ease::OutBack);
    const bool won =
        m_prizeInfo.PrizeType != LottePrizeType::Over && m_prizeInfo.PrizeType != LottePrizeType::None;
    SFXManager::Instance().PlaySound(won ? TypeSound::GainCoinPerfect : TypeSound::Death_Zombie_1);
    onCleared(m_prizeInfo);
}

void ScratchCard::Build(GameObject& object) {
    auto& card = Assemble<ScratchCard>(object, "ScratchCard");
    Backdrop(card);
    Sunburst(card, "Light", At(0, 76, 860, 860), kPurple);
    Image& face = Icon(card, "Card", At(0, 76, 500, 330), "sprites/classic/card/face");
    Enters(face, ViewMotion::Pop);
    Label(face, "Title", Top(0, 24, 290, 54), "LUCKY GRAVE", Outlined(42, kGold));
    Label(face, "Subtitle", Top(0, 80, 290, 28), "Two spots, two prizes", Outlined(21, kCream));
    card.m_left = ScratchArea::Build(face, "LeftArea", -114);
    card.m_right = ScratchArea::Build(face, "RightArea", 114);
    card.Bind(*card.m_left, &ScratchCard::OnScratchLeftBegin, &ScratchCard::OnScratchLeftDrag);
    card.Bind(*card.m_right, &ScratchCard::OnScratchRightBegin, &ScratchCard::OnScratchRightDrag);

    card.m_hint = Group(card, "Hint", At(0, -188, 480, 60));
    Amount(*card.m_hint, "Words", Fill(), "hand", "Rub both spots!").SetFontSize(32);
    Pulse(*card.m_hint, 0.03f);
    card.m_buyButton = TextButton(card, "btn_buy", At(-102, -188, 290, 78),
                                  "AGAIN " + FormatN0(MainMenu::kTicketPrice), Tone::Gold, "gold")
                           .OnClick([&card] { card.OnBuyButtonClicked(); });
    card.m_okButton =
        TextButton(card, "btn_ok", At(152, -188, 190, 78), "OK").OnClick([&card] { card.Hide(); });
}

void ScratchCard::Bind(ScratchArea& area, PointerHandler begin, PointerHandler drag) {
    auto& finger = area.GetObject().AddComponent<PointerEvents>();
    finger.onDown.Add(std::bind_front(begin, this));
    finger.onDrag.Add(std::bind_front(drag, this));
    // The prize is paid as soon as its area clears, without waiting for the other area or for a
    // button.
    area.onCleared.Add([this](const LotteInfo& prize) {
        CollectLotte(prize);
        ShowButtons();
    });
}

// Draws a number up to the sum of the weights and walks the rows, subtracting each weight until
// nothing is left. With weights 2, 0 and 3, a draw of 3 leaves 1 after row 0, skips row 1 and ends
// on row 2. If no row has a positive weight, the result is 0.
int ScratchCard::RandomPrize() {
    const std::vector<LotteInfo>& rows = DataConfigMrg::Instance()->lotteInfos();
    int total = 0;
    for (const LotteInfo& row : rows) Increase(total, std::max(row.Ratio, 0));
    int r = Random::Range(0, total);
    for (int i = 0; HasIndex(rows, i); ++i) {
        // Without this, a draw of 0 would stop on a row of weight 0.
        if (rows[i].Ratio <= 0) continue;
        r -= rows[i].Ratio;
        if (r <= 0) return i;
    }
    return 0;
}

void ScratchCard::CollectLotte(const LotteInfo& lotteInfo) {
    UserData& profile = GameData();
    switch (lotteInfo.PrizeType) {
        case LottePrizeType::Coin: profile.AddGold(lotteInfo.Slot); break;
        case LottePrizeType::Background: profile.SetLotterUnlockedBackground(FirstLockedZone()); break;
        case LottePrizeType::Consume:
        case LottePrizeType::ConsumeEX:
            // A slot outside the consumables yields no pointer, and nothing is added.
            if (int* stock = ElementAt(profile.consumeObjects(), lotteInfo.Slot)) Increase(*stock);
            break;
        default: break;
    }
    // Saved after losing prizes too, and before the player closes the card.
    LocalPlayerProfile::Instance()->SaveCommonData();
}

void ScratchCard::Init(Action hideCB) {
    m_onHideCB = std::move(hideCB);
    Open();
    // The two draws are independent, so both areas may hide the same prize.
    for (ScratchArea* area : {m_left, m_right})
        area->Cover(ValueAt(DataConfigMrg::Instance()->lotteInfos(), RandomPrize()));
    // Has to follow Cover, which resets the flags that it reads.
    ShowButtons();
}

// The hint and the buttons share one strip of the screen, so one gives way to the other.
void ScratchCard::ShowButtons() {
    const bool finished = IsFinished();
    m_buyButton->GetObject().SetActive(finished);
    m_okButton->GetObject().SetActive(finished);
    m_hint->SetActive(!finished);
}

void ScratchCard::OnBuyButtonClicked() {
    if (MainMenu* menu = MainMenu::Instance()) menu->OnBuyLotteryTicket(nullptr, m_onHideCB);
}

void ScratchCard::Hide() {
    ClassicScreen::Hide();
    // The member is emptied before the call, so a second Hide does not run the callback again, and
    // a callback that opens a new card can store its own.
    if (const Action callback = std::exchange(m_onHideCB, nullptr)) callback();
}

}  // namespace gravelark
