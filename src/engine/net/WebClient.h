// net/: web GET requests with a time-out, run off the main thread by libcurl and polled from the main thread.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/net/WebHeaders.h"

namespace engine {

// What a finished request brought back. `error` is empty only when a response arrived with a status below
// 400; it names the failure otherwise (network error, time-out, cancellation, or "HTTP <status>").
struct WebResult {
    long status = 0;  // HTTP status of the final response, 0 when none arrived
    std::string body;
    WebHeaders headers;  // of the final response (after redirects)
    std::string error;
    bool timedOut = false;
    bool Ok() const { return error.empty(); }
};

namespace net_detail {
struct RequestState;
class Worker;
}  // namespace net_detail

// The caller's handle on one request. Poll `IsDone` from the main thread (a deferred task can wait on it);
// `Result` is valid once it is true. Dropping an unfinished handle cancels its request.
class WebRequest {
public:
    WebRequest() = default;
    ~WebRequest();
    WebRequest(WebRequest&& other) noexcept = default;
    WebRequest& operator=(WebRequest&& other) noexcept;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    bool Valid() const { return state_ != nullptr; }
    bool IsDone() const;
    const WebResult& Result() const;
    // Blocks until done or until `limit` passed; for tools and tests, never for the frame loop.
    bool WaitFor(std::chrono::milliseconds limit) const;
    // Ends the request early; it finishes with the error "cancelled".
    void Cancel();

private:
    friend class WebClient;
    explicit WebRequest(std::shared_ptr<net_detail::RequestState> state) : state_(std::move(state)) {}
    std::shared_ptr<net_detail::RequestState> state_;
};

// Runs every request of the game on one worker thread that drives libcurl's multi interface, so requests run
// side by side without a thread each. Destroying the client cancels what is still running.
class WebClient {
public:
    WebClient();
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // Starts a GET of an http or https address; the whole exchange (connecting included) must end within
    // `timeout`, otherwise the result reports a time-out. Redirects are followed.
    WebRequest Get(std::string url, std::chrono::milliseconds timeout);

    // The game's client, made at boot (the latest one constructed), or nullptr.
    static WebClient* Current() { return current_; }

private:
    std::shared_ptr<net_detail::Worker> worker_;
    static inline WebClient* current_ = nullptr;
};

}  // namespace engine
