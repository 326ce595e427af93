/*
 * Checks a link by its characters, scheme and host, turns it into an argument vector, starts
 * programs and collects ended ones. BuildOpenLinkCommand yields a vector only for a link
 * IsOpenableLink accepts; SpawnProgram runs the vector it is given without that check. The pid it
 * returns is the caller's to pass to ReapFinished, or the ended child stays a zombie.
 */
#include "engine/platform/LinkLauncher.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

bool IsAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Unreserved, reserved and '%' of RFC 3986: everything else (spaces, quotes, backslash, control bytes, bytes
// above 127) must arrive percent-encoded.
bool IsUrlChar(char c) {
    if (IsAlpha(c) || IsDigit(c)) return true;
    // strchr also finds the terminating zero, so a zero byte has to be ruled out separately.
    return std::strchr("-._~:/?#[]@!$&'()*+,;=%", c) != nullptr && c != '\0';
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

}  // namespace

bool IsOpenableLink(std::string_view url) {
    if (url.empty() || url.size() > 8192 || !IsAlpha(url.front())) return false;
    for (char c : url) {
        if (!IsUrlChar(c)) return false;
    }
    size_t colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    std::string scheme = Lower(url.substr(0, colon));
    std::string_view rest = url.substr(colon + 1);
    if (scheme == "mailto") return !rest.empty();
    if (scheme != "http" && scheme != "https") return false;
    if (rest.rfind("//", 0) != 0) return false;
    // Without a path, query or fragment the count is huge and substr clamps it to the end. For
    // //a.b/x the find gives 5, so 3 characters, a.b, remain.
    std::string_view authority = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
    size_t at = authority.rfind('@');
    std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
    return !host.empty() && host.front() != ':';
}

std::optional<std::vector<std::string>> BuildOpenLinkCommand(std::string_view url) {
    if (!IsOpenableLink(url)) return std::nullopt;
    return std::vector<std::string>{"xdg-open", std::string(url)};
}

SpawnResult SpawnProgram(const std::vector<std::string>& argv) {
    if (argv.empty()) return {-1, "nothing to start"};
    // Everything the child needs is made before fork: after it only exec and _exit run there.
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    int failure[2];
    // A successful exec closes the child's write end, so the parent reads end of file; a failed
    // one sends its errno through.
    if (pipe2(failure, O_CLOEXEC) != 0) return {-1, std::string("pipe: ") + std::strerror(errno)};

    pid_t pid = fork();
    if (pid < 0) {
        int error = errno;
        close(failure[0]);
        close(failure[1]);
        return {-1, std::string("fork: ") + std::strerror(error)};
    }
    if (pid == 0) {
        close(failure[0]);
        sigset_t none;
        sigemptyset(&none);
        // The signal mask survives exec, so a signal blocked here would start out blocked in the
        // program.
        sigprocmask(SIG_SETMASK, &none, nullptr);
        execvp(args[0], args.data());
        int error = errno;
        ssize_t ignored = write(failure[1], &error, sizeof error);
        (void)ignored;
        _exit(127);
    }
    // While this copy stays open, the read below could never see end of file.
    close(failure[1]);
    int execError = 0;
    ssize_t got;
    do {
        got = read(failure[0], &execError, sizeof execError);
    } while (got < 0 && errno == EINTR);
    close(failure[0]);
    if (got == static_cast<ssize_t>(sizeof execError)) {
        waitpid(pid, nullptr, 0);
        return {-1, "cannot start " + argv[0] + ": " + std::strerror(execError)};
    }
    return {pid, {}};
}

std::vector<pid_t> ReapFinished(std::vector<pid_t> children) {
    std::vector<pid_t> running;
    for (pid_t pid : children) {
        // Zero means still running; an ended child is collected by this very call, and an error
        // drops the pid too.
        if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0) running.push_back(pid);
    }
    return running;
}

}  // namespace engine
