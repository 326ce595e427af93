// Opening links on the desktop: a checked argument vector for xdg-open, started without a shell.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// True for an absolute http, https or mailto link made only of the characters a URL may hold (RFC 3986, with
// anything else percent-encoded). Such a link starts with a letter, so it can never be read as an option.
bool IsOpenableLink(std::string_view url);

// {"xdg-open", url} for an openable link, nothing otherwise.
std::optional<std::vector<std::string>> BuildOpenLinkCommand(std::string_view url);

struct SpawnResult {
    pid_t pid = -1;     // the started process, to be reaped later; -1 when none
    std::string error;  // empty when the program was started
};

// Starts a program from an argument vector; the start itself is synchronous (a failing exec is reported),
// the program then runs on by itself. Tests replace it to see the vector without starting anything.
using Spawner = std::function<SpawnResult(const std::vector<std::string>& argv)>;

// fork and execvp with `argv` as it is: no shell, no splitting, no expansion.
SpawnResult SpawnProgram(const std::vector<std::string>& argv);

// Collects children that have ended; returns the pids still running.
std::vector<pid_t> ReapFinished(std::vector<pid_t> children);

}  // namespace engine
