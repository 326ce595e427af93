/*
 * Serves canned replies over real sockets from one background thread. Serve polls the listener
 * together with the connections being held silent, and handles at most one new request per round.
 * The test's thread changes replies and reads request lines under the mutex, while the counters
 * and the stop flag are atomic. The destructor joins the thread before closing the listener,
 * because the loop uses that descriptor until it ends.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

namespace testing_support {
namespace {

std::string ReadRequest(int fd) {
    std::string request;
    char buffer[1024];
    // The blank line ends the request headers. A body is not waited for, and if the client closes
    // or the read fails, whatever has arrived is returned.
    while (request.find("\r\n\r\n") == std::string::npos) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        request.append(buffer, static_cast<size_t>(n));
    }
    return request;
}

void WriteAll(int fd, const std::string& reply) {
    for (size_t sent = 0; sent < reply.size();) {
        // A write may take only part of the data, so the next one starts after the bytes already
        // sent.
        ssize_t n = write(fd, reply.data() + sent, reply.size() - sent);
        if (n <= 0) break;
        sent += static_cast<size_t>(n);
    }
}

}  // namespace

LoopbackServer::LoopbackServer(std::map<std::string, std::string> responses)
    : responses_(std::move(responses)) {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname below reads back which one it was.
    address.sin_port = 0;
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 16);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Started last, once the listener and port are set. The mutex and request list are declared
    // after thread_, so starting the thread in the initialiser list would let it use them before
    // they exist.
    thread_ = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer() {
    stop_ = true;
    thread_.join();
    close(listener_);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackServer::SetReply(const std::string& path, std::string reply) {
    std::lock_guard lock(mutex_);
    if (reply.empty())
        responses_.erase(path);
    else
        responses_[path] = std::move(reply);
}

std::vector<std::string> LoopbackServer::RequestLines() const {
    std::lock_guard lock(mutex_);
    return requestLines_;
}

std::string LoopbackServer::Reply(const std::string& status, const std::string& date) {
    // The length of 2 belongs to the body "ok"; change both together.
    std::string reply = "HTTP/1.1 " + status + "\r\n";
    if (!date.empty()) reply += "Date: " + date + "\r\n";
    return reply + "Content-Length: 2\r\nConnection: close\r\n\r\nok";
}

void LoopbackServer::Serve() {
    std::vector<int> silent;
    while (!stop_) {
        // Rebuilt each round with the listener at index 0 and the silent connections after it.
        // Being a separate copy, it can be walked while entries are erased from the silent list.
        std::vector<pollfd> fds{{listener_, POLLIN, 0}};
        for (int fd : silent) fds.push_back({fd, POLLIN, 0});
        // The 20 ms timeout bounds how long an idle loop takes to notice the stop flag.
        if (poll(fds.data(), fds.size(), 20) <= 0) continue;
        for (size_t i = 1; i < fds.size(); ++i) {
            char byte;
            // A read of zero or less means the client has gone. A byte that does arrive is dropped
            // and the connection stays held.
            if ((fds[i].revents & (POLLIN | POLLHUP)) && read(fds[i].fd, &byte, 1) <= 0) {
                ++closedByClient_;
                close(fds[i].fd);
                std::erase(silent, fds[i].fd);
            }
        }
        heldSilent_ = static_cast<int>(silent.size());
        if (!(fds[0].revents & POLLIN)) continue;
        int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        std::string request = ReadRequest(client);
        std::string line = request.substr(0, request.find("\r\n"));
        std::string reply;
        {
            std::lock_guard lock(mutex_);
            requestLines_.push_back(line);
            const size_t end = line.rfind(' ');
            // For "GET /time HTTP/1.1" the last space is at index 9, so substr(4, 5) gives
            // "/time". The offset of 4 counts on a three-letter method and its space.
            const std::string path = line.size() > 4 && end > 4 ? line.substr(4, end - 4) : "";
            if (auto answer = responses_.find(path); answer != responses_.end()) reply = answer->second;
        }
        // An unknown path also ends up here, since its reply was never filled in.
        if (reply.empty()) {
            silent.push_back(client);
            heldSilent_ = static_cast<int>(silent.size());
            continue;
        }
        WriteAll(client, reply);
        close(client);
    }
    // Connections closed here at shutdown are not counted as closed by the client.
    for (int fd : silent) close(fd);
}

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

NoProxy::NoProxy() {
    // The variables stay removed for the rest of the process, not only while this object lives.
    for (const char* name :
         {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"})
        unsetenv(name);
}

}  // namespace testing_support
