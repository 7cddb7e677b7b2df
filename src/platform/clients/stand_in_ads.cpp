// The four ad networks without a network: every load succeeds, every video is the stand-in video, and a
// banner draws nothing. Each reports in its own events.
#include <algorithm>
#include <utility>

#include "platform/clients/ad_clients.h"
#include "platform/clients/deployment.h"
#include "platform/clients/stand_in.h"
#include "platform/clients/stand_in_video.h"

namespace gravelark {
namespace {

using Ending = StandInVideo::Ending;

class StandInAppLovin : public AppLovinClient {
public:
    void SetSdkKey(const std::string&) override {}
    void InitializeSdk() override {}
    void SetRewardedVideoUsername(const std::string&) override {}
    void SetListener(const std::string&, Listener listener) override { m_listener = std::move(listener); }
    void PreloadInterstitial(const std::string&) override { Report("LOADEDINTER"); }
    void LoadRewardedVideo(const std::string&) override { Report("LOADEDREWARDED"); }
    void ShowInterstitial(const std::string&) override { Show(false, "INTER"); }
    void ShowRewardedVideo(const std::string&) override { Show(true, "REWARDED"); }
    void ShowBanner(const std::string&) override {}
    void HideBanner() override {}

private:
    // This network reports a skipped video and a watched one alike.
    void Show(bool rewarded, const std::string& kind) {
        // `kind` completes the event names: for "INTER" a video that plays gives DISPLAYEDINTER
        // and VIDEOBEGAN, then HIDDENINTER at its end, while a refused one gives just
        // SHOWINTERFAILED.
        if (!StandInVideo::Get().Play(rewarded, [this, kind](Ending) { Report("HIDDEN" + kind); })) {
            Report("SHOW" + kind + "FAILED");
            return;
        }
        Report("DISPLAYED" + kind);
        Report("VIDEOBEGAN");
    }

    void Report(const std::string& event) {
        // The listener is copied into the reply, so replacing it afterwards does not redirect a
        // report already queued. With no listener set, the event is dropped.
        if (m_listener) StandInReplies::Later([listener = m_listener, event] { listener(event); });
    }

    Listener m_listener;
};

// Ready for every placement once initialized. Each show brings its own callback, so there is no
// listener to keep.
class StandInVantrel : public VantrelClient {
public:
    void Initialize(const std::string&, bool) override { m_initialized = true; }
    bool IsReady(const Placement&) const override { return m_initialized; }

    void Show(const Placement& placement, std::function<void(ShowResult)> onResult) override {
        // Holds `onResult` by value, because the video ends after `Show` has returned and its
        // arguments are gone.
        const auto report = [onResult](ShowResult result) {
            StandInReplies::LaterOffThread([onResult, result] { onResult(result); });
        };
        const auto onEnd = [report](Ending ending) {
            // Any ending but a fully watched one counts as skipped.
            report(ending == Ending::Watched ? ShowResult::Finished : ShowResult::Skipped);
        };
        // A placement is rewarded when the deployment lists it here. The list is read at each
        // show, so settings assigned later take effect.
        const std::vector<std::string> rewarded = Deployment().Texts("/ads/vantrel/reward");
        if (!StandInVideo::Get().Play(std::ranges::count(rewarded, placement) > 0, onEnd))
            report(ShowResult::Failed);
    }

private:
    bool m_initialized = false;
};

// Readiness follows from `Initialize` alone: loading does nothing, and showing a video does not
// use the readiness up. One listener receives the events of both kinds of video.
class StandInIronSource : public IronSourceClient {
public:
    void EnableClientSideCallbacks() override {}
    void ValidateIntegration() override {}
    void Initialize(const std::string&, const std::vector<std::string>&) override { m_initialized = true; }
    void Subscribe(std::function<void(AdEvent)> listener) override { m_listener = std::move(listener); }
    void LoadInterstitial() override {}
    bool IsInterstitialReady() const override { return m_initialized; }
    bool IsRewardedVideoAvailable() const override { return m_initialized; }
    void LoadBanner() override {}
    void DisplayBanner() override {}
    void HideBanner() override {}

    void ShowInterstitial() override {
        const bool plays =
            StandInVideo::Get().Play(false, [this](Ending) { Report(AdEvent::InterstitialClosed); });
        Report(plays ? AdEvent::InterstitialOpened : AdEvent::InterstitialShowFailed);
    }

    void ShowRewardedVideo() override {
        const bool plays = StandInVideo::Get().Play(true, [this](Ending ending) {
            // The reward is queued before the closing, and replies run in order, each thread
            // joined before the next starts. A listener therefore knows of the reward by the time
            // it hears that the video has closed.
            if (ending == Ending::Watched) Report(AdEvent::Rewarded);
            Report(AdEvent::RewardedClosed);
        });
        Report(plays ? AdEvent::RewardedOpened : AdEvent::RewardedShowFailed);
    }

private:
    void Report(AdEvent event) {
        // Takes a copy of the listener for the thread to call, so the reply does not depend on the
        // member.
        if (m_listener) StandInReplies::LaterOffThread([listener = m_listener, event] { listener(event); });
    }

    bool m_initialized = false;
    std::function<void(AdEvent)> m_listener;
};

// Hands out ads that the caller owns. Each ad has its own listener and its own loaded state,
// unlike the networks above, which keep theirs in the client.
class StandInAdMob : public AdMobClient {
public:
    void Initialize(const std::string&) override {}
    std::unique_ptr<Ad> CreateAd(Format format, const std::string&, Listener listener) override {
        return std::make_unique<StandInAd>(format, std::move(listener));
    }

private:
    class StandInAd : public Ad {
    public:
        StandInAd(Format format, Listener listener) : m_format(format), m_listener(std::move(listener)) {}

        void Load() override {
            // Loaded at once, although the report of it arrives with the next frame's replies.
            m_loaded = true;
            Report(m_listener, AdEvent::Loaded);
        }
        bool IsLoaded() const override { return m_loaded; }
        void Hide() override {}

        void Show() override {
            // A banner draws nothing, so showing it reports nothing and leaves it loaded.
            if (m_format == Format::Banner) return;
            const bool rewarded = m_format == Format::Rewarded;
            // Captures the listener and the format's outcome instead of `this`: the owner may
            // destroy the ad while its video is still playing. `Report` is static for the same
            // reason.
            const auto onEnd = [listener = m_listener, rewarded](Ending ending) {
                if (rewarded && ending == Ending::Watched) Report(listener, AdEvent::EarnedReward);
                Report(listener, AdEvent::Closed);
            };
            // One load is good for one show. The exchange clears the flag even if the video is
            // then refused, so a second `Show` without a `Load` skips `Play` and reports
            // FailedToShow.
            const bool plays = std::exchange(m_loaded, false) && StandInVideo::Get().Play(rewarded, onEnd);
            Report(m_listener, plays ? AdEvent::Opening : AdEvent::FailedToShow);
        }

    private:
        static void Report(const Listener& listener, AdEvent event) {
            StandInReplies::LaterOffThread([listener, event] { listener(event, ""); });
        }

        Format m_format;
        Listener m_listener;
        bool m_loaded = false;
    };
};

}  // namespace

AppLovinClient& AppLovinClient::Get() {
    return ProvidedOr<AppLovinClient, StandInAppLovin>();
}

VantrelClient& VantrelClient::Get() {
    return ProvidedOr<VantrelClient, StandInVantrel>();
}

IronSourceClient& IronSourceClient::Get() {
    return ProvidedOr<IronSourceClient, StandInIronSource>();
}

AdMobClient& AdMobClient::Get() {
    return ProvidedOr<AdMobClient, StandInAdMob>();
}

}  // namespace gravelark
