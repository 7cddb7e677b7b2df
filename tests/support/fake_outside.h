// Stand-ins for the clock, the device and the network, which a test sets and inspects directly.
#pragma once

#include <functional>
#include <optional>

#include "platform/device/device.h"
#include "platform/device/wall_clock.h"
#include "platform/net/http_client.h"

namespace gravelark {

// The time moves only when a test sets `now` or calls Advance, so dates come out the same on each
// run.
struct FakeWallClock : WallClock {
    DateTime now = DateTime::Utc(2024, 3, 15, 12);
    // Holds for all dates alike, since LocalOffsetSeconds ignores its argument: there is no summer
    // time here.
    int localOffsetSeconds = 0;

    void Advance(double seconds) { now = now.AddSeconds(seconds); }

    DateTime UtcNow() const override { return now; }
    int LocalOffsetSeconds(DateTime) const override { return localOffsetSeconds; }
};

struct FakeDevice : Device {
    Reachability reachability = Reachability::LocalAreaNetwork;
    bool keepsAwake = false;
    std::vector<std::string> openedLinks;

    void SetKeepAwake(bool keepAwake) override { keepsAwake = keepAwake; }
    // Opens nothing. It notes the address and reports success.
    bool OpenLink(const std::string& url) override {
        openedLinks.push_back(url);
        return true;
    }
    std::string UniqueId() const override { return "test-device"; }
    Reachability NetworkReachability() const override { return reachability; }
};

class FakeHttpClient : public HttpClient {
public:
    // Shared by the list and the request, so that a test can set `response` later and the open
    // request is then done. The record also outlives the request.
    struct Exchange {
        std::string url;
        std::optional<HttpForm> form;  // none for a GET
        float timeout = 0;
        std::optional<HttpResponse> response;  // the request is done once this is set
    };

    // In the order of sending.
    std::vector<std::shared_ptr<Exchange>> exchanges;
    // Asked when a request is sent. Returning none leaves the request open.
    std::function<std::optional<HttpResponse>(const Exchange&)> respond = [](const Exchange&) {
        return HttpResponse::Answer(200);
    };

private:
    struct Request : HttpRequest {
        std::shared_ptr<Exchange> exchange;

        bool IsDone() const override { return exchange->response.has_value(); }
        // Throws std::bad_optional_access while the request is open, so ask IsDone first.
        const HttpResponse& Response() const override { return exchange->response.value(); }
    };

    // The form is copied, because the pointer need not stay good after the call.
    std::unique_ptr<HttpRequest> Send(const std::string& url, const HttpForm* form, float timeout) override {
        auto request = std::make_unique<Request>();
        request->exchange = exchanges.emplace_back(std::make_shared<Exchange>(
            Exchange{url, form ? std::optional(*form) : std::nullopt, timeout, {}}));
        // The exchange is in the list already, so `respond` can find it there. `respond` must hold
        // a function: an empty one throws.
        request->exchange->response = respond(*request->exchange);
        return request;
    }
};

}  // namespace gravelark
