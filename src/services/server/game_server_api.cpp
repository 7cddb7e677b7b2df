/*
 * Finds a root address that answers and posts forms to it, in routines that wait frame by frame.
 * Init starts the search, and the first root whose ping ends without a network error becomes the
 * base address, after which the sign-in goes out through PostAPI. Until then PostAPI sends nothing
 * and gives its callback an error at once.
 */
#include "services/server/game_server_api.h"

#include "foundation/singleton.h"
#include "platform/clients/deployment.h"
#include "platform/scene/time.h"
#include "services/server/online_player_profile.h"

namespace gravelark {
namespace {

// Abandons the request when it takes too long, which counts as a network error.
Routine AwaitResponse(std::unique_ptr<HttpRequest> request, HttpResponse& response) {
    // IsDone is asked before the time, so a reply that has arrived by the frame in which the limit
    // is passed still counts.
    for (float waited = 0; !request->IsDone(); waited += Time::Delta()) {
        if (waited > GameServerAPI::kTimeoutSeconds) {
            response = HttpResponse::NetworkError("Request aborted");
            co_return;
        }
        co_await NextFrame();
    }
    response = request->Response();
}

}  // namespace

GameServerAPI& GameServerAPI::Instance() {
    return PersistentInstance<GameServerAPI>();
}

void GameServerAPI::Init() {
    // While no root is chosen, another call drops the search under way and begins again with the
    // first root.
    if (!m_baseAddress.empty()) return;
    StopRoutine(m_search);
    m_search = StartRoutine(TestConnection(0));
}

Routine GameServerAPI::TestConnection(std::size_t idx) {
    const std::vector<std::string> roots = Deployment().Texts("/gameServer/roots");
    for (; idx < roots.size(); ++idx) {
        const std::string address = roots[idx] + "/ping";
        HttpResponse response;
        co_await AwaitResponse(Outside<HttpClient>().Get(address), response);
        if (response.IsNetworkError()) {
            Log::Info("{} {}", response.error, address);
            continue;
        }
        // Set before the sign-in, because PostAPI refuses to send while the address is empty.
        m_baseAddress = roots[idx];
        Log::Info("USE: {}", m_baseAddress);
        OnlinePlayerProfile::Instance().SigninAnonymous();
        co_return;
    }
}

void GameServerAPI::PostAPI(const std::string& link, const HttpForm& form, Callback callback) {
    if (!m_baseAddress.empty()) {
        StartRoutine(IPostAPI(m_baseAddress + "/" + link, form, std::move(callback)));
    } else if (callback) {
        callback("Not initialize yet", "");
    }
}

// The reply is not logged: it may hold the player's identities.
Routine GameServerAPI::IPostAPI(std::string url, HttpForm form, Callback callback) {
    Log::Info("PostAPI {}", url);
    HttpResponse response;
    co_await AwaitResponse(Outside<HttpClient>().Post(url, form), response);
    if (!callback) co_return;
    response.IsNetworkError() ? callback(response.error, "") : callback("", response.text);
}

}  // namespace gravelark
