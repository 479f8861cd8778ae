// GETs against a server on the loopback address that this test starts: a body arrives whole, a
// refused or silent address ends once at its time-out, a body over the cap is refused, and dropping
// a request aborts it.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/net/HttpRequest.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

using engine::HttpOptions;
using engine::HttpRequest;
using test::LoopbackHttpServer;
using Clock = std::chrono::steady_clock;

// Polls as a frame loop would, at most `limit`.
bool WaitDone(const HttpRequest& request, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    const auto until = Clock::now() + limit;
    // Both ends of the wait matter: a request that never finishes makes the test fail at its
    // ASSERT instead of hanging the run.
    while (!request.IsDone() && Clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Asks once more instead of reporting why the loop ended, so a request that finished during
    // the last sleep still counts as done.
    return request.IsDone();
}

// Limits small enough to be reached quickly: one second to connect, one second in all, and a body
// of at most 1024 bytes.
HttpOptions Short() {
    HttpOptions options;
    options.ConnectTimeoutSeconds = 1;
    options.TotalTimeoutSeconds = 1;
    options.MaxBodyBytes = 1024;
    return options;
}

TEST(HttpRequestTest, ABodyArrivesWholeWithItsStatus) {
    LoopbackHttpServer server(R"({"AppOpenAds":1,"Rate":6})");
    auto request = HttpRequest::Get(server.Url(), Short());
    ASSERT_TRUE(WaitDone(*request));
    EXPECT_EQ(request->result(), HttpRequest::Result::Success);
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_EQ(request->Text(), R"({"AppOpenAds":1,"Rate":6})");
}

TEST(HttpRequestTest, AnErrorStatusKeepsItsBodyButIsNoSuccess) {
    LoopbackHttpServer server("missing", 404);
    auto request = HttpRequest::Get(server.Url(), Short());
    ASSERT_TRUE(WaitDone(*request));
    // The exchange itself was completed, so the status and the body stay readable although the
    // result is not Success.
    EXPECT_EQ(request->result(), HttpRequest::Result::HttpError);
    EXPECT_EQ(request->ResponseCode(), 404);
    EXPECT_EQ(request->Text(), "missing");
}

TEST(HttpRequestTest, ARefusedConnectionEndsAsAConnectionError) {
    const int port = LoopbackHttpServer::ClosedPort();
    auto request = HttpRequest::Get("http://127.0.0.1:" + std::to_string(port) + "/", Short());
    ASSERT_TRUE(WaitDone(*request));
    EXPECT_EQ(request->result(), HttpRequest::Result::ConnectionError);
    EXPECT_TRUE(request->Text().empty());
    EXPECT_FALSE(request->Error().empty());
}

TEST(HttpRequestTest, ASilentServerEndsAtTheTotalTimeOut) {
    LoopbackHttpServer server("", 200, LoopbackHttpServer::Mode::Silent);
    // Taken before the request exists, so the measured time cannot come out shorter than the
    // request's own wait.
    const auto start = Clock::now();
    auto request = HttpRequest::Get(server.Url(), Short());
    // Ten seconds is far beyond the one-second total limit, so running out here means the time-out
    // did not work.
    ASSERT_TRUE(WaitDone(*request, std::chrono::seconds(10)));
    const auto took = Clock::now() - start;
    EXPECT_EQ(request->result(), HttpRequest::Result::ConnectionError);
    // The lower bound shows that the request really waited and did not fail at once. It leaves 100
    // ms of slack under the one-second limit.
    EXPECT_GE(took, std::chrono::milliseconds(900));
}

TEST(HttpRequestTest, ABodyOverTheCapIsRefusedAndNothingOfItKept) {
    // 10 MiB against a cap of 1024 bytes, so the body is over the limit by a wide margin.
    LoopbackHttpServer server(std::string(10 * 1024 * 1024, 'x'));
    auto request = HttpRequest::Get(server.Url(), Short());
    ASSERT_TRUE(WaitDone(*request));
    EXPECT_EQ(request->result(), HttpRequest::Result::TooLarge);
    EXPECT_TRUE(request->Text().empty());
}

TEST(HttpRequestTest, OnlyHttpAndHttpsAreFetched) {
    auto request = HttpRequest::Get("file:///etc/hostname", Short());
    ASSERT_TRUE(WaitDone(*request));
    EXPECT_EQ(request->result(), HttpRequest::Result::ConnectionError);
    EXPECT_TRUE(request->Text().empty());
}

TEST(HttpRequestTest, AbortingEndsAWaitingRequestAtOnce) {
    LoopbackHttpServer server("", 200, LoopbackHttpServer::Mode::Silent);
    HttpOptions patient = Short();
    // With 60 seconds allowed, an end within the two-second wait below can only come from the
    // abort, not from the total time-out.
    patient.TotalTimeoutSeconds = 60;
    auto request = HttpRequest::Get(server.Url(), patient);
    // Gives the request a moment to get under way, so that the abort meets one that is waiting for
    // its answer.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    request->Abort();
    ASSERT_TRUE(WaitDone(*request, std::chrono::seconds(2)));
    EXPECT_EQ(request->result(), HttpRequest::Result::Aborted);
}

}  // namespace
