/*
 * Runs the HTTP client against a real server on the loopback address, started anew for each test.
 * Requests finish in the background, so Await polls one until it is done and then takes its
 * response. The checks cover redirects, form escaping, the bound on reply length, the difference
 * between a refusal and no answer, and dropping a request midway. One route blocks until teardown,
 * which stands in for a server that does not answer.
 */
#include "platform/net/http_client.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <future>

#include "platform/storage/outside_text.h"
#include "support/raw_reply_server.h"

namespace gravelark {
namespace {

using namespace std::chrono_literals;

class Http : public testing::Test {
protected:
    void SetUp() override {
        // libcurl honours proxy settings from the environment, which would send these loopback
        // requests elsewhere.
        setenv("no_proxy", "127.0.0.1", 1);
        server.Get("/ping", [](auto&, auto& reply) { reply.set_content("pong", "text/plain"); });
        server.Get("/moved", [](auto&, auto& reply) { reply.set_redirect("/ping"); });
        server.Get(R"(/long/(\d+))", [](const httplib::Request& request, auto& reply) {
            reply.set_content(std::string(std::stoul(request.matches[1]), 'x'), "text/plain");
        });
        server.Get(R"(/chunked/(\d+))", [](const httplib::Request& request, auto& reply) {
            const std::size_t length = std::stoul(request.matches[1]);
            reply.set_chunked_content_provider("text/plain", [length](std::size_t, httplib::DataSink& sink) {
                const std::string chunk(1000, 'x');
                // A length of 2500 goes out as 1000, 1000 and 500. A failed write means the client
                // has gone, so the provider gives up.
                for (std::size_t sent = 0; sent < length; sent += chunk.size())
                    if (!sink.write(chunk.data(), std::min(chunk.size(), length - sent))) return false;
                sink.done();
                return true;
            });
        });
        server.Get("/slow", [this](auto&, auto&) { released.wait(); });
        server.Post("/form", [](const httplib::Request& request, auto& reply) {
            reply.set_content(request.get_param_value("a") + "|" + request.get_param_value("b"),
                              "text/plain");
        });
        // The port is bound before the listener starts, so the address is known here; the wait
        // afterwards keeps a test from calling or stopping a server that is not yet running.
        root = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(1ms);
    }

    void TearDown() override {
        // Handlers blocked in the slow route must be let go first, or stopping and joining would
        // wait for them forever.
        release.set_value();
        server.stop();
        listener.join();
    }

    static HttpResponse Await(std::unique_ptr<HttpRequest> request) {
        while (!request->IsDone()) std::this_thread::sleep_for(1ms);
        return request->Response();
    }

    // The future is shared because several slow handlers may wait on it, and it is declared after
    // the promise it is made from.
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
    // Unescaped, the & and = would start a second field b, and the + would arrive as a space.
    EXPECT_EQ(Await(client.Post(root + "/form", {{"a", "x&b=y z"}, {"b", "+%"}})).text, "x&b=y z|+%");
}

// However the reply marks where it ends: by its length, in chunks, or by closing the connection.
TEST_F(Http, DropsAReplyLongerThanTheBound) {
    // The bound itself is still accepted; one byte more is not.
    for (const std::size_t length : {kLongestReply, kLongestReply + 1}) {
        const std::string body(length, 'x');
        // Neither raw reply states a length, so the client can notice an overlong body only while
        // it is arriving.
        const RawReplyServer old("HTTP/1.0 200 OK\r\n\r\n" + body);
        const RawReplyServer closing("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body);
        const std::pair<const char*, std::string> replies[] = {
            {"with its length", root + "/long/" + std::to_string(length)},
            {"in chunks", root + "/chunked/" + std::to_string(length)},
            {"to the close, HTTP/1.0", old.Url()},
            {"to the close, Connection: close", closing.Url()},
        };
        for (const auto& [framing, url] : replies) {
            const HttpResponse response = Await(client.Get(url));
            if (length == kLongestReply) {
                EXPECT_EQ(response.error, "") << framing;
                EXPECT_EQ(response.text.size(), length) << framing;
            } else {
                // An overlong reply counts as a network error, although the server answered with
                // 200.
                EXPECT_TRUE(response.IsNetworkError()) << framing << " of " << length << " bytes";
                EXPECT_NE(response.error, "") << framing << " of " << length << " bytes";
            }
        }
    }
}

TEST_F(Http, TellsARefusalFromNoAnswer) {
    const HttpResponse missing = Await(client.Get(root + "/missing"));
    EXPECT_FALSE(missing.IsNetworkError());
    // A 404 is an answer: it carries an error text but is no network error.
    EXPECT_EQ(missing.error, "HTTP 404");

    // A timeout, a scheme other than HTTP and an empty address all count as getting no answer.
    for (const std::string& url : {root + "/slow", std::string("file:///etc/hostname"), std::string()}) {
        const HttpResponse response = Await(client.Get(url, 0.05f));
        EXPECT_TRUE(response.IsNetworkError()) << url;
        EXPECT_NE(response.error, "") << url;
    }
}

TEST_F(Http, AbandoningARequestDoesNotWaitForIt) {
    auto request = client.Get(root + "/slow");
    // Gives the request time to get under way, so that the reset interrupts a live transfer.
    std::this_thread::sleep_for(20ms);
    ASSERT_FALSE(request->IsDone());
    const auto start = std::chrono::steady_clock::now();
    request.reset();
    // The handler stays blocked until teardown, so a destructor that waited for the reply would
    // hang here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 800ms);
}

}  // namespace
}  // namespace gravelark
