// A request whose host name is still being looked up does not keep the client (and so the game's exit)
// waiting: the look-up here blocks until the test releases it, and the client is destroyed meanwhile.
#include <gtest/gtest.h>
#include <netdb.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>

#include "engine/net/WebClient.h"

using namespace std::chrono_literals;

namespace {

std::mutex gMutex;
std::condition_variable gChanged;
bool gLookingUp = false;
bool gReleased = false;

}  // namespace

// This program's name look-up, which libcurl's resolver thread calls instead of the system's: it answers
// "no such host" only once the test releases it.
extern "C" int getaddrinfo(const char*, const char*, const addrinfo*, addrinfo** result) {
    std::unique_lock lock(gMutex);
    gLookingUp = true;
    gChanged.notify_all();
    gChanged.wait(lock, [] { return gReleased; });
    *result = nullptr;
    return EAI_NONAME;
}

namespace {

TEST(SlowLookup, DestroyingTheClientDoesNotWaitForALookUp) {
    auto client = std::make_unique<engine::WebClient>();
    engine::WebRequest request = client->Get("http://time.example.invalid/", 60s);
    {
        std::unique_lock lock(gMutex);
        ASSERT_TRUE(gChanged.wait_for(lock, 10s, [] { return gLookingUp; })) << "no look-up started";
    }
    // Destroyed on another thread, so that a client which waited for the look-up fails the test instead of
    // hanging it.
    auto destroyed = std::async(std::launch::async, [&] { client.reset(); });
    const bool done = destroyed.wait_for(10s) == std::future_status::ready;
    {
        std::lock_guard lock(gMutex);
        gReleased = true;
    }
    gChanged.notify_all();
    destroyed.wait();
    EXPECT_TRUE(done) << "the client waited for the look-up to end";
    ASSERT_TRUE(request.IsDone());
    EXPECT_NE(request.Result().error.find("cancelled"), std::string::npos) << request.Result().error;
    // Let the left resolver thread end before the program does.
    std::this_thread::sleep_for(100ms);
}

}  // namespace
