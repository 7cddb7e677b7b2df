/*
 * Builds the leaderboard popup and fills it with the loaded entries. Build makes the dialog, a
 * recycled list of rows, a note for an empty board and the player's own entry below. A refresh
 * sends two requests, one for the list and one for the own entry, and each reply updates its own
 * part. Rows and own entry share one layout, whose parts are later found by name, so the names
 * must agree between building and collecting.
 */
#include "services/leaderboard/leaderboard_view.h"

#include "foundation/kit/kit.h"
#include "foundation/number_format.h"
#include "foundation/parse_number.h"
#include "services/leaderboard/google_leaderboard.h"

namespace gravelark {
namespace {

using namespace kit;

// The first three names pair up by position with the medal icons, and the last is the badge for
// other ranks, so the order matters.
constexpr std::array kBadgeNames{"top_1", "top_2", "top_3", "top_others"};
constexpr std::array kMedalIcons{"medal_gold", "medal_silver", "medal_bronze"};
constexpr float kEntryHeight = 68;

// Names and scores come from outside, so their labels obey no tags.
void BuildEntry(GameObject& entry, Surface surface, float rankWidth) {
    Panel(entry, "Plate", Fill(), surface);
    for (std::size_t medal = 0; medal < kMedalIcons.size(); ++medal) {
        // Centres the medal, 56 wide, in a rank column that starts at 10. A column of 56 puts it
        // at 10 + 0 = 10, and one of 120 at 10 + 32 = 42.
        Image& badge =
            Icon(entry, kBadgeNames[medal], Left(10 + (rankWidth - 56) / 2, 3, 56, 56), kMedalIcons[medal]);
        Label(badge, "Label", At(0, -7, 32, 30), "", Outlined(22));
    }
    Image& other = Panel(entry, kBadgeNames.back(), Left(10, 3, rankWidth, 38), Surface::Pill);
    Label(other, "Label", Fill(7, 0, 7, 0), "", Outlined(22));

    // The name starts 20 past the column's width, at 76 for a row and 140 for the own entry. On
    // the right it stops at 168, just clear of the score pill, which takes 12 + 150 = 162.
    Label(entry, "lblName", Fill(rankWidth + 20, 8, 168, 14), "", Outlined(24).Left().Verbatim());
    Text& score = Pill(entry, "panel_brain", Right(12, 3, 150, 44), "brain", "");
    // The pill is made without a style, so the one that ignores tags is set afterwards.
    score.SetStyle(Outlined(22).Verbatim().style);
}

// Text that does not parse as a whole number, such as the placeholder "xxxxx", is shown unchanged.
std::string RowScore(const std::string& text) {
    const std::optional<std::int64_t> score = ParseNumber<std::int64_t>(text);
    return score ? FormatN0(*score) : text;
}

}  // namespace

// Needs a root that BuildEntry has filled, since the name and score children are used without a
// null check.
void LeaderBoardEntryViews::Collect(const GameObject& root) {
    m_name = LabelOf(*root.FindChild("lblName"));
    m_score = LabelOf(*root.FindChild("panel_brain"));
    for (std::size_t i = 0; i < m_badges.size(); ++i) m_badges[i] = root.FindChild(kBadgeNames[i]);
}

void LeaderBoardEntryViews::HideBadges() const {
    for (GameObject* badge : m_badges) badge->SetActive(false);
}

void LeaderBoardEntryViews::Show(std::string_view name, std::string_view score, int rank,
                                 std::string_view rankText) const {
    m_name->SetText(name);
    m_score->SetText(score);
    // A recycled row may still show the badge of its previous entry, so all are hidden before one
    // is chosen.
    HideBadges();
    // Rank 2 takes the badge at index 1, "top_2". Rank 4, zero, a negative rank or the placeholder
    // for an unknown one falls to the last badge, so the index stays in range.
    const bool medal = rank >= 1 && rank <= static_cast<int>(kMedalIcons.size());
    GameObject& badge = medal ? *m_badges[rank - 1] : *m_badges.back();
    badge.SetActive(true);
    LabelOf(badge).SetText(rankText);
}

void LeaderBoardItemViewHolder::UpdateViews(LeaderBoardParams& params) {
    const LeaderBoardSlot& slot = params.data[ItemIndex()];
    m_views.Show(slot.playerName, RowScore(slot.playerScore), slot.playerRank,
                 std::to_string(slot.playerRank));
}

UILeaderBoardScrollViewAdapter& UILeaderBoardScrollViewAdapter::Build(GameObject& canvas) {
    View& view = AddView(canvas, kViewName, ViewLayer::Popup);
    // One layout for both orientations: the dialog grows with the height of the window.
    const Place frame{{0.5f, 0.16f}, {0.5f, 0.84f}, {0, -14}, {500, 96}};
    DialogParts dialog = Dialog(view, frame, "LEADERBOARD", {.ribbon = Tone::Gold});
    HidesView(*dialog.close);

    // Ends 68 + 10 = 78 above the bottom, which leaves room for the own entry and a gap of 10.
    Image& well = Panel(dialog, "Well", Fill(0, 0, 0, kEntryHeight + 10), Surface::Well);
    auto& list = Recycler<UILeaderBoardScrollViewAdapter>(
        well, "Rows", Fill(4),
        {.itemTemplate = [](GameObject& row) { BuildEntry(row, Surface::Card, 56); },
         .itemSize = {0, kEntryHeight},
         .spacing = {6, 6},
         .padding = 6});
    list.Parameters().data.SetCreator([&list](int index) { return list.CreateNewModel(index); });
    GameObject& note = Group(well, "Empty", Sized(400, 220));
    Sunburst(note, "Light", Top(0, -35, 210, 210), kCream);
    Icon(note, "Trophy", Top(0, 10, 120, 120), "trophy");
    Label(note, "Label", BottomBand(0, 70), "No scores yet.\nFinish a run to get on the board!", Body(24));
    list.m_emptyNote = note;

    GameObject& own = Group(dialog, "OwnEntry", BottomBand(0, kEntryHeight));
    BuildEntry(own, Surface::CardGreen, 120);
    list.m_ownEntry.Collect(own);
    // Until a reply arrives the own entry shows no badge and the note stays hidden, so a board
    // still loading is not taken for an empty one.
    list.m_ownEntry.HideBadges();
    list.m_emptyNote->SetActive(false);
    return list;
}

void UILeaderBoardScrollViewAdapter::GetLeaderBoardFromServer(int newCount) {
    // The reply may come after the view is gone, so it holds a handle and does nothing once that
    // is empty.
    GoogleLeaderboard::Instance()->LoadUserAndDisplay(
        GoogleLeaderboard::LeaderboardId(), newCount,
        [self = Handle(this)](const LeaderBoardEntries& entries) {
            if (self) self->OnReceivedGooglePlayServiceLeaderBoard(entries);
        });
    // Does not wait for the list. If an earlier load was kept, the own entry is filled from it at
    // once; otherwise this starts a load of its own.
    GetLocalUserDataFromServer();
}

void UILeaderBoardScrollViewAdapter::GetLocalUserDataFromServer() {
    GoogleLeaderboard::Instance()->LoadLocalUserDataAndDisplay(
        GoogleLeaderboard::LeaderboardId(), [self = Handle(this)](const LeaderBoardUserData& entry) {
            if (self) self->OnReceivedLocalUserData(entry);
        });
}

void UILeaderBoardScrollViewAdapter::OnReceivedGooglePlayServiceLeaderBoard(
    const LeaderBoardEntries& entries) {
    Log::Info("Recieve leaderboard data OK! : {}", entries.size());
    // Has to be set before the slots are added, because CreateNewModel fills each one from this
    // list by index.
    currentLeaderBoard = entries;
    const int count = static_cast<int>(entries.size());
    Parameters().data.Clear();
    Parameters().data.Add(count);
    // Takes the same count as the data, since each row reads the slot at its own index.
    ResetItems(count);
    m_emptyNote->SetActive(count == 0);
}

void UILeaderBoardScrollViewAdapter::OnReceivedLocalUserData(const LeaderBoardUserData& entry) {
    // The score is shown as the service formats it, without the reformatting that the rows get
    // from RowScore.
    m_ownEntry.Show(entry.PlayerName, entry.PlayerScore, entry.PlayerRank, FormatN0(entry.PlayerRank));
}

LeaderBoardSlot UILeaderBoardScrollViewAdapter::CreateNewModel(int index) const {
    const LeaderBoardUserData& entry = currentLeaderBoard[index];
    return {entry.PlayerRank, entry.PlayerName, entry.PlayerScore};
}

}  // namespace gravelark
