// Gives a run the ads, the analytics and the games service.
#pragma once

#include "platform/scene/component.h"
#include "run/run_hooks.h"

namespace gravelark {

class OnlineRunServices : public Component, public RunServices {
public:
    void ShowBanner() override;
    void TrackRoundStart() override;
    void CheckInternet(std::function<void(bool connected)> done) override;
    bool IsSignedIn() const override;
    void SignIn(std::function<void(bool signedIn)> done) override;
};

}  // namespace gravelark
