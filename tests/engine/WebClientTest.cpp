/*
 * Runs a real web client against a loopback server and checks replies, redirects, failures,
 * time-outs and cancellation. The server maps paths to raw HTTP replies; /silent has no entry and
 * serves as the request that gets no answer. Get returns a handle at once, and a test waits on it
 * before reading the result. Most waits are longer than the request's own time-out, so a stuck
 * request fails the test instead of hanging it.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/net/WebClient.h"
#include "support/LoopbackServer.h"

using engine::WebClient;
using engine::WebRequest;
using namespace std::chrono_literals;

namespace {

using testing_support::LoopbackServer;
using testing_support::NoProxy;
using testing_support::UnusedLoopbackPort;

// Content-Length must match the body, here 5 for hello; change them together. The repeated header
// lets a test check that a lookup returns the first value.
const std::string kTimeReply =
    "HTTP/1.1 200 OK\r\nDate: Tue, 11 Jun 2024 08:30:00 GMT\r\nContent-Type: text/plain\r\n"
    "X-Twice: first\r\nX-Twice: second\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello";
const std::string kMissingReply =
    "HTTP/1.1 404 Not Found\r\nDate: Tue, 11 Jun 2024 08:31:00 GMT\r\nContent-Length: 4\r\n"
    "Connection: close\r\n\r\ngone";

class WebClientTest : public ::testing::Test {
protected:
    NoProxy noProxy_;
    LoopbackServer server_{{
        {"/time", kTimeReply},
        {"/missing", kMissingReply},
        {"/moved",
         "HTTP/1.1 302 Found\r\nLocation: /time\r\nX-Hop: 1\r\nContent-Length: 0\r\n"
         "Connection: close\r\n\r\n"},
    }};
    // Declared last, so it is built after the server and destroyed before it.
    WebClient client_;
};

TEST_F(WebClientTest, ReturnsStatusBodyAndHeadersByAnyCase) {
    WebRequest request = client_.Get(server_.Url("/time"), 5s);
    ASSERT_TRUE(request.WaitFor(10s));
    const engine::WebResult& result = request.Result();
    EXPECT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(result.status, 200);
    EXPECT_EQ(result.body, "hello");
    for (const char* name : {"Date", "date", "DATE"}) {
        EXPECT_EQ(result.headers.Get(name), "Tue, 11 Jun 2024 08:30:00 GMT") << name;
    }
    EXPECT_EQ(result.headers.Get("x-twice"), "first");
    // A prefix of a real header name must not match.
    EXPECT_FALSE(result.headers.Has("Dat"));
    ASSERT_EQ(server_.RequestLines().size(), 1u);
    EXPECT_EQ(server_.RequestLines()[0], "GET /time HTTP/1.1");
}

// A 404 fails Ok() yet keeps status, headers and body, so callers can still read what the server
// said.
TEST_F(WebClientTest, AnErrorStatusIsAFailureThatKeepsItsResponse) {
    WebRequest request = client_.Get(server_.Url("/missing"), 5s);
    ASSERT_TRUE(request.WaitFor(10s));
    const engine::WebResult& result = request.Result();
    EXPECT_FALSE(result.Ok());
    EXPECT_NE(result.error.find("404"), std::string::npos) << result.error;
    EXPECT_EQ(result.status, 404);
    EXPECT_EQ(result.body, "gone");
    EXPECT_TRUE(result.headers.Has("Date"));
    EXPECT_FALSE(result.timedOut);
}

TEST_F(WebClientTest, ARedirectIsFollowedAndOnlyTheFinalHeadersRemain) {
    WebRequest request = client_.Get(server_.Url("/moved"), 5s);
    ASSERT_TRUE(request.WaitFor(10s));
    const engine::WebResult& result = request.Result();
    EXPECT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(result.status, 200);
    EXPECT_TRUE(result.headers.Has("Date"));
    EXPECT_FALSE(result.headers.Has("X-Hop"));
    EXPECT_FALSE(result.headers.Has("Location"));
}

TEST_F(WebClientTest, ASilentServerEndsInATimeOut) {
    WebRequest request = client_.Get(server_.Url("/silent"), 300ms);
    // Checked straight after Get, which shows that the call does not block for the reply.
    EXPECT_FALSE(request.IsDone());
    ASSERT_TRUE(request.WaitFor(20s));
    const engine::WebResult& result = request.Result();
    EXPECT_TRUE(result.timedOut);
    EXPECT_FALSE(result.Ok());
    // Status 0 means that no response arrived; timedOut tells this case from a refused connection,
    // which also leaves 0.
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.headers.All().empty());
}

TEST_F(WebClientTest, ARefusedConnectionIsANetworkError) {
    WebRequest request = client_.Get("http://127.0.0.1:" + std::to_string(UnusedLoopbackPort()) + "/", 5s);
    ASSERT_TRUE(request.WaitFor(10s));
    EXPECT_FALSE(request.Result().Ok());
    EXPECT_FALSE(request.Result().timedOut);
    EXPECT_EQ(request.Result().status, 0);
}

TEST_F(WebClientTest, OnlyWebAddressesAreFetched) {
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/", "not a url"}) {
        WebRequest request = client_.Get(url, 2s);
        // A rejected address still gives a handle that finishes with an error, so callers need no
        // separate path for it.
        ASSERT_TRUE(request.WaitFor(10s)) << url;
        EXPECT_FALSE(request.Result().Ok()) << url;
        EXPECT_TRUE(request.Result().body.empty()) << url;
    }
}

TEST_F(WebClientTest, RequestsRunSideBySide) {
    WebRequest slow = client_.Get(server_.Url("/silent"), 60s);
    WebRequest fast = client_.Get(server_.Url("/time"), 5s);
    ASSERT_TRUE(fast.WaitFor(10s));
    EXPECT_TRUE(fast.Result().Ok());
    // The 60 s request is still waiting when the fast one is done, so neither holds up the other.
    EXPECT_FALSE(slow.IsDone());
}

TEST_F(WebClientTest, DroppingAHandleOrTheClientCancelsTheRequest) {
    {
        // The handle is dropped only after the server has seen the request; dropped earlier, there
        // might be no connection for the server to see closed.
        WebRequest dropped = client_.Get(server_.Url("/silent"), 60s);
        while (server_.RequestLines().empty()) std::this_thread::sleep_for(5ms);
    }
    // Closing reaches the server with a delay, so this polls for up to 1000 * 5 ms = 5 s and stops
    // at the first closed connection.
    for (int i = 0; i < 1000 && server_.ClosedByClient() == 0; ++i) std::this_thread::sleep_for(5ms);
    EXPECT_EQ(server_.ClosedByClient(), 1);

    // Declared outside the block so that the handle outlives its client.
    WebRequest pending;
    {
        WebClient shortLived;
        pending = shortLived.Get(server_.Url("/silent"), 60s);
    }
    // There is no wait here: the client's destructor must have finished the request, with an
    // error, by the time it returns.
    ASSERT_TRUE(pending.IsDone());
    EXPECT_NE(pending.Result().error.find("cancelled"), std::string::npos) << pending.Result().error;
}

}  // namespace
