// The stand-ins that keep a record in the save folder: the games service and the notification scheduler.
#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "platform/clients/deployment.h"
#include "platform/clients/games_client.h"
#include "platform/clients/notification_scheduler.h"
#include "platform/clients/stand_in.h"
#include "platform/device/wall_clock.h"
#include "platform/storage/outside_text.h"
#include "platform/storage/save_folder.h"
#include "platform/storage/within_bound.h"

namespace gravelark {
namespace {

using nlohmann::json;

std::vector<std::pair<int, int>>& DeclaredReminders() {
    static std::vector<std::pair<int, int>> declared;
    return declared;
}

// One JSON object in a file. A damaged file is moved aside. Should what it was found with not fit when it is
// written, members that the game could not have written are left out first, then those of the game that this
// launch has not used; what is left out is forgotten.
class RecordFile {
public:
    using IsOwn = std::function<bool(const std::string& key, const json& value)>;

    RecordFile(std::string_view name, IsOwn isOwn) : m_name(name), m_isOwn(std::move(isOwn)) {
        const std::optional<std::string> text = Outside<SaveFolder>().Read(name);
        if (!text) return;
        json parsed;
        if (ParseJson(*text, parsed) && parsed.is_object()) {
            m_members = std::move(parsed);
        } else {
            Outside<SaveFolder>().MoveAside(name);
        }
    }

    json Get(const std::string& key) const {
        m_used.insert(key);
        return m_members.value(key, json());
    }
    void Set(const std::string& key, json value) {
        m_used.insert(key);
        m_members[key] = std::move(value);
        Changed();
    }
    void Erase(const std::string& key) {
        if (m_members.erase(key) > 0) Changed();
    }

    // The changes made by `changes` are saved together, once, before it returns. Each save fits and dumps
    // the whole file, which someone else may have filled.
    void AsOneChange(const std::function<void()>& changes) {
        ++m_holds;
        changes();
        if (--m_holds == 0 && std::exchange(m_isChanged, false)) Save();
    }

private:
    void Changed() {
        if (m_holds > 0) {
            m_isChanged = true;
        } else {
            Save();
        }
    }
    void Save() {
        FittedObject fitted = FitObjectWithin(m_members, 2, "", [this](const std::string& key) {
            return m_used.contains(key) ? 2 : m_isOwn(key, m_members.at(key)) ? 1 : 0;
        });
        Outside<SaveFolder>().Write(m_name, std::move(fitted.text));
    }

    std::string_view m_name;
    IsOwn m_isOwn;
    json m_members = json::object();
    mutable std::set<std::string> m_used;  // read or written in this launch
    int m_holds = 0;                       // AsOneChange calls under way
    bool m_isChanged = false;
};

// Each board holds one score at most: the best of this device's player.
class StandInGames : public GamesClient {
public:
    void Activate(bool) override {}
    void SignIn(std::function<void(bool)> done) override {
        StandInReplies::Later([this, done] {
            m_signedIn = true;
            done(true);
        });
    }
    bool IsSignedIn() const override { return m_signedIn; }
    UserProfile LocalUser() const override { return {"this-device", "You"}; }

    void ReportScore(const std::string& boardId, std::int64_t score,
                     std::function<void(bool)> done) override {
        const std::optional<LeaderboardScore> best = Best(boardId);
        if (m_signedIn && (!best || score > best->value)) m_bests.Set(boardId, score);
        StandInReplies::Later([done, accepted = m_signedIn] { done(accepted); });
    }

    void LoadTopScores(const std::string& boardId, int rows,
                       std::function<void(LeaderboardScoreData)> done) override {
        LeaderboardScoreData data{.valid = m_signedIn};
        if (m_signedIn) data.playerScore = Best(boardId);
        if (data.playerScore) data.approximateCount = 1;
        if (data.playerScore && rows > 0) data.scores.push_back(*data.playerScore);
        StandInReplies::Later([done, data] { done(data); });
    }

    void LoadUsers(const std::vector<std::string>& ids,
                   std::function<void(std::vector<UserProfile>)> done) override {
        std::vector<UserProfile> users;
        if (std::ranges::count(ids, LocalUser().id) > 0) users.push_back(LocalUser());
        StandInReplies::Later([done, users] { done(users); });
    }

    // The stand-in has no screens of its own.
    void ShowLeaderboardUI() override {}
    void ShowAchievementsUI() override {}

private:
    std::optional<LeaderboardScore> Best(const std::string& boardId) const {
        const json stored = m_bests.Get(boardId);
        if (!stored.is_number_integer()) return std::nullopt;
        const auto score = stored.get<std::int64_t>();
        return LeaderboardScore{LocalUser().id, 1, score, std::to_string(score)};
    }

    // The boards that the game reports to are those of its deployment.
    RecordFile m_bests{"leaderboard.json", [](const std::string& board, const json& best) {
                           return best.is_number_integer() && board == Deployment().Text("/leaderboard/id");
                       }};
    bool m_signedIn = false;
};

class StandInNotifications : public NotificationScheduler {
public:
    void Schedule(const Notification& notification) override {
        json entry{
            {"due", UtcNow().AddSeconds(static_cast<double>(notification.delayMs) / 1000).ToIsoString()},
            {"title", notification.title},
            {"text", notification.text}};
        if (notification.repeatMs) entry["repeatMs"] = *notification.repeatMs;
        m_pending.Set(std::to_string(notification.id), std::move(entry));
    }
    void Cancel(int id) override { m_pending.Erase(std::to_string(id)); }
    void ClearShown() override {}
    void AsOneChange(const std::function<void()>& calls) override { m_pending.AsOneChange(calls); }

private:
    RecordFile m_pending{kPendingRemindersFile, [](const std::string& id, const json& entry) {
                             return entry.is_object() && entry.value("due", json()).is_string() &&
                                    NotificationScheduler::IsDeclared(id);
                         }};
};

}  // namespace

GamesClient& GamesClient::Get() {
    return ProvidedOr<GamesClient, StandInGames>();
}

NotificationScheduler& NotificationScheduler::Get() {
    return ProvidedOr<NotificationScheduler, StandInNotifications>();
}

bool NotificationScheduler::Declare(int first, int last) {
    DeclaredReminders().emplace_back(first, last);
    return true;
}

bool NotificationScheduler::IsDeclared(std::string_view id) {
    const std::optional<int> number = IntSpeltAs(id);
    return number && std::ranges::any_of(DeclaredReminders(), [number](const std::pair<int, int>& ids) {
               return *number >= ids.first && *number <= ids.second;
           });
}

}  // namespace gravelark
