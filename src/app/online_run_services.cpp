/*
 * Passes the requests of a run on to the shared managers for ads, analytics, connection and
 * sign-in, so that the run needs to know only the RunServices interface. It keeps no state. Where
 * an answer may come later, the caller's `done` goes along to the manager.
 */
#include "app/online_run_services.h"

#include "services/ads/ads_manager.h"
#include "services/analytics/tracking_manager.h"
#include "services/internet_conntection_watcher.h"
#include "services/leaderboard/google_leaderboard.h"

namespace gravelark {

void OnlineRunServices::ShowBanner() {
    AdsManager::Instance()->ShowBanner();
}

void OnlineRunServices::TrackRoundStart() {
    // One start is reported in two forms, as a plain event and as a progression step.
    TrackingManager::Instance()->sendTracking("Start Round");
    TrackingManager::Instance()->sendTrackingProgression(ProgressionStatus::Start, "Round");
}

void OnlineRunServices::CheckInternet(std::function<void(bool)> done) {
    InternetConntectionWatcher::Instance()->CheckInternetImmediately(done);
}

bool OnlineRunServices::IsSignedIn() const {
    return GoogleLeaderboard::Instance()->IsSignedIn();
}

void OnlineRunServices::SignIn(std::function<void(bool)> done) {
    GoogleLeaderboard::Instance()->SignIn(std::move(done));
}

}  // namespace gravelark
