// The small services of the machine that the game runs on, reached as Outside<Device>().
#pragma once

#include <string>
#include <string_view>

namespace gravelark {

enum class Reachability { NotReachable, CarrierDataNetwork, LocalAreaNetwork };

class Device {
public:
    static constexpr std::string_view kProductName = "Gravelark";
    static constexpr std::string_view kAppIdentifier = "game.gravelark";

    virtual ~Device() = default;

    // Whether the screen stays on while nobody touches it.
    virtual void SetKeepAwake(bool keepAwake) = 0;
    // Hands a link to the system and does not wait for it. False when nothing could open it.
    virtual bool OpenLink(const std::string& url) = 0;
    // The same at every launch on this machine.
    virtual std::string UniqueId() const = 0;
    // Whether the machine is attached to a network. Nothing is sent to find out.
    virtual Reachability NetworkReachability() const = 0;

    bool IsReachable() const { return NetworkReachability() != Reachability::NotReachable; }
};

class DesktopDevice : public Device {
public:
    void SetKeepAwake(bool keepAwake) override;
    bool OpenLink(const std::string& url) override;
    std::string UniqueId() const override;
    Reachability NetworkReachability() const override;
};

}  // namespace gravelark
