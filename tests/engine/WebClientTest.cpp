#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

#include "engine/net/WebClient.h"

using engine::WebClient;
using engine::WebRequest;
using namespace std::chrono_literals;

namespace {

// A tiny HTTP server on 127.0.0.1: answers each request path with a canned response, or holds the
// connection open without a word for paths it does not know. Records the request lines it saw.
class LoopbackServer {
public:
    explicit LoopbackServer(std::map<std::string, std::string> responses) : responses_(std::move(responses)) {
        listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 16);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }

    ~LoopbackServer() {
        stop_ = true;
        thread_.join();
        close(listener_);
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    std::vector<std::string> RequestLines() const {
        std::lock_guard lock(mutex_);
        return requestLines_;
    }
    // Connections that the client closed while the server kept silent.
    int ClosedByClient() const { return closedByClient_; }

private:
    void Serve() {
        std::vector<int> silent;
        while (!stop_) {
            std::vector<pollfd> fds{{listener_, POLLIN, 0}};
            for (int fd : silent) fds.push_back({fd, POLLIN, 0});
            if (poll(fds.data(), fds.size(), 20) <= 0) continue;
            for (size_t i = 1; i < fds.size(); ++i) {
                char byte;
                if ((fds[i].revents & (POLLIN | POLLHUP)) && read(fds[i].fd, &byte, 1) <= 0) {
                    ++closedByClient_;
                    close(fds[i].fd);
                    std::erase(silent, fds[i].fd);
                }
            }
            if (!(fds[0].revents & POLLIN)) continue;
            int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            std::string request = ReadRequest(client);
            std::string line = request.substr(0, request.find("\r\n"));
            {
                std::lock_guard lock(mutex_);
                requestLines_.push_back(line);
            }
            std::string path = line.substr(4, line.rfind(' ') - 4);
            auto answer = responses_.find(path);
            if (answer == responses_.end()) {
                silent.push_back(client);
                continue;
            }
            std::string reply = answer->second;
            for (size_t sent = 0; sent < reply.size();) {
                ssize_t n = write(client, reply.data() + sent, reply.size() - sent);
                if (n <= 0) break;
                sent += static_cast<size_t>(n);
            }
            close(client);
        }
        for (int fd : silent) close(fd);
    }

    static std::string ReadRequest(int fd) {
        std::string request;
        char buffer[1024];
        while (request.find("\r\n\r\n") == std::string::npos) {
            ssize_t n = read(fd, buffer, sizeof buffer);
            if (n <= 0) break;
            request.append(buffer, static_cast<size_t>(n));
        }
        return request;
    }

    std::map<std::string, std::string> responses_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<int> closedByClient_{0};
    mutable std::mutex mutex_;
    std::vector<std::string> requestLines_;
};

const std::string kTimeReply =
    "HTTP/1.1 200 OK\r\nDate: Tue, 11 Jun 2024 08:30:00 GMT\r\nContent-Type: text/plain\r\n"
    "X-Twice: first\r\nX-Twice: second\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello";
const std::string kMissingReply =
    "HTTP/1.1 404 Not Found\r\nDate: Tue, 11 Jun 2024 08:31:00 GMT\r\nContent-Length: 4\r\n"
    "Connection: close\r\n\r\ngone";

int UnusedLoopbackPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);  // nothing listens there any more
    return ntohs(address.sin_port);
}

// A proxy from the environment would take loopback requests off the machine.
struct NoProxy {
    NoProxy() {
        for (const char* name :
             {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"})
            unsetenv(name);
    }
};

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
    EXPECT_FALSE(result.headers.Has("Dat"));
    ASSERT_EQ(server_.RequestLines().size(), 1u);
    EXPECT_EQ(server_.RequestLines()[0], "GET /time HTTP/1.1");
}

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
    EXPECT_FALSE(request.IsDone());
    ASSERT_TRUE(request.WaitFor(20s));
    const engine::WebResult& result = request.Result();
    EXPECT_TRUE(result.timedOut);
    EXPECT_FALSE(result.Ok());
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
    EXPECT_FALSE(slow.IsDone());
}

TEST_F(WebClientTest, DroppingAHandleOrTheClientCancelsTheRequest) {
    {
        WebRequest dropped = client_.Get(server_.Url("/silent"), 60s);
        while (server_.RequestLines().empty()) std::this_thread::sleep_for(5ms);
    }
    for (int i = 0; i < 1000 && server_.ClosedByClient() == 0; ++i) std::this_thread::sleep_for(5ms);
    EXPECT_EQ(server_.ClosedByClient(), 1);

    WebRequest pending;
    {
        WebClient shortLived;
        pending = shortLived.Get(server_.Url("/silent"), 60s);
    }
    ASSERT_TRUE(pending.IsDone());
    EXPECT_NE(pending.Result().error.find("cancelled"), std::string::npos) << pending.Result().error;
}

}  // namespace
