// What the game needs of the four ad networks' clients. Each `Get` gives the host's client, or the local
// stand-in when the host has none. Calls are made on the main thread, and are never answered from inside.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gravelark {

// Reports on the main thread, in texts such as "LOADEDREWARDED".
class AppLovinClient {
public:
    using Listener = std::function<void(const std::string& event)>;

    static AppLovinClient& Get();
    virtual ~AppLovinClient() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void InitializeSdk() = 0;
    virtual void SetRewardedVideoUsername(const std::string& name) = 0;
    virtual void SetListener(const std::string& objectName, Listener listener) = 0;
    virtual void PreloadInterstitial(const std::string& zone) = 0;
    virtual void LoadRewardedVideo(const std::string& zone) = 0;
    virtual void ShowInterstitial(const std::string& zone) = 0;
    virtual void ShowRewardedVideo(const std::string& zone) = 0;
    virtual void ShowBanner(const std::string& zone) = 0;
    virtual void HideBanner() = 0;
};

// May report on any thread.
class VantrelClient {
public:
    enum class ShowResult { Failed, Skipped, Finished };
    using Placement = std::optional<std::string>;  // none is the default placement

    static VantrelClient& Get();
    virtual ~VantrelClient() = default;

    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool IsReady(const Placement& placement) const = 0;
    virtual void Show(const Placement& placement, std::function<void(ShowResult)> onResult) = 0;
};

// May report on any thread.
class IronSourceClient {
public:
    enum class AdEvent {
        RewardedOpened,
        RewardedClosed,
        Rewarded,
        RewardedShowFailed,
        InterstitialOpened,
        InterstitialClosed,
        InterstitialLoadFailed,
        InterstitialShowFailed,
    };

    static IronSourceClient& Get();
    virtual ~IronSourceClient() = default;

    virtual void EnableClientSideCallbacks() = 0;
    virtual void ValidateIntegration() = 0;
    virtual void Initialize(const std::string& appKey, const std::vector<std::string>& adUnits) = 0;
    virtual void Subscribe(std::function<void(AdEvent)> listener) = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowRewardedVideo() = 0;
    // Of the standard size, at the bottom of the screen.
    virtual void LoadBanner() = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
};

// Hands out one object for each ad, which may report on any thread.
class AdMobClient {
public:
    // A banner has the standard size and stands at the bottom of the screen.
    enum class Format { Banner, Interstitial, Rewarded };
    enum class AdEvent {
        Loaded,
        FailedToLoad,
        FailedToShow,
        Opening,
        EarnedReward,
        Closed,
        LeavingApplication
    };
    using Listener = std::function<void(AdEvent, std::string message)>;

    class Ad {
    public:
        virtual ~Ad() = default;

        // With an empty request: no targeting.
        virtual void Load() = 0;
        virtual bool IsLoaded() const = 0;
        virtual void Show() = 0;
        virtual void Hide() = 0;
    };

    static AdMobClient& Get();
    virtual ~AdMobClient() = default;

    virtual void Initialize(const std::string& appId) = 0;
    virtual std::unique_ptr<Ad> CreateAd(Format format, const std::string& unitId, Listener listener) = 0;
};

}  // namespace gravelark
