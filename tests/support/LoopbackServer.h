// A tiny HTTP server on 127.0.0.1 for tests: answers each request path with a canned response, or holds the
// connection open without a word for paths it has no answer for. Nothing it does leaves the machine.
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class LoopbackServer {
public:
    explicit LoopbackServer(std::map<std::string, std::string> responses = {});
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url(const std::string& path) const;
    // Answers `path` with `reply` from the next request on (an empty reply: hold it silent).
    void SetReply(const std::string& path, std::string reply);

    std::vector<std::string> RequestLines() const;
    // Connections that the client closed while the server kept silent.
    int ClosedByClient() const { return closedByClient_; }
    // Connections held open without an answer right now.
    int HeldSilent() const { return heldSilent_; }

    // A reply with the given status line and "Date" value (none when empty).
    static std::string Reply(const std::string& status, const std::string& date);

private:
    void Serve();

    std::map<std::string, std::string> responses_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<int> closedByClient_{0};
    std::atomic<int> heldSilent_{0};
    mutable std::mutex mutex_;
    std::vector<std::string> requestLines_;
};

// A loopback port that nothing listens on: a connection there is refused at once.
int UnusedLoopbackPort();

// A proxy from the environment would take loopback requests off the machine: removes the proxy variables.
struct NoProxy {
    NoProxy();
};

}  // namespace testing_support
