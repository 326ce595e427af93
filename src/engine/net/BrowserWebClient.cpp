// The browser backend of the web client: each request is one of the page's own fetches (emscripten's fetch
// over XMLHttpRequest), started and finished on the main thread, so nothing here needs a lock. The page
// follows redirects itself; it reads only what the server allows across origins (CORS), and a refused
// request arrives as a network error. Blocking waits are impossible on the page's main thread: `WaitFor`
// only reports whether the request has finished.
#include <emscripten/fetch.h>

#include <cstring>
#include <utility>

#include "engine/log/Log.h"
#include "engine/net/WebClient.h"

// The page's side (web/library.js): aborts the request behind a fetch.
extern "C" void pelora_fetch_abort(unsigned int fetchId);

namespace engine {
namespace net_detail {

struct RequestState {
    std::string url;
    std::chrono::milliseconds timeout{0};
    std::chrono::steady_clock::time_point started;
    emscripten_fetch_t* fetch = nullptr;  // while running
    bool done = false;
    WebResult result;
};

class Worker {
public:
    static void Start(const std::shared_ptr<RequestState>& state) {
        const std::string_view url = state->url;
        if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
            Finish(*state, "cannot start a request for " + state->url);
            return;
        }
        emscripten_fetch_attr_t attr;
        emscripten_fetch_attr_init(&attr);
        std::strcpy(attr.requestMethod, "GET");
        // Straight to the network: without REPLACE the fetch first looks for a copy in its IndexedDB cache
        // (which nothing here fills) and starts the request only when that answers, too late for a cancel.
        attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_REPLACE;
        attr.timeoutMSecs = static_cast<unsigned long>(state->timeout.count());
        attr.onsuccess = &Worker::OnEnd;
        attr.onerror = &Worker::OnEnd;
        // The callback owns a reference until the fetch ends, so a dropped handle cannot leave it dangling.
        attr.userData = new std::shared_ptr<RequestState>(state);
        state->started = std::chrono::steady_clock::now();
        emscripten_fetch_t* fetch = emscripten_fetch(&attr, state->url.c_str());
        // A request the page refuses at once (its send throws) has ended inside that call: the callback
        // ran and closed the fetch, so the pointer returned is no longer the request's.
        if (state->done) return;
        if (!fetch) {
            delete static_cast<std::shared_ptr<RequestState>*>(attr.userData);
            Finish(*state, "cannot start a request for " + state->url);
            return;
        }
        state->fetch = fetch;
    }

    static void Cancel(RequestState& state) {
        if (state.done || !state.fetch) return;
        emscripten_fetch_t* fetch = std::exchange(state.fetch, nullptr);
        delete static_cast<std::shared_ptr<RequestState>*>(std::exchange(fetch->userData, nullptr));
        pelora_fetch_abort(fetch->id);
        // Closing a fetch in flight calls its error callback at once, which finds no owner and leaves.
        emscripten_fetch_close(fetch);
        Finish(state, "cancelled");
    }

private:
    static void Finish(RequestState& state, std::string error) {
        state.result.error = std::move(error);
        state.done = true;
    }

    static void ReadHeaders(emscripten_fetch_t* fetch, WebHeaders& headers) {
        const size_t length = emscripten_fetch_get_response_headers_length(fetch);
        if (length == 0) return;
        std::string raw(length + 1, '\0');
        emscripten_fetch_get_response_headers(fetch, raw.data(), raw.size());
        raw.resize(length);
        size_t start = 0;
        while (start < raw.size()) {
            size_t end = raw.find('\n', start);
            if (end == std::string::npos) end = raw.size();
            headers.ParseLine(std::string_view(raw).substr(start, end + 1 - start));
            start = end + 1;
        }
    }

    static void OnEnd(emscripten_fetch_t* fetch) {
        // Without an owner the request was cancelled, or this is the error callback that closing a fetch
        // not yet marked done calls from inside the close below: either way it is finished already.
        auto* owner = static_cast<std::shared_ptr<RequestState>*>(std::exchange(fetch->userData, nullptr));
        if (!owner) return;
        std::shared_ptr<RequestState> state = std::move(*owner);
        delete owner;
        state->fetch = nullptr;
        state->result.status = fetch->status;
        state->result.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
        ReadHeaders(fetch, state->result.headers);
        std::string error;
        if (fetch->status == 0) {
            // No response: the network, a refused cross-origin read, or the time limit.
            const auto took = std::chrono::steady_clock::now() - state->started;
            state->result.timedOut = state->timeout.count() > 0 && took >= state->timeout;
            error = state->result.timedOut
                        ? "timed out after " + std::to_string(state->timeout.count()) + " ms"
                        : "network error: no response from " + state->url;
        } else if (fetch->status >= 400) {
            error = "HTTP " + std::to_string(fetch->status);
        }
        emscripten_fetch_close(fetch);
        Finish(*state, std::move(error));
    }
};

}  // namespace net_detail

WebRequest::~WebRequest() {
    Cancel();
}

WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
    if (this != &other) {
        Cancel();
        state_ = std::move(other.state_);
    }
    return *this;
}

bool WebRequest::IsDone() const {
    return !state_ || state_->done;
}

const WebResult& WebRequest::Result() const {
    static const WebResult kNoRequest{0, {}, {}, "no request", false};
    if (!state_) return kNoRequest;
    if (!IsDone()) {
        static const WebResult kPending{0, {}, {}, "still running", false};
        return kPending;
    }
    return state_->result;
}

bool WebRequest::WaitFor(std::chrono::milliseconds) const {
    return IsDone();
}

void WebRequest::Cancel() {
    if (state_) net_detail::Worker::Cancel(*state_);
}

WebClient::WebClient() {
    current_ = this;
}

WebClient::~WebClient() {
    if (current_ == this) current_ = nullptr;
}

WebRequest WebClient::Get(std::string url, std::chrono::milliseconds timeout) {
    auto state = std::make_shared<net_detail::RequestState>();
    state->url = std::move(url);
    state->timeout = timeout;
    net_detail::Worker::Start(state);
    return WebRequest(state);
}

}  // namespace engine
