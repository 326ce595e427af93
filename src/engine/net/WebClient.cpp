// The libcurl backend of the web client: one worker thread owns a multi handle and every easy handle; the
// main thread only hands over new requests, cancellation flags and wake-ups, and reads finished results.
#include "engine/net/WebClient.h"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/log/Log.h"

namespace engine {
namespace net_detail {

// Shared by the caller's handle and the worker, and freed when the last of them lets go.
struct RequestState {
    std::string url;
    std::chrono::milliseconds timeout{0};
    // Weak, so a request still held by a caller does not keep the worker alive.
    std::weak_ptr<Worker> worker;

    // Only a wish: the caller sets it, and the worker's loop takes the transfer down.
    std::atomic<bool> cancelled{false};
    std::mutex mutex;
    std::condition_variable finished;
    std::atomic<bool> done{false};
    WebResult result;  // written by the worker only, before `done`; read by the caller only after it

    // Worker-side only.
    CURL* easy = nullptr;
    // libcurl writes here during the transfer, so the buffer has to outlive the easy handle.
    char errorText[CURL_ERROR_SIZE] = {};
};

class Worker {
public:
    Worker() {
        static std::once_flag globalInit;
        std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        multi_ = curl_multi_init();
        // Started last, because Run uses multi_ without a lock.
        thread_ = std::thread([this] { Run(); });
    }

    // The join happens without the lock, since Run takes it to see the flag and again to finish
    // what is left. The multi handle is freed after the join, when the worker no longer uses it,
    // and the null tells later Submit and Wake calls that it is gone.
    void Stop() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            if (multi_) curl_multi_wakeup(multi_);
        }
        if (thread_.joinable()) thread_.join();
        std::lock_guard lock(mutex_);
        curl_multi_cleanup(multi_);
        multi_ = nullptr;
    }

    void Submit(std::shared_ptr<RequestState> state) {
        std::lock_guard lock(mutex_);
        if (stopping_ || !multi_) {
            // Finished at once, so a caller waiting on a late request is not left hanging.
            Finish(*state, "cancelled: the web client is shutting down");
            return;
        }
        incoming_.push_back(std::move(state));
        // Queued before the wake-up, so the woken loop finds it. If the worker is not polling now,
        // libcurl makes its next poll return at once.
        curl_multi_wakeup(multi_);
    }

    void Wake() {
        std::lock_guard lock(mutex_);
        if (multi_) curl_multi_wakeup(multi_);
    }

private:
    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        static_cast<RequestState*>(user)->result.body.append(data, size * count);
        // Returning any other number would make libcurl abort the transfer.
        return size * count;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        static_cast<RequestState*>(user)->result.headers.ParseLine(std::string_view(data, size * count));
        return size * count;
    }

    static void Finish(RequestState& state, std::string error) {
        {
            // Setting `done` under the mutex keeps WaitFor from testing it, missing the
            // notification and then sleeping until its limit.
            std::lock_guard lock(state.mutex);
            state.result.error = std::move(error);
            state.done = true;
        }
        state.finished.notify_all();
    }

    // On failure an easy handle may remain in the state; Run passes it to Release.
    bool Start(RequestState& state) {
        CURL* easy = curl_easy_init();
        if (!easy) return false;
        state.easy = easy;
        const long timeoutMs = static_cast<long>(state.timeout.count());
        // The scheme limits cover both the first URL and redirects. If one of these options is
        // refused, the request is not started.
        bool ok = curl_easy_setopt(easy, CURLOPT_URL, state.url.c_str()) == CURLE_OK &&
                  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
                  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
        // libcurl reads 0 as no limit on the whole transfer, and as its default limit on
        // connecting.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);  // signals would hit the whole process
#if LIBCURL_VERSION_NUM >= 0x075700
        // A request dropped while its host name is still being looked up (the game closing, a handle let go)
        // does not wait for the look-up, which can take as long as the name servers do: the resolver thread
        // is left to end by itself.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
#endif
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "PeloraStory");
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, state.errorText);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Worker::OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &state);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Worker::OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, &state);
        // Leads from a finished easy handle back to its state in Run. The raw pointer holds
        // because Run keeps a shared reference until the transfer is released.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &state);
        return ok && curl_multi_add_handle(multi_, easy) == CURLM_OK;
    }

    void Release(RequestState& state) {
        // Makes a second call, or one after a failed curl_easy_init, do nothing.
        if (!state.easy) return;
        curl_multi_remove_handle(multi_, state.easy);
        curl_easy_cleanup(state.easy);
        state.easy = nullptr;
    }

    void Complete(RequestState& state, CURLcode code) {
        long status = 0;
        // Read before Release frees the handle; it stays 0 when no response arrived.
        curl_easy_getinfo(state.easy, CURLINFO_RESPONSE_CODE, &status);
        state.result.status = status;
        std::string error;
        if (code != CURLE_OK) {
            state.result.timedOut = code == CURLE_OPERATION_TIMEDOUT;
            // The buffer holds the more precise message; when it is empty, the general text for
            // the code is used.
            error = state.errorText[0] ? state.errorText : curl_easy_strerror(code);
        } else if (status >= 400) {
            // libcurl counts a 404 as a successful transfer, so the error is made here. The body
            // and headers received stay in the result.
            error = "HTTP " + std::to_string(status);
        }
        // Finish comes last: once `done` is set the caller may read the result, so the worker must
        // not write to it again.
        Release(state);
        Finish(state, std::move(error));
    }

    void Run() {
        // The worker's own references, which keep a state alive even if its handle is dropped
        // mid-transfer.
        std::vector<std::shared_ptr<RequestState>> active;
        for (;;) {
            std::deque<std::shared_ptr<RequestState>> arrived;
            {
                std::lock_guard lock(mutex_);
                if (stopping_) break;
                // Takes the whole queue in one step, so Submit is not blocked while transfers run.
                arrived.swap(incoming_);
            }
            for (auto& state : arrived) {
                if (!Start(*state)) {
                    Release(*state);
                    Finish(*state, "cannot start a request for " + state->url);
                    continue;
                }
                active.push_back(std::move(state));
            }
            for (auto it = active.begin(); it != active.end();) {
                if ((*it)->cancelled) {
                    Release(**it);
                    Finish(**it, "cancelled");
                    it = active.erase(it);
                } else {
                    ++it;
                }
            }
            int running = 0;
            curl_multi_perform(multi_, &running);
            int queued = 0;
            while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
                if (message->msg != CURLMSG_DONE) continue;
                RequestState* state = nullptr;
                curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &state);
                // Copied first, because the message is no longer valid once Complete removes the
                // handle.
                CURLcode code = message->data.result;
                Complete(*state, code);
                // May drop the last reference, so the state is not touched after this.
                std::erase_if(active, [state](const auto& s) { return s.get() == state; });
            }
            // Sleeps until a socket is ready, a wake-up comes or a second passes.
            curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
        }
        std::lock_guard lock(mutex_);
        for (auto& state : active) {
            Release(*state);
            Finish(*state, "cancelled: the web client is shutting down");
        }
        // These were never started, so there is no easy handle to release.
        for (auto& state : incoming_) Finish(*state, "cancelled: the web client is shutting down");
        incoming_.clear();
    }

    // Guards the queue, the stop flag and callers' use of multi_.
    std::mutex mutex_;
    CURLM* multi_ = nullptr;
    bool stopping_ = false;
    std::deque<std::shared_ptr<RequestState>> incoming_;
    std::thread thread_;
};

}  // namespace net_detail

WebRequest::~WebRequest() {
    Cancel();
}

WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
    if (this != &other) {
        // The old request is cancelled first, since this handle is about to lose its way to it.
        Cancel();
        state_ = std::move(other.state_);
    }
    return *this;
}

bool WebRequest::IsDone() const {
    // The acquire pairs with the store in Finish, so a caller who sees true also sees the complete
    // result. An empty handle counts as done.
    return !state_ || state_->done.load(std::memory_order_acquire);
}

const WebResult& WebRequest::Result() const {
    // Static, so the returned reference stays valid; the real result is not touched while the
    // worker may be writing it.
    static const WebResult kNoRequest{0, {}, {}, "no request", false};
    if (!state_) return kNoRequest;
    if (!IsDone()) {
        static const WebResult kPending{0, {}, {}, "still running", false};
        return kPending;
    }
    return state_->result;
}

bool WebRequest::WaitFor(std::chrono::milliseconds limit) const {
    if (!state_) return true;
    std::unique_lock lock(state_->mutex);
    // The test runs before the first sleep and after each wake-up, so a finished request returns
    // at once. False means the limit passed first.
    return state_->finished.wait_for(lock, limit, [this] { return state_->done.load(); });
}

// Does not wait: IsDone may stay false until the worker's next round, and a transfer that
// completes first keeps its normal result.
void WebRequest::Cancel() {
    if (!state_ || IsDone()) return;
    state_->cancelled = true;
    if (auto worker = state_->worker.lock()) worker->Wake();
}

WebClient::WebClient() : worker_(std::make_shared<net_detail::Worker>()) {
    current_ = this;
}

WebClient::~WebClient() {
    // A client constructed later may have taken the place already, and is then left there.
    if (current_ == this) current_ = nullptr;
    worker_->Stop();
}

WebRequest WebClient::Get(std::string url, std::chrono::milliseconds timeout) {
    auto state = std::make_shared<net_detail::RequestState>();
    state->url = std::move(url);
    state->timeout = timeout;
    // Set before Submit, which hands the state to the other thread.
    state->worker = worker_;
    worker_->Submit(state);
    return WebRequest(state);
}

}  // namespace engine
