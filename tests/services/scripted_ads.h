// Ad clients that do nothing by themselves: they note each call, and report what a test tells them to.
#pragma once

#include <map>

#include "platform/clients/ad_clients.h"
#include "platform/scene/engine.h"

namespace gravelark {

using CallLog = std::vector<std::string>;

// Events are played by calling `report`, which is set by SetListener, so the code under test has
// to subscribe first.
struct ScriptedAppLovin : AppLovinClient {
    CallLog calls;
    Listener report;

    void SetSdkKey(const std::string&) override { calls.push_back("key"); }
    void InitializeSdk() override { calls.push_back("init"); }
    // Logs the name itself, so a test can compare it with the one expected.
    void SetRewardedVideoUsername(const std::string& name) override { calls.push_back(name); }
    void SetListener(const std::string&, Listener listener) override { report = listener; }
    void PreloadInterstitial(const std::string&) override { calls.push_back("load inter"); }
    void LoadRewardedVideo(const std::string&) override { calls.push_back("load reward"); }
    void ShowInterstitial(const std::string&) override { calls.push_back("show inter"); }
    void ShowRewardedVideo(const std::string&) override { calls.push_back("show reward"); }
    // Banner calls leave no trace in the log, so they don't disturb a comparison of the whole of
    // it.
    void ShowBanner(const std::string&) override {}
    void HideBanner() override {}
};

struct ScriptedVantrel : VantrelClient {
    // The answer for every placement; a test sets it to false to act out a missing ad.
    bool ready = true;
    // Empty until Show has been called, and calling it before that throws. A later Show replaces
    // it.
    std::function<void(ShowResult)> report;

    void Initialize(const std::string&, bool) override {}
    bool IsReady(const Placement&) const override { return ready; }
    void Show(const Placement&, std::function<void(ShowResult)> onResult) override { report = onResult; }
};

struct ScriptedIronSource : IronSourceClient {
    int interstitialLoads = 0;
    // Counts interstitials and rewarded videos together, so a test that needs to tell them apart
    // must compare the count around each step.
    int shows = 0;
    std::function<void(AdEvent)> report;

    void EnableClientSideCallbacks() override {}
    void ValidateIntegration() override {}
    void Initialize(const std::string&, const std::vector<std::string>&) override {}
    void Subscribe(std::function<void(AdEvent)> listener) override { report = listener; }
    void LoadInterstitial() override { ++interstitialLoads; }
    bool IsInterstitialReady() const override { return true; }
    bool IsRewardedVideoAvailable() const override { return true; }
    void ShowInterstitial() override { ++shows; }
    void ShowRewardedVideo() override { ++shows; }
    void LoadBanner() override {}
    void DisplayBanner() override {}
    void HideBanner() override {}
};

struct ScriptedAdMob : AdMobClient {
    // Kept for each format and not for each ad, so the log goes on when one ad is replaced by
    // another and remains after the ad is destroyed.
    struct Record {
        CallLog units;  // of every ad created
        CallLog calls;
        Listener listener;  // of the newest
    };
    struct ScriptedAd : Ad {
        explicit ScriptedAd(CallLog& log) : calls(log) {}
        // Refers into the map of the client that created the ad, so the ad must not outlive that
        // client. Adding other formats is harmless, since a std::map does not move its elements.
        CallLog& calls;

        void Load() override { calls.push_back("load"); }
        bool IsLoaded() const override { return true; }
        void Show() override { calls.push_back("show"); }
        void Hide() override { calls.push_back("hide"); }
    };

    std::map<Format, Record> ads;

    // Throws if no ad of this format has been created yet. Only the listener of the newest one
    // hears the event.
    void Report(Format format, AdEvent event) const { ads.at(format).listener(event, ""); }

    void Initialize(const std::string&) override {}
    // A second ad of the same format adds its unit to the list and takes over the listener, while
    // both ads write to the same call log.
    std::unique_ptr<Ad> CreateAd(Format format, const std::string& unitId, Listener listener) override {
        ads[format].units.push_back(unitId);
        ads[format].listener = listener;
        return std::make_unique<ScriptedAd>(ads[format].calls);
    }
};

// Copies share the four clients, so a test can pass one as the `provide` function of a player and
// script the ads through its own.
struct ScriptedAds {
    std::shared_ptr<ScriptedAppLovin> appLovin = std::make_shared<ScriptedAppLovin>();
    std::shared_ptr<ScriptedVantrel> vantrel = std::make_shared<ScriptedVantrel>();
    std::shared_ptr<ScriptedIronSource> ironSource = std::make_shared<ScriptedIronSource>();
    std::shared_ptr<ScriptedAdMob> adMob = std::make_shared<ScriptedAdMob>();

    void operator()(Host& host) const {
        host.Provide<AppLovinClient>(appLovin);
        host.Provide<VantrelClient>(vantrel);
        host.Provide<IronSourceClient>(ironSource);
        host.Provide<AdMobClient>(adMob);
    }
};

}  // namespace gravelark
