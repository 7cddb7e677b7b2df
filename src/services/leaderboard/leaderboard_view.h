// The view "Leaderboard": a recycled row for each top score, and a panel with the player's own entry.
#pragma once

#include <array>
#include <string>

#include "platform/ui/recycling_view.h"
#include "services/leaderboard/leader_board_user_data.h"

namespace gravelark {

class Text;

struct LeaderBoardSlot {
    int playerRank = 0;
    std::string playerName;
    std::string playerScore;
};

struct LeaderBoardParams : RecyclingParams {
    LazyList<LeaderBoardSlot> data;
};

// The labels and the four rank badges of a row, or of the player's own panel.
class LeaderBoardEntryViews {
public:
    void Collect(const GameObject& root);
    void HideBadges() const;
    void Show(std::string_view name, std::string_view score, int rank, std::string_view rankText) const;

private:
    Handle<Text> m_name;
    Handle<Text> m_score;
    std::array<Handle<GameObject>, 4> m_badges;  // first, second, third, any other
};

class LeaderBoardItemViewHolder : public ItemViewHolder {
public:
    void UpdateViews(LeaderBoardParams& params);

private:
    void CollectViews() override { m_views.Collect(Root()); }

    LeaderBoardEntryViews m_views;
};

class UILeaderBoardScrollViewAdapter : public RecyclingList<LeaderBoardParams, LeaderBoardItemViewHolder> {
public:
    static constexpr std::string_view kViewName = "Leaderboard";

    // Builds the view, hidden. Its close button hides it.
    static UILeaderBoardScrollViewAdapter& Build(GameObject& canvas);

    // Asks for the top entries and then the player's own; the replies come later, in either order.
    void GetLeaderBoardFromServer(int newCount);
    void GetLocalUserDataFromServer();

    void OnReceivedGooglePlayServiceLeaderBoard(const LeaderBoardEntries& entries);
    void OnReceivedLocalUserData(const LeaderBoardUserData& entry);

private:
    void UpdateViewsHolder(LeaderBoardItemViewHolder& holder) override { holder.UpdateViews(Parameters()); }
    LeaderBoardSlot CreateNewModel(int index) const;

    LeaderBoardEntryViews m_ownEntry;
    Handle<GameObject> m_emptyNote;
    LeaderBoardEntries currentLeaderBoard;
};

}  // namespace gravelark
