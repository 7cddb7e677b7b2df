// The quest screen, which both menus open: the three active quests, and the next group once they are done.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "data/config/config_records.h"
#include "data/quests/quest_detail.h"
#include "foundation/kit/screens.h"

namespace gravelark {

// What a skip costs, in either menu.
inline constexpr int kQuestSkipGold = 1000;

// Whether the slot holds a quest that is not finished, which is all that can be skipped.
bool IsQuestOpen(int slot);

// How the menu that shows the quest screen sells a skip: it takes the payment for the open quest in `slot`,
// and calls `skip` once it has. A sale that is refused calls nothing.
using QuestSkipSale = std::function<void(int slot, Action skip)>;

class MissionScreen;

class QuestEntry : public Component {
public:
    static QuestEntry& Build(GameObject& holder, MissionScreen& screen, int slot);

    void SetInfo(const std::optional<QuestDetail>& detail);
    void SkipMission(int indexQuestDetail);

private:
    Handle<MissionScreen> m_screen;
    Handle<Image> m_iconImage;
    Handle<Text> m_descText;
    Handle<Text> m_processTxt;
    Handle<Image> m_processFill;
    Handle<GameObject> claimObj;
    Handle<Button> SkipBtn;
};

// Its object is active from `Show` until the screen has closed.
class MissionScreen : public Component {
public:
    static constexpr std::string_view kView = "Quests";
    static constexpr std::string_view kCompleteView = "QuestComplete_popup";

    static MissionScreen& Build(GameObject& canvas);
    // For `UIHelper::New<MissionScreen>`.
    static void RegisterTemplate();
    // Null in a scene that has not made one.
    static MissionScreen* Instance();

    void Show();
    void Hide() { m_view->Hide(); }
    bool IsShown() const { return m_view->IsVisible(); }
    void Claim();
    void NewQuests();
    // Without a sale the rows offer no skip.
    void SetSkipSale(QuestSkipSale sale);
    bool SellsSkips() const { return static_cast<bool>(m_skipSale); }
    void SkipQuest(int slot);

    static int CountQuestDone();
    static int CountQuestMax();
    static bool DoneGroupQuest() { return CountQuestDone() == CountQuestMax(); }
    static std::vector<QuestInfo> GroupQuestByID(int idGroupQuest);
    static bool DoneGroupQuestById(int idGroup);

    Event<> onClosed;

private:
    // Where the player puts on a hat that a quest group has won.
    enum class HatShop { InThisMenu, InTheMainGame };

    static void Assemble(GameObject& root, HatShop hatShop);
    void BuildList();
    void BuildCompletePopup();
    void ShowQuests();
    void ShowGroup();

    Handle<View> m_view;
    Handle<Text> m_potionText;
    Handle<Image> m_nextPotionProcess;
    std::vector<Handle<QuestEntry>> m_questEntries;
    Handle<Button> m_collectButton;
    Handle<Text> m_groupText;
    Handle<Image> m_prizeIcon;
    Handle<Text> m_completeText;
    Handle<Image> m_completeIcon;
    QuestSkipSale m_skipSale;
    HatShop m_hatShop = HatShop::InThisMenu;
};

// The view "Quest_Notify": a strip that names a finished quest, and leaves by itself.
class NotiFyQuestComplete : public Component {
public:
    static constexpr std::string_view kView = "Quest_Notify";

    static NotiFyQuestComplete& Build(GameObject& canvas);
    // Null in a scene that has none.
    static NotiFyQuestComplete* instance();

    void Show(const QuestDetail& detail);

private:
    Handle<Text> contentQuest;
};

}  // namespace gravelark
