/*
 * Exercises sign-in to the game server and the identities it leaves behind, first with scripted
 * replies and at the end with real HTTP on the loopback address. Each test sets up the deployment,
 * preferences or replies before it calls Init, then moves the game on by hand, since replies and
 * time-outs are handled only as frames run. What came of it is read back from the preferences, the
 * online profile, the recorded exchanges or the callbacks of PostAPI.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <future>

#include "platform/clients/deployment.h"
#include "platform/scene/log.h"
#include "platform/storage/outside_text.h"
#include "platform/storage/preference_store.h"
#include "services/server/game_server_api.h"
#include "services/server/online_player_profile.h"
#include "support/headless_player.h"

namespace gravelark {
namespace {

using Exchange = FakeHttpClient::Exchange;

// The roots are tried in order: the first is refused, the second runs into the time-out and the
// third answers, so the sign-in goes to "answers" and "spare" is not needed.
TEST(GameServerTest, TakesTheFirstRootThatAnswersAndStaysReady) {
    HeadlessPlayer player;
    Deployment() =
        DeploymentSettings(R"({"gameServer": {"roots": ["refuses", "hangs", "answers", "spare"]}})");
    player.Http().respond = [](const Exchange& exchange) -> std::optional<HttpResponse> {
        if (exchange.url == "refuses/ping") return HttpResponse::NetworkError("refused");
        // No reply at all, so that nothing but the time-out can move the search on to the next
        // root.
        if (exchange.url == "hangs/ping") return std::nullopt;
        // Even a 404 counts as an answer from a root. The same reply serves the sign-in and the
        // later post, which is why "gone" is heard at the end.
        return HttpResponse::Answer(404, "gone");
    };
    std::string heard;
    // Returns what was heard by the time PostAPI returns, so both expected texts also require that
    // the callback runs within the call.
    const auto post = [&] {
        GameServerAPI::Instance().PostAPI(
            "x", {}, [&](const std::string& error, const std::string& text) { heard = error + "|" + text; });
        return heard;
    };

    GameServerAPI::Instance().Init();
    // The time-out lies between this and the next step: after 14.9 seconds the second root is
    // still being waited for, after 15.1 it has been given up.
    player.Seconds(14.9f);
    EXPECT_EQ(post(), "Not initialize yet|");
    player.Seconds(0.2f);
    const Exchange& signIn = *player.Http().exchanges.back();
    EXPECT_EQ(signIn.url, "answers/signinAnonymous");
    EXPECT_EQ(signIn.form, (HttpForm{{"localId", Preferences().GetString("localId")}, {"onlineId", ""}}));
    EXPECT_EQ(Preferences().GetString("localId").size(), 36u);

    // A second Init must not begin the search again. If it did, "hangs" would hold it up and the
    // post would hear the error once more.
    GameServerAPI::Instance().Init();
    EXPECT_EQ(post(), "|gone");
}

// Identities that fill most of the preference file, as no server could have given them: were they kept in
// use, no save could be written once the file has grown by a little.
TEST(GameServerTest, AnIdentityLongerThanAReplyIsKeptAsideAndAFreshOneTakesItsPlace) {
    HeadlessPlayer player;
    const std::string local(1'900'000, 'l');
    const std::string online(kLongestReply + 1, 'o');
    Preferences().SetString("localId", local);
    Preferences().SetString("onlineId", online);
    player.Relaunch();
    player.Http().respond = [](const Exchange&) { return HttpResponse::Answer(200, "{}"); };
    GameServerAPI::Instance().Init();
    player.Seconds(15.1f);

    const std::string fresh = Preferences().GetString("localId");
    EXPECT_EQ(fresh.size(), 36u);
    // The reply "{}" holds no identity, so nothing takes the place of the online one that was put
    // aside.
    EXPECT_FALSE(Preferences().HasKey("onlineId"));
    EXPECT_EQ(player.Http().exchanges.back()->form, (HttpForm{{"localId", fresh}, {"onlineId", ""}}));
    EXPECT_EQ(Preferences().GetString("localId.damaged"), local);
    EXPECT_EQ(Preferences().GetString("onlineId.damaged"), online);

    // With the 1,900,000 characters put aside above, this makes 2,200,000, and still the save has
    // to be written with the fresh identity and the new key in it.
    Preferences().SetString("grown", std::string(300'000, 'g'));
    player.Relaunch();
    EXPECT_EQ(Preferences().GetString("localId"), fresh);
    EXPECT_TRUE(Preferences().HasKey("grown"));
}

TEST(GameServerTest, AReplyReplacesOnlyTheIdentitiesThatItHoldsAndIsNotLogged) {
    // Joins all lines into one text, so that a single search covers the whole log.
    struct WholeLog : LogSink {
        std::string text;
        void Write(LogLevel, std::string_view line) override { text += line; }
    };
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // Each reply is paired with the local and online identity expected after it. The second shows
    // that a success of 2 counts as true, that an empty identity is passed over and that the
    // number 12 is kept as text. The others must leave both identities as they were.
    const std::pair<std::string, std::string> cases[]{
        {R"({"success": true, "data": {"localId": "secret-a", "onlineId": "secret-b"}})",
         "secret-a secret-b"},
        {R"({"success": 2, "data": {"localId": "", "onlineId": 12}})", "local 12"},
        {R"({"success": true, "data": {}})", "local online"},
        {R"({"success": true, "data": "localId"})", "local online"},
        {R"({"success": false, "data": {"localId": "a"}})", "local online"},
        {R"({"success": [], "data": {"localId": "a"}})", "local online"},
        {R"({"success": false, "data": )" + deep + "}", "local online"},
        {"<html>\xff", "local online"},
    };
    for (const auto& [reply, identities] : cases) {
        const auto log = std::make_shared<WholeLog>();
        HeadlessPlayer player({}, {.provide = [&](Host& host) { host.Provide<LogSink>(log); }});
        Preferences().SetString("localId", "local");
        Preferences().SetString("onlineId", "online");
        player.Http().respond = [&](const Exchange&) { return HttpResponse::Answer(200, reply); };
        GameServerAPI::Instance().Init();
        // The profile is compared after a relaunch, so an identity that was taken over but not
        // saved would fail here.
        player.Relaunch();
        const OnlinePlayerProfile::DataInfo& stored = OnlinePlayerProfile::Instance().dataInfo();
        // Names the case by the start of its reply, as the deep one would print over 200,000
        // characters.
        EXPECT_EQ(stored.m_localId + " " + stored.m_onlineId, identities) << reply.substr(0, 80);
        EXPECT_EQ(log->text.find("secret"), std::string::npos);
    }
}

TEST(GameServerTest, SignsInOverRealHttpAndOutlastsABadServer) {
    // A proxy named by the environment must not stand in for the loopback server.
    setenv("no_proxy", "127.0.0.1", 1);
    // Holds back the "/hangs" handler until the end of the test, so its requests stay open while
    // the client times out or quits.
    std::promise<void> release;
    httplib::Server server;
    server.Post("/signinAnonymous", [](const httplib::Request& request, httplib::Response& response) {
        response.body =
            R"({"success": true, "data": {"onlineId": "for-)" + request.get_param_value("localId") + "\"}}";
    });
    // Shared, because the handler must be copyable and waits on the same release for more than one
    // request.
    server.Post("/hangs", [released = release.get_future().share()](const httplib::Request&,
                                                                    httplib::Response&) { released.wait(); });
    server.Post("/closes", [](const httplib::Request&, httplib::Response& response) {
        // Announces 100 bytes and then breaks off without sending one, which the client has to
        // report as an error and not as an empty reply.
        response.set_content_provider(100, "text/plain",
                                      [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    // The thread is joined when it goes out of scope, so the test must get as far as stopping the
    // server.
    const std::jthread serving([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();

    HeadlessPlayer player(
        {}, {.provide = [](Host& host) { host.Provide<HttpClient>(std::make_shared<CurlHttpClient>()); }});
    // No game time passes meanwhile, so a slow machine cannot run into the time-out.
    const auto waitFor = [&](const std::function<bool()>& condition) {
        for (int tries = 0; tries < 10'000 && !condition(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            player.Frames(1, 0);
        }
    };
    Deployment() = DeploymentSettings(R"({"gameServer": {"roots": ["http://127.0.0.1:)" +
                                      std::to_string(port) + "\"]}}");
    // The space and the ampersand have a meaning in an encoded form. The server echoes the
    // identity, so "for-a b&c" shows that it arrived whole.
    Preferences().SetString("localId", "a b&c");
    GameServerAPI::Instance().Init();
    waitFor([] { return Preferences().HasKey("onlineId"); });
    EXPECT_EQ(Preferences().GetString("onlineId"), "for-a b&c");

    int errors = 0;
    const auto countError = [&](const std::string& error, const std::string& text) {
        errors += !error.empty() && text.empty();
    };
    GameServerAPI::Instance().PostAPI("hangs", {}, countError);
    GameServerAPI::Instance().PostAPI("closes", {}, countError);
    waitFor([&] { return errors > 0; });
    EXPECT_EQ(errors, 1);
    // Sixteen seconds of game time take the "hangs" request past its time-out, which gives the
    // second error.
    player.Frames(16, 1);
    EXPECT_EQ(errors, 2);

    // Leaves a request open across Quit. The handler is released only afterwards, and before the
    // server stops, since stopping waits for handlers that still run.
    GameServerAPI::Instance().PostAPI("hangs", {}, countError);
    player.Frames(5);
    player.Quit();
    release.set_value();
    server.stop();
}

}  // namespace
}  // namespace gravelark
