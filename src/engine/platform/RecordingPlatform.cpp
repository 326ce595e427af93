/*
 * Stands in for the device by appending service calls to one list and answering from values set
 * beforehand. Count and Arguments search that list by name. Permission requests are answered at
 * once or, while holding is on, queued for AnswerPermissionRequests; both ways end in Answer,
 * which updates the permission that StoragePermissionGranted reports.
 */
#include "engine/platform/RecordingPlatform.h"

#include <algorithm>

namespace engine {

RecordingPlatform::RecordingPlatform(PlatformFolders folders, PlatformKind kind)
    : kind_(kind), folders_(std::move(folders)) {}

void RecordingPlatform::SetScreen(int width, int height, float dpi) {
    width_ = width;
    height_ = height;
    dpi_ = dpi;
}

size_t RecordingPlatform::AnswerPermissionRequests(bool granted) {
    std::vector<PermissionAnswer> held;
    // Swapped out first because an answer may itself request again: a newly held request lands in
    // the emptied held_ and waits for the next call, and the vector being looped over stays
    // untouched.
    held.swap(held_);
    for (PermissionAnswer& answer : held) Answer(std::move(answer), granted);
    // Moved-from answers still count as elements.
    return held.size();
}

size_t RecordingPlatform::Count(std::string_view name) const {
    return static_cast<size_t>(std::count_if(calls_.begin(), calls_.end(),
                                             [&](const PlatformCall& call) { return call.name == name; }));
}

std::vector<std::string> RecordingPlatform::Arguments(std::string_view name) const {
    std::vector<std::string> arguments;
    for (const PlatformCall& call : calls_) {
        if (call.name == name) arguments.push_back(call.argument);
    }
    return arguments;
}

PlatformStatus RecordingPlatform::OpenLink(std::string_view url) {
    Record("OpenLink", std::string(url));
    return {openLinkError_};
}

void RecordingPlatform::RequestQuit() {
    Record("RequestQuit");
    quit_ = true;
}

bool RecordingPlatform::StoragePermissionGranted() {
    Record("StoragePermissionGranted");
    return granted_;
}

void RecordingPlatform::RequestStoragePermission(PermissionAnswer answer) {
    Record("RequestStoragePermission");
    if (hold_) {
        held_.push_back(std::move(answer));
    } else {
        Answer(std::move(answer), answer_);
    }
}

void RecordingPlatform::Answer(PermissionAnswer answer, bool granted) {
    // Set before the callback runs, so that it already sees the permission; a refusal leaves an
    // earlier grant in place.
    if (granted) granted_ = true;
    if (answer) answer(granted);
}

void RecordingPlatform::ScanMediaFile(const std::filesystem::path& file) {
    Record("ScanMediaFile", file.string());
}

void RecordingPlatform::Vibrate() {
    Record("Vibrate");
}

void RecordingPlatform::ShowToast(std::string text) {
    Record("ShowToast", text);
    Platform::ShowToast(std::move(text));
}

bool RecordingPlatform::CallActivityFun(std::string_view name) {
    Record("CallActivityFun", std::string(name));
    auto it = activityAnswers_.find(name);
    // A name without a set answer gives false.
    return it != activityAnswers_.end() && it->second;
}

}  // namespace engine
