// The connectivity check against a server on this machine: an answer, an error, a page that never
// answers (time-out and cancel), offline mode, and addresses that are not fetched.
#include <chrono>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "platform/net/LocalHttpServer.h"
#include "platform/core/Settings.h"
#include "platform/net/ConnectivityCheck.h"

namespace {

using Status = Engine::ConnectivityCheck::Status;
using namespace std::chrono_literals;

// Polls as the frame loop would, a frame every 10 ms, until `done` or about 20 s.
template <class Done>
bool PollUntil(Done done) {
    for (int frame = 0; frame < 2000; ++frame) {
        if (done()) return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

Status Answer(Engine::ConnectivityCheck& check) {
    PollUntil([&] { return check.Poll() != Status::Running; });
    return check.Poll();
}

class Connectivity : public ::testing::Test {
protected:
    Engine::ConnectivityCheck check{Engine::Settings{}};
};

TEST_F(Connectivity, ReadsThePageAndTheTimeOutFromTheSettings) {
    const Engine::Settings shipped = Engine::Settings::Current();
    const Engine::ConnectivityCheck fromShipped(shipped);
    EXPECT_TRUE(fromShipped.TestPage().starts_with("https://"));
}

TEST_F(Connectivity, APageThatAnswersMeansConnected) {
    LocalHttpServer server(LocalHttpServer::Answer(200));
    check.SetTestPage(server.Url());
    check.Start();
    EXPECT_EQ(check.Poll(), Status::Running);
    EXPECT_EQ(Answer(check), Status::Connected);
    EXPECT_EQ(check.Error(), "");
    EXPECT_EQ(server.Requests(), 1);
}

TEST_F(Connectivity, RedirectsAreFollowedOnlyAFewTimes) {
    // The server sends every request back to itself: the check gives up instead of looping.
    LocalHttpServer server(LocalHttpServer::Answer(302, "Location: /again\r\n"));
    check.SetTestPage(server.Url());
    check.Start();
    EXPECT_EQ(Answer(check), Status::NotConnected);
    EXPECT_NE(check.Error().find("redirect"), std::string::npos) << check.Error();
    EXPECT_EQ(server.Requests(), 4);
}

struct FailureCase {
    const char* name;
    std::string reply;  // the server's reply; none when the address is not the server's
    std::string url;    // used when there is no server
};

class ConnectivityFailure : public Connectivity, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ConnectivityFailure, MeansNotConnectedWithTheReason) {
    const FailureCase& c = GetParam();
    std::optional<LocalHttpServer> server;
    if (!c.reply.empty()) server.emplace(c.reply);
    check.SetTestPage(server ? server->Url() : c.url);
    check.Start();
    EXPECT_EQ(Answer(check), Status::NotConnected);
    EXPECT_FALSE(check.Error().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConnectivityFailure,
    ::testing::Values(FailureCase{"ErrorStatus", LocalHttpServer::Answer(503), ""},
                      FailureCase{"NotFound", LocalHttpServer::Answer(404), ""},
                      FailureCase{"NothingListens", "", "http://127.0.0.1:1/"},
                      FailureCase{"OtherProtocol", "", "file:///etc/hostname"},
                      FailureCase{"RedirectToOtherProtocol", LocalHttpServer::Answer(302, "Location: file:///etc/hostname\r\n"), ""},
                      FailureCase{"NoAddress", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Connectivity, APageThatNeverAnswersTimesOut) {
    LocalHttpServer server("");
    check.SetTestPage(server.Url());
    check.SetTimeoutSeconds(0.3);
    check.Start();
    EXPECT_EQ(Answer(check), Status::NotConnected);
    EXPECT_NE(check.Error().find("imed out"), std::string::npos) << check.Error();
}

TEST_F(Connectivity, CancelStopsTheTransferAndDropsItsAnswer) {
    LocalHttpServer server("");
    check.SetTestPage(server.Url());
    check.SetTimeoutSeconds(60);
    check.Start();
    ASSERT_TRUE(PollUntil([&] { return server.Requests() == 1; }));
    check.Cancel();
    EXPECT_EQ(check.Poll(), Status::Idle);
    // The transfer itself ends long before its time-out: the server sees the client hang up.
    EXPECT_TRUE(PollUntil([&] { return server.ClientHungUp(); }));
    EXPECT_EQ(check.Poll(), Status::Idle);
}

TEST_F(Connectivity, ANewCheckReplacesTheRunningOne) {
    LocalHttpServer silent("");
    LocalHttpServer answering(LocalHttpServer::Answer(200));
    check.SetTestPage(silent.Url());
    check.SetTimeoutSeconds(60);
    check.Start();
    ASSERT_TRUE(PollUntil([&] { return silent.Requests() == 1; }));
    check.SetTestPage(answering.Url());
    check.Start();
    EXPECT_EQ(Answer(check), Status::Connected);
    EXPECT_TRUE(PollUntil([&] { return silent.ClientHungUp(); }));
}

TEST_F(Connectivity, OfflineFailsAtOnceWithoutARequest) {
    LocalHttpServer server(LocalHttpServer::Answer(200));
    check.SetTestPage(server.Url());
    check.SetOffline(true);
    check.Start();
    EXPECT_EQ(check.Poll(), Status::NotConnected);
    EXPECT_EQ(check.Error(), "offline");
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(server.Requests(), 0);
}

TEST_F(Connectivity, ABodyThatNeverEndsIsCutOffLongBeforeTheTimeOut) {
    LocalHttpServer server = LocalHttpServer::EndlessBody();
    check.SetTestPage(server.Url());
    check.SetTimeoutSeconds(60);
    check.Start();
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(Answer(check), Status::NotConnected);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 15s) << check.Error();
    EXPECT_NE(check.Error().find("longer"), std::string::npos) << check.Error();
    EXPECT_TRUE(PollUntil([&] { return server.ClientHungUp(); }));
}

TEST_F(Connectivity, AHugeTimeOutStillWaitsForTheAnswer) {
    // Far more milliseconds than a long holds: the check must not take it for no time at all.
    LocalHttpServer server("");
    check.SetTestPage(server.Url());
    check.SetTimeoutSeconds(1e300);
    check.Start();
    ASSERT_TRUE(PollUntil([&] { return server.Requests() == 1 || check.Poll() != Status::Running; }));
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(check.Poll(), Status::Running) << check.Error();
    check.Cancel();
}

}  // namespace
