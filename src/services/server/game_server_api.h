// The client of the game's own server: it finds a root address that answers, and posts forms to it. The game
// does not start it.
#pragma once

#include <functional>
#include <string>

#include "platform/net/http_client.h"
#include "platform/scene/component.h"

namespace gravelark {

class GameServerAPI : public Component {
public:
    // Gets an error and no text, or no error and the reply's text.
    using Callback = std::function<void(const std::string& error, const std::string& text)>;

    static constexpr float kTimeoutSeconds = 15;  // of game time

    static GameServerAPI& Instance();

    // Tries the deployment's roots in order, and signs in with the first that answers. A root that has been
    // chosen stays chosen.
    void Init();
    void PostAPI(const std::string& link, const HttpForm& form, Callback callback);

private:
    Routine TestConnection(std::size_t idx);
    Routine IPostAPI(std::string url, HttpForm form, Callback callback);

    std::string m_baseAddress;  // empty until a root has answered
    RoutineId m_search = 0;
};

}  // namespace gravelark
