// The ranked lists: what each entry is worth, and which one shows next.
#include <algorithm>

#include "platform/clients/deployment.h"
#include "platform/device/wall_clock.h"
#include "services/ads/ads_manager.h"

namespace gravelark {
namespace {

// One network's shares of the ranking key, for the banner and for the two kinds of video.
struct NetworkTerms {
    const char* name;
    const char* settings;
    int bannerValue;
    int videoValue;
    int bannerPlacementValue;  // of the first placement
    int videoPlacementValue;
};

// Rows must follow the order of AdsNetwork, which TermsOf uses as the index. The network values of
// one kind must also stay distinct and below 50: the other shares of a key are multiples of 50, so
// two networks then never meet on one key.
constexpr std::array kNetworkTerms{
    NetworkTerms{"APPLOVIN", "applovin", 3, 3, 300, 200},
    NetworkTerms{"VANTREL", "vantrel", 0, 2, 0, 150},
    NetworkTerms{"IRONSRC", "ironsrc", 2, 4, 200, 200},
    NetworkTerms{"ADMOB", "admob", 1, 1, 0, 0},
    NetworkTerms{"NONE", "", 0, 0, 0, 0},
};
// Each further placement of a network ranks this much lower.
constexpr int kPlacementValueStep = 100;

// This table and the next are indexed by AdsType and must keep its order.
constexpr std::array kAdsTypeNames{"BANNER", "INTER", "REWARDED"};
constexpr std::array kAdsTypeSettings{"banner", "inter", "reward"};

const NetworkTerms& TermsOf(AdsManager::AdsNetwork network) {
    return kNetworkTerms[static_cast<int>(network)];
}

const char* NameOf(AdsManager::AdsType adsType) {
    return kAdsTypeNames[static_cast<int>(adsType)];
}

}  // namespace

std::string AdsManager::AdsPlacementObj::ToString() const {
    return fmt::format("{}|{}", placement, value);
}

std::string AdsManager::AdsNetworkObj::ToString() const {
    return fmt::format("{}|{}", TermsOf(adsNetwork).name, value);
}

std::string AdsManager::AdsDisplayObj::ToString() const {
    return fmt::format("{}|{}|{}|{}", adsNetworkObj.ToString(), adsPlacement().ToString(), placementIdx,
                       IsLoaded() ? "True" : "False");
}

const AdsManager::AdsPlacementObj& AdsManager::AdsDisplayObj::NextPlacement(bool hasShown) {
    // A failure moves on to the next placement. After a show the same one is used again, unless it
    // was the last, which leads back to the first. With three placements, a failure at 0 gives 1,
    // a show at 1 stays at 1, and a show at 2 gives 0.
    const int next = (placementIdx + 1) % static_cast<int>(placements.size());
    if (!hasShown || next == 0) placementIdx = next;
    return adsPlacement();
}

AdsManager::AdsDisplayObj AdsManager::MakeEntry(AdsNetwork network, AdsType adsType) {
    const NetworkTerms& terms = TermsOf(network);
    const bool banner = adsType == AdsType::BANNER;
    std::vector<std::string> ids = Deployment().Texts(
        fmt::format("/ads/{}/{}", terms.settings, kAdsTypeSettings[static_cast<int>(adsType)]));
    // One placement with an empty id, so that adsPlacement and the modulo in NextPlacement have an
    // element to work on.
    if (ids.empty()) ids.emplace_back();

    AdsDisplayObj entry;
    entry.adsNetworkObj = {network, banner ? terms.bannerValue : terms.videoValue};
    int value = banner ? terms.bannerPlacementValue : terms.videoPlacementValue;
    for (std::string& id : ids) {
        // Three ids for AppLovin's videos get the values 200, 300 and 400.
        entry.placements.push_back({std::move(id), value});
        value += kPlacementValueStep;
    }
    return entry;
}

void AdsManager::AddAdsDisplayObj(AdsType adsType, AdsDisplayObj& entry) {
    AdsNetworkObj& network = entry.adsNetworkObj;
    const bool shownLately = network.lastShown >= UtcNow().AddSeconds(-AD_ROTATOR_TIMER_MINUTE * 60);
    // The penalty is worked out only here, so an entry that stays listed keeps its key even after
    // the 15 minutes are over. AdMob's first video placement, at 1, comes back at 151 after one
    // recent show and at 301 after two, which puts it behind AppLovin at 203.
    network.extraWeight = shownLately ? network.extraWeight + AD_EXTRA_WEIGHT_PER_SHOWN : 0;

    const int key = entry.adsPlacement().value + network.value + network.extraWeight;
    Log::Info("KALDO - AddAdsDisplayObj {}|{}|{}|{}|{}|{}", NameOf(adsType), TermsOf(network.adsNetwork).name,
              entry.adsPlacement().ToString(), network.value, network.extraWeight, key);
    m_ranked[static_cast<int>(adsType)].emplace(key, &entry);
}

void AdsManager::RemoveAdsDisplayObj(AdsType adsType, AdsDisplayObj& entry) {
    Log::Info("KALDO - RemoveAdsDisplayObj {}|{}|{}", NameOf(adsType),
              TermsOf(entry.adsNetworkObj.adsNetwork).name, entry.adsPlacement().value);
    RankedList& list = m_ranked[static_cast<int>(adsType)];
    // Found by address, since the placement or the penalty may have changed after the key was
    // made.
    const auto listed = std::ranges::find(list, &entry, &RankedList::value_type::second);
    if (listed == list.end()) {
        Log::Info("KALDO - RemoveAdsDisplayObj Error not listed");
        return;
    }
    list.erase(listed);
}

AdsManager::AdsDisplayObj& AdsManager::GetAdsDisplayObj(AdsType adsType) {
    // The map runs from the lowest key up, so the first loaded entry is the best one.
    for (const auto& [key, entry] : Ranking(adsType)) {
        if (!entry->IsLoaded()) continue;
        Log::Info("KALDO - GetAdsDisplayObj {}|{}|{}", NameOf(adsType), key, entry->ToString());
        return *entry;
    }
    Log::Info("KALDO - GetAdsDisplayObj Error nothing loaded");
    if (adsType == AdsType::BANNER) return ADMOB_BANNER_OBJ;
    return adsType == AdsType::INTER ? ADMOB_INTER_OBJ : ADMOB_REWARD_OBJ;
}

void AdsManager::TakeForShow(AdsType adsType, AdsDisplayObj& entry) {
    // This stamp is what makes the next AddAdsDisplayObj add its penalty.
    entry.adsNetworkObj.lastShown = UtcNow();
    RemoveAdsDisplayObj(adsType, entry);
}

}  // namespace gravelark
