#include "platform/net/http_client.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <future>

#include "platform/storage/outside_text.h"

namespace gravelark {
namespace {

using namespace std::chrono_literals;

class Http : public testing::Test {
protected:
    void SetUp() override {
        setenv("no_proxy", "127.0.0.1", 1);
        server.Get("/ping", [](auto&, auto& reply) { reply.set_content("pong", "text/plain"); });
        server.Get("/moved", [](auto&, auto& reply) { reply.set_redirect("/ping"); });
        server.Get(R"(/long/(\d+))", [](const httplib::Request& request, auto& reply) {
            reply.set_content(std::string(std::stoul(request.matches[1]), 'x'), "text/plain");
        });
        server.Get("/slow", [this](auto&, auto&) { released.wait(); });
        server.Post("/form", [](const httplib::Request& request, auto& reply) {
            reply.set_content(request.get_param_value("a") + "|" + request.get_param_value("b"),
                              "text/plain");
        });
        root = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(1ms);
    }

    void TearDown() override {
        release.set_value();
        server.stop();
        listener.join();
    }

    static HttpResponse Await(std::unique_ptr<HttpRequest> request) {
        while (!request->IsDone()) std::this_thread::sleep_for(1ms);
        return request->Response();
    }

    std::promise<void> release;
    std::shared_future<void> released = release.get_future();
    httplib::Server server;
    std::thread listener;
    std::string root;
    CurlHttpClient client;
};

TEST_F(Http, GetsFollowsRedirectsAndPostsEscapedForms) {
    const HttpResponse moved = Await(client.Get(root + "/moved"));
    EXPECT_EQ(moved.status, 200);
    EXPECT_EQ(moved.text, "pong");
    EXPECT_EQ(moved.error, "");
    EXPECT_EQ(Await(client.Post(root + "/form", {{"a", "x&b=y z"}, {"b", "+%"}})).text, "x&b=y z|+%");
}

TEST_F(Http, DropsAReplyLongerThanTheBound) {
    EXPECT_EQ(Await(client.Get(root + "/long/" + std::to_string(kLongestReply))).text.size(), kLongestReply);
    const HttpResponse tooLong = Await(client.Get(root + "/long/" + std::to_string(kLongestReply + 1)));
    EXPECT_NE(tooLong.error, "");
}

TEST_F(Http, TellsARefusalFromNoAnswer) {
    const HttpResponse missing = Await(client.Get(root + "/missing"));
    EXPECT_FALSE(missing.IsNetworkError());
    EXPECT_EQ(missing.error, "HTTP 404");

    for (const std::string& url : {root + "/slow", std::string("file:///etc/hostname"), std::string()}) {
        const HttpResponse response = Await(client.Get(url, 0.05f));
        EXPECT_TRUE(response.IsNetworkError()) << url;
        EXPECT_NE(response.error, "") << url;
    }
}

TEST_F(Http, AbandoningARequestDoesNotWaitForIt) {
    auto request = client.Get(root + "/slow");
    std::this_thread::sleep_for(20ms);
    ASSERT_FALSE(request->IsDone());
    const auto start = std::chrono::steady_clock::now();
    request.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 800ms);
}

}  // namespace
}  // namespace gravelark
