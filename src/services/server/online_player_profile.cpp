#include "services/server/online_player_profile.h"

#include <nlohmann/json.hpp>

#include "foundation/json_helper.h"
#include "foundation/singleton.h"
#include "platform/scene/random.h"
#include "platform/storage/outside_text.h"
#include "platform/storage/preference_store.h"
#include "services/server/game_server_api.h"

namespace gravelark {
namespace {

using nlohmann::json;

// The server's identities come in a reply, and the local one is made here. One that is longer than a reply
// can be neither: as the file is read it is kept as a damaged copy, which gives way should the file be full,
// where the identity in use would keep its place in the file for good, and a new one is made.
bool IsIdentity(const std::string& text) {
    return text.size() <= kLongestReply;
}

const bool kKeysDeclared = PreferenceStore::DeclareMended(OnlinePlayerProfile::LOCAL_ID_TAG, IsIdentity) &&
                           PreferenceStore::DeclareMended(OnlinePlayerProfile::ONLINE_ID_TAG, IsIdentity);

std::string NewIdentifier() {
    std::string id = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : id) {
        if (digit == 'x') digit = "0123456789abcdef"[Random::Range(0, 16)];
        if (digit == 'y') digit = "89ab"[Random::Range(0, 4)];
    }
    return id;
}

bool SaysSuccess(const json& reply) {
    const json success = reply.value("success", json());
    return success == true || (success.is_number_integer() && success != 0);
}

void TakeIdentity(const json& data, const char* tag, std::string& identity) {
    std::string given = JsonHelper::GetString(data, tag, "");
    if (given.empty()) return;
    identity = std::move(given);
    Preferences().SetString(tag, identity);
}

}  // namespace

bool OnlinePlayerProfile::DeclareKeys() {
    return kKeysDeclared;
}

OnlinePlayerProfile& OnlinePlayerProfile::Instance() {
    return PersistentInstance<OnlinePlayerProfile>();
}

void OnlinePlayerProfile::LoadLocal() {
    m_dataInfo.Reset();
    if (Preferences().GetString(LOCAL_ID_TAG).empty()) Preferences().SetString(LOCAL_ID_TAG, NewIdentifier());
    m_dataInfo.m_localId = Preferences().GetString(LOCAL_ID_TAG);
    m_dataInfo.m_onlineId = Preferences().GetString(ONLINE_ID_TAG);
}

void OnlinePlayerProfile::SigninAnonymous() {
    const HttpForm form{{LOCAL_ID_TAG, m_dataInfo.m_localId}, {ONLINE_ID_TAG, m_dataInfo.m_onlineId}};
    GameServerAPI::Instance().PostAPI(
        "signinAnonymous", form, [self = Handle(this)](const std::string& error, const std::string& text) {
            if (self && error.empty()) self->OnSigninReply(text);
        });
}

void OnlinePlayerProfile::OnSigninReply(const std::string& text) {
    json reply;
    if (ParseJson(text, reply) && reply.is_object() && SaysSuccess(reply))
        LoadOnline(reply.value("data", json()));
}

void OnlinePlayerProfile::LoadOnline(const json& data) {
    if (!data.is_object()) return;
    TakeIdentity(data, LOCAL_ID_TAG, m_dataInfo.m_localId);
    TakeIdentity(data, ONLINE_ID_TAG, m_dataInfo.m_onlineId);
    m_dataInfo.m_bEmpty = false;
}

}  // namespace gravelark
