/*
 * Checks the desktop platform, the Android folder rule and the recording platform that stands in
 * for a real one. The desktop platform gets its environment and its program starter from outside,
 * so folder and link tests depend on neither the user's home nor an installed browser; the spawn
 * test alone starts a real process. Calls that have no desktop counterpart are checked through
 * their log lines, and toasts by passing time to the platform by hand.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <map>

#include "engine/log/Log.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/platform/RecordingPlatform.h"
#include "support/TempDir.h"

using engine::DesktopPlatform;
using engine::DesktopPlatformOptions;
using engine::LogCapture;
using engine::PlatformKind;
namespace fs = std::filesystem;

namespace {

// Stands in for the process environment: an unset name gives null, as getenv does. The lambda owns
// the map, and the pointers it returns point into that map, so they last no longer than the lambda
// holding it.
engine::EnvironmentLookup Environment(std::map<std::string, std::string> values) {
    return [values = std::move(values)](const char* name) -> const char* {
        auto it = values.find(name);
        return it == values.end() ? nullptr : it->second.c_str();
    };
}

// One row of the folder table: the kind, data dir and environment go in, and the last four paths
// are what must come out.
struct FolderCase {
    const char* name;
    PlatformKind kind;
    std::optional<fs::path> dataDir;
    std::map<std::string, std::string> environment;
    fs::path persistent, root, pictures, movies;
};

// On the desktop, pictures and movies go under PeloraStory in the shared root; in the editor both
// are the persistent folder itself. A data dir replaces the persistent folder and the root
// together and wins over XDG_DATA_HOME. Paths compare by their parts, so the trailing slash of
// "/srv/dev/" has to survive in the results.
TEST(DesktopFolders, FollowTheKindTheEnvironmentAndTheDataDir) {
    const FolderCase cases[] = {
        {"desktop default",
         PlatformKind::Desktop,
         std::nullopt,
         {{"HOME", "/home/ana"}},
         "/home/ana/.local/share/PeloraStory",
         "/home/ana",
         "/home/ana/PeloraStory/Pictures",
         "/home/ana/PeloraStory/Movies"},
        {"desktop XDG_DATA_HOME",
         PlatformKind::Desktop,
         std::nullopt,
         {{"HOME", "/home/ana"}, {"XDG_DATA_HOME", "/data/xdg"}},
         "/data/xdg/PeloraStory",
         "/home/ana",
         "/home/ana/PeloraStory/Pictures",
         "/home/ana/PeloraStory/Movies"},
        {"relative XDG_DATA_HOME is ignored",
         PlatformKind::Desktop,
         std::nullopt,
         {{"HOME", "/home/ana"}, {"XDG_DATA_HOME", "rel/data"}},
         "/home/ana/.local/share/PeloraStory",
         "/home/ana",
         "/home/ana/PeloraStory/Pictures",
         "/home/ana/PeloraStory/Movies"},
        {"desktop --data-dir",
         PlatformKind::Desktop,
         fs::path("/srv/game"),
         {{"HOME", "/home/ana"}, {"XDG_DATA_HOME", "/data/xdg"}},
         "/srv/game",
         "/srv/game",
         "/srv/game/PeloraStory/Pictures",
         "/srv/game/PeloraStory/Movies"},
        {"editor default",
         PlatformKind::Editor,
         std::nullopt,
         {{"HOME", "/home/ana"}},
         "/home/ana/.local/share/PeloraStory",
         "/home/ana",
         "/home/ana/.local/share/PeloraStory",
         "/home/ana/.local/share/PeloraStory"},
        {"editor --data-dir",
         PlatformKind::Editor,
         fs::path("/srv/dev/"),
         {{"HOME", "/home/ana"}},
         "/srv/dev/",
         "/srv/dev/",
         "/srv/dev/",
         "/srv/dev/"},
    };
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The last member is the program starter, left empty because no row opens a link.
        DesktopPlatform platform({c.kind, c.dataDir, Environment(c.environment), {}});
        EXPECT_EQ(platform.Kind(), c.kind);
        EXPECT_EQ(platform.Folders().persistentDataPath, c.persistent);
        EXPECT_EQ(platform.Folders().sharedStorageRoot, c.root);
        EXPECT_EQ(platform.Folders().picturesFolder, c.pictures);
        EXPECT_EQ(platform.Folders().moviesFolder, c.movies);
    }
}

TEST(DesktopFolders, ARelativeDataDirBecomesAbsolute) {
    DesktopPlatform platform(
        {PlatformKind::Desktop, fs::path("saves"), Environment({{"HOME", "/home/ana"}}), {}});
    // The working directory is put in front, so the folders stay the same if the process changes
    // directory later.
    EXPECT_EQ(platform.Folders().persistentDataPath, fs::current_path() / "saves");
    EXPECT_EQ(platform.Folders().moviesFolder, fs::current_path() / "saves/PeloraStory/Movies");
}

TEST(AndroidFolders, TheSharedRootIsTheDataPathCutBeforeAndroid) {
    engine::PlatformFolders folders =
        engine::ResolveAndroidFolders("/storage/emulated/0/Android/data/com.pelora.story/files");
    EXPECT_EQ(folders.sharedStorageRoot, "/storage/emulated/0");
    EXPECT_EQ(folders.picturesFolder, "/storage/emulated/0/PeloraStory/Pictures");
    EXPECT_EQ(folders.moviesFolder, "/storage/emulated/0/PeloraStory/Movies");
}

// The link is handed to another program, so it must not be readable as an option or carry
// characters outside a plain link. Every row checks both the status and what the starter received.
TEST(OpenLink, OnlyWebAndMailLinksBecomeOneArgumentOfXdgOpen) {
    struct Case {
        std::string url;
        bool opens;
    };
    // The scheme is matched without regard to case, and user names, ports and percent escapes are
    // allowed. Refused are a leading dash, other schemes, a missing host or scheme, and spaces,
    // line breaks, quotes and backticks.
    const Case cases[] = {
        {"https://pelorastory.example.com/privacy.html", true},
        {"http://example.com/a?b=1&c=2#top", true},
        {"HTTPS://EXAMPLE.COM/", true},
        {"mailto:support@example.com", true},
        {"https://user@example.com:8443/p%20q", true},
        {"--help", false},
        {"-https://example.com", false},
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=com.pelora", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--manual", false},
        {"https://example.com/`reboot`", false},
        {"https://example.com/\"x", false},
        {"https:///nohost", false},
        {"https:example.com", false},
        {"example.com", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        std::vector<std::vector<std::string>> started;
        DesktopPlatform platform({PlatformKind::Desktop, fs::path("/tmp/x"), Environment({}),
                                  [&](const std::vector<std::string>& argv) {
                                      // Records the arguments instead of starting anything. The
                                      // pid is -1 even for links that open, so success follows
                                      // from the empty error and not from the pid.
                                      started.push_back(argv);
                                      return engine::SpawnResult{-1, {}};
                                  }});
        LogCapture log;
        engine::PlatformStatus status = platform.OpenLink(c.url);
        EXPECT_EQ(status.Ok(), c.opens) << status.error;
        if (c.opens) {
            ASSERT_EQ(started.size(), 1u);
            EXPECT_EQ(started[0], (std::vector<std::string>{"xdg-open", c.url}));
        } else {
            // A refusal has to come before the starter is called, and it leaves an error in the
            // log.
            EXPECT_TRUE(started.empty());
            EXPECT_TRUE(log.Contains("refusing", engine::LogLevel::Error));
        }
    }
}

TEST(OpenLink, AFailedStartIsReportedAndLogged) {
    DesktopPlatform platform(
        {PlatformKind::Desktop, fs::path("/tmp/x"), Environment({}), [](const std::vector<std::string>&) {
             // The starter's error text must reach the log, and the status must not be Ok although
             // the link itself is acceptable.
             return engine::SpawnResult{-1, "cannot start xdg-open: No such file"};
         }});
    LogCapture log;
    engine::PlatformStatus status = platform.OpenLink("https://example.com/");
    EXPECT_FALSE(status.Ok());
    EXPECT_TRUE(log.Contains("No such file", engine::LogLevel::Error));
}

TEST(SpawnProgram, PassesEachArgumentAsItIsWithoutAShell) {
    testing_support::TempDir dir("pelora-spawn");
    // A shell would split this at the space and the semicolon and run "touch c" as a second
    // command. Passed as one argument, it names a single file.
    const std::string tricky = (dir / "a b;touch c").string();
    engine::SpawnResult started = engine::SpawnProgram({"touch", tricky});
    ASSERT_TRUE(started.error.empty()) << started.error;
    ASSERT_GT(started.pid, 0);
    int status = 0;
    // The child runs on its own, so the file is sure to be there only once it has ended; waiting
    // also collects its exit status.
    ASSERT_EQ(waitpid(started.pid, &status, 0), started.pid);
    EXPECT_TRUE(fs::exists(tricky));
    EXPECT_FALSE(fs::exists(dir / "c"));
    // A second command would have made its file in the working directory, so that is checked as
    // well as the temporary one.
    EXPECT_FALSE(fs::exists("c"));

    // A program that cannot be started is reported to the caller at once, with pid -1 and its name
    // in the message, not as a child that ends with a failure.
    engine::SpawnResult missing =
        engine::SpawnProgram({"/nonexistent/pelora-opener", "https://example.com/"});
    EXPECT_EQ(missing.pid, -1);
    EXPECT_NE(missing.error.find("cannot start /nonexistent/pelora-opener"), std::string::npos)
        << missing.error;
}

TEST(DesktopPlatform, ServicesWithoutADesktopCounterpartAreLoggedNoOps) {
    DesktopPlatform platform({PlatformKind::Desktop, fs::path("/tmp/x"), Environment({}), {}});
    LogCapture log;
    EXPECT_FALSE(platform.QuitRequested());
    // Asking to quit only sets a flag for the caller to read; the process goes on running.
    platform.RequestQuit();
    EXPECT_TRUE(platform.QuitRequested());

    EXPECT_TRUE(platform.StoragePermissionGranted());
    int answers = 0;
    // The desktop answers before the call returns: the counter is captured by reference and read
    // right below.
    platform.RequestStoragePermission([&](bool granted) {
        EXPECT_TRUE(granted);
        ++answers;
    });
    EXPECT_EQ(answers, 1);

    platform.ScanMediaFile("/home/ana/PeloraStory/Movies/20240611083000.gif");
    EXPECT_TRUE(log.Contains("20240611083000.gif"));
    platform.Vibrate();
    EXPECT_TRUE(log.Contains("vibrate"));
    // An activity call answers false here, but its name is still logged.
    EXPECT_FALSE(platform.CallActivityFun("IsPingCe"));
    EXPECT_TRUE(log.Contains("IsPingCe"));
    // These calls are normal on a desktop, so none may log an error.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);

    EXPECT_EQ(platform.ScreenWidth(), DesktopPlatform::kDefaultWidth);
    // The size and density set here replace the defaults the platform starts with.
    platform.SetScreen(1080, 1920, 160.0f);
    EXPECT_EQ(platform.ScreenHeight(), 1920);
    EXPECT_EQ(platform.ScreenDpi(), 160.0f);
}

// The second toast waits until the first has run out, and its own time does not start before that.
TEST(Toasts, OneIsVisibleAtATimeAndRealTimeCarriesOver) {
    DesktopPlatform platform({PlatformKind::Desktop, fs::path("/tmp/x"), Environment({}), {}});
    platform.ShowToast("权限申请成功");
    platform.ShowToast("second");
    ASSERT_NE(platform.Toasts().Visible(), nullptr);
    EXPECT_EQ(platform.Toasts().Visible()->text, "权限申请成功");
    EXPECT_DOUBLE_EQ(platform.Toasts().Visible()->remainingSeconds, engine::ToastQueue::kShortSeconds);

    struct Step {
        double dt;
        const char* visible;  // null: nothing on screen
        double remaining;
    };
    // Each toast lasts 2 seconds. After 1.5 the first has 0.5 left; the next 1.0 uses that up and
    // takes the other 0.5 from the second, leaving 1.5. A step of 0 changes nothing, and the last
    // 1.5 empties the queue.
    const Step steps[] = {
        {1.5, "权限申请成功", 0.5}, {1.0, "second", 1.5}, {0.0, "second", 1.5}, {1.5, nullptr, 0}};
    for (const Step& step : steps) {
        platform.Update(step.dt);
        const engine::Toast* visible = platform.Toasts().Visible();
        if (!step.visible) {
            EXPECT_EQ(visible, nullptr);
            continue;
        }
        ASSERT_NE(visible, nullptr);
        EXPECT_EQ(visible->text, step.visible);
        EXPECT_NEAR(visible->remainingSeconds, step.remaining, 1e-9);
    }
}

// Answers are set up first, then the calls are made and compared as one list. The setters leave no
// entry in it, while questions such as StoragePermissionGranted do.
TEST(RecordingPlatform, RecordsCallsInOrderAndAnswersAsTold) {
    engine::RecordingPlatform platform;
    platform.SetStoragePermission(false);
    platform.SetPermissionAnswer(false);
    platform.SetActivityAnswer("ISDEBGMENU", true);

    EXPECT_FALSE(platform.StoragePermissionGranted());
    std::vector<bool> answers;
    platform.RequestStoragePermission([&](bool granted) { answers.push_back(granted); });
    EXPECT_EQ(answers, std::vector<bool>{false});
    // A refused request leaves the permission off.
    EXPECT_FALSE(platform.StoragePermissionGranted());
    EXPECT_TRUE(platform.CallActivityFun("ISDEBGMENU"));
    // A name with no answer set gives false.
    EXPECT_FALSE(platform.CallActivityFun("IsPingCe"));
    platform.ShowToast("请前往设置界面打开存储权限");
    platform.OpenLink("https://example.com/");

    const std::vector<engine::PlatformCall> expected = {
        {"StoragePermissionGranted", ""},     {"RequestStoragePermission", ""},
        {"StoragePermissionGranted", ""},     {"CallActivityFun", "ISDEBGMENU"},
        {"CallActivityFun", "IsPingCe"},      {"ShowToast", "请前往设置界面打开存储权限"},
        {"OpenLink", "https://example.com/"},
    };
    EXPECT_EQ(platform.Calls(), expected);
    // The toast is queued as well as recorded, so it can be checked either way.
    EXPECT_EQ(platform.Toasts().Entries().size(), 1u);
}

// Holding the answers imitates a system dialog that stays open: the request returns first and its
// callback runs later.
TEST(RecordingPlatform, HeldPermissionAnswersRunOnceWhenReleased) {
    engine::RecordingPlatform platform;
    platform.SetStoragePermission(false);
    platform.SetHoldPermissionAnswers(true);
    int calls = 0;
    platform.RequestStoragePermission([&](bool granted) {
        EXPECT_TRUE(granted);
        ++calls;
    });
    EXPECT_EQ(calls, 0);
    // The result is the number of requests answered. The second call finds none waiting, so the
    // callback is not run twice.
    EXPECT_EQ(platform.AnswerPermissionRequests(true), 1u);
    EXPECT_EQ(platform.AnswerPermissionRequests(true), 0u);
    EXPECT_EQ(calls, 1);
    // Granting also turns on the permission that was switched off at the start.
    EXPECT_TRUE(platform.StoragePermissionGranted());
}

}  // namespace
