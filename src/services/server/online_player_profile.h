// The player's two identities for the game server, one made on the device and one given by the server, and
// the sign-in that exchanges them.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/scene/component.h"

namespace gravelark {

class OnlinePlayerProfile : public Component {
public:
    // Each is a preference key, a form field and a member of the reply.
    static constexpr const char* LOCAL_ID_TAG = "localId";
    static constexpr const char* ONLINE_ID_TAG = "onlineId";

    struct DataInfo {
        std::string m_localId;
        std::string m_onlineId;
        bool m_bEmpty = true;  // until a reply has come

        void Reset() { *this = {}; }
    };

    static OnlinePlayerProfile& Instance();
    // The identities are keys of the game's preference file whether or not anything signs in: a program that
    // keeps the player's preferences calls this, so that the client is linked in and its keys are declared
    // (and mended as the file is read) even where nothing else of it is used.
    static bool DeclareKeys();

    const DataInfo& dataInfo() const { return m_dataInfo; }

    // Makes the local identity at the first start on a device.
    void LoadLocal();
    void SigninAnonymous();
    // An identity that `data` lacks, or leaves empty, stays as it is.
    void LoadOnline(const nlohmann::json& data);

private:
    void Awake() override { LoadLocal(); }
    void OnSigninReply(const std::string& text);

    DataInfo m_dataInfo;
};

}  // namespace gravelark
