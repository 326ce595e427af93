// A platform for tests: records every service call in order and answers queries as the test tells it.
// Screen, kind and folder reads are plain accessors and are not recorded.
#pragma once

#include <map>
#include <vector>

#include "engine/platform/Platform.h"

namespace engine {

struct PlatformCall {
    std::string name;  // "OpenLink", "RequestQuit", "StoragePermissionGranted", "RequestStoragePermission",
                       // "ScanMediaFile", "Vibrate", "ShowToast", "CallActivityFun"
    std::string argument;  // the link, path, toast text or activity name; empty when there is none
    bool operator==(const PlatformCall&) const = default;
};

class RecordingPlatform : public Platform {
public:
    explicit RecordingPlatform(PlatformFolders folders = {}, PlatformKind kind = PlatformKind::Desktop);

    // Answers.
    void SetKind(PlatformKind kind) { kind_ = kind; }
    void SetScreen(int width, int height, float dpi);
    void SetFolders(PlatformFolders folders) { folders_ = std::move(folders); }
    void SetStoragePermission(bool granted) { granted_ = granted; }
    // What the player answers to the next permission requests; a grant also grants the permission.
    void SetPermissionAnswer(bool granted) { answer_ = granted; }
    // Hold permission answers until `AnswerPermissionRequests` (to test what happens in between).
    void SetHoldPermissionAnswers(bool hold) { hold_ = hold; }
    // Runs every held answer once with `granted`; returns how many ran.
    size_t AnswerPermissionRequests(bool granted);
    void SetActivityAnswer(const std::string& name, bool answer) { activityAnswers_[name] = answer; }
    void SetOpenLinkError(std::string error) { openLinkError_ = std::move(error); }

    // What happened.
    const std::vector<PlatformCall>& Calls() const { return calls_; }
    size_t Count(std::string_view name) const;
    std::vector<std::string> Arguments(std::string_view name) const;
    void ClearCalls() { calls_.clear(); }

    PlatformKind Kind() const override { return kind_; }
    int ScreenWidth() const override { return width_; }
    int ScreenHeight() const override { return height_; }
    float ScreenDpi() const override { return dpi_; }
    const PlatformFolders& Folders() const override { return folders_; }

    PlatformStatus OpenLink(std::string_view url) override;
    void RequestQuit() override;
    bool QuitRequested() const override { return quit_; }
    bool StoragePermissionGranted() override;
    void RequestStoragePermission(PermissionAnswer answer) override;
    void ScanMediaFile(const std::filesystem::path& file) override;
    void Vibrate() override;
    void ShowToast(std::string text) override;
    bool CallActivityFun(std::string_view name) override;

private:
    void Record(std::string name, std::string argument = {}) {
        calls_.push_back({std::move(name), std::move(argument)});
    }
    void Answer(PermissionAnswer answer, bool granted);

    PlatformKind kind_;
    PlatformFolders folders_;
    int width_ = 720;
    int height_ = 1280;
    float dpi_ = 96.0f;
    bool quit_ = false;
    bool granted_ = true;
    bool answer_ = true;
    bool hold_ = false;
    std::vector<PermissionAnswer> held_;
    std::map<std::string, bool, std::less<>> activityAnswers_;
    std::string openLinkError_;
    std::vector<PlatformCall> calls_;
};

}  // namespace engine
