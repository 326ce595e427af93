// The rolling buffer: how many captures are taken and kept, on which clock, and how many buffers exist.
#include <gtest/gtest.h>

#include <numeric>

#include "RecorderFixture.h"
#include "capture/recorder/GIFSettings.h"
#include "engine/time/Time.h"

namespace rectest {
namespace {

using capture::GIFSaveState;
using capture::Record;
using capture::RecorderState;

// At 15 captures a second, three seconds fill the 45 places, so the first 29 or 30 of the 74 or 75
// copies have been pushed out by the end. At most 46 buffers may ever be made, so the pushed-out
// captures must hand theirs on to later ones.
TEST_F(RecorderTest, FiveSecondsKeepTheLastThreeSecondsInAtMostMaxPlusOneBuffers) {
    ASSERT_EQ(element->MaxFrameCount(), 45);
    RecordFor(5.0f);
    EXPECT_EQ(element->State, RecorderState::Recording);
    EXPECT_EQ(element->BufferedCaptures(), 45u);
    EXPECT_GE(device.copies, 74);  // 15 per second for 5 s
    EXPECT_LE(device.copies, 75);
    EXPECT_LE(device.mostLiveBuffers, element->MaxFrameCount() + 1);
    EXPECT_LE(device.buffersMade, element->MaxFrameCount() + 1);

    // The buffer holds the most recent captures, oldest first: the save reads them back in that order.
    const uint32_t lastImage = device.ImagesRendered();
    // DOSave reads the first capture back at once and each later frame reads one more, so the list
    // of images is complete only when the save has ended.
    Record::DOSave();
    ASSERT_TRUE(RunUntilSaveEnds());
    ASSERT_EQ(device.readBackImages.size(), 45u);
    EXPECT_TRUE(std::is_sorted(device.readBackImages.begin(), device.readBackImages.end()));
    EXPECT_GE(device.readBackImages.back(), lastImage - 4);  // the newest capture is at most 4 images old
    // At 60 images and 15 captures a second, neighbouring captures lie 4 images apart. 45 captures
    // have 44 gaps, about 176 images from oldest to newest; the bounds of 174 and 180 leave room
    // for rounding in the float time sums.
    EXPECT_LE(device.readBackImages.back() - device.readBackImages.front(), 45u * 4);
    EXPECT_GE(device.readBackImages.back() - device.readBackImages.front(), 44u * 4 - 2);
}

// DORec toggles, so each round records for 4 s and then pauses for 0.5 s. Four rounds take about
// 240 captures with no more than 46 buffers made, and flushing must then release every one of
// them.
TEST_F(RecorderTest, BuffersAreRecycledOverALongRecordingWithPauses) {
    for (int round = 0; round < 4; ++round) {
        Record::DORec();
        Run(4.0f);
        Record::DORec();
        Run(0.5f);
    }
    EXPECT_EQ(element->BufferedCaptures(), 45u);
    EXPECT_LE(device.buffersMade, element->MaxFrameCount() + 1);
    element->FlushMemory();
    EXPECT_EQ(device.liveBuffers, 0);
}

TEST_F(RecorderTest, CapturesHaveTheSettingsSize) {
    RecordFor(0.2f);
    ASSERT_GT(element->BufferedCaptures(), 0u);
    EXPECT_EQ(element->CaptureWidth(), 256);
    EXPECT_EQ(element->CaptureHeight(), 455);
    Record::DOSave();
    ASSERT_TRUE(RunUntilSaveEnds());
    EXPECT_EQ(saveEvents.back(), GIFSaveState::Done);
}

// A 0.2 s frame is worth three captures, but one rendered image gives at most one; the surplus makes the
// next short frames capture at once.
TEST_F(RecorderTest, LongFrameAddsOneCaptureAndCarriesTheSurplusOver) {
    Record::DORec();
    engine.Frame(0.2f);
    EXPECT_EQ(element->BufferedCaptures(), 1u);
    // Captures are due every 1/15 s, about 0.067 s. The 0.2 s frame pays for one and leaves 0.133
    // s. Each short frame adds 0.017 s: 0.150 gives a second capture and leaves 0.083, 0.100 gives
    // a third and leaves 0.033, and 0.050 is too little for a fourth.
    const std::vector<size_t> expected{2, 3, 3};
    for (size_t want : expected) {
        engine.Frame(kFrame);
        EXPECT_EQ(element->BufferedCaptures(), want);
    }
}

TEST_F(RecorderTest, RecordingRunsOnRealTimeWhileTheTimeScaleIsZero) {
    // The fixture's constructor resets engine::Time, so the zero scale does not reach the next
    // test.
    engine::Time::SetTimeScale(0);
    RecordFor(1.0f);
    EXPECT_GE(element->BufferedCaptures(), 14u);
    EXPECT_LE(element->BufferedCaptures(), 15u);
}

TEST_F(RecorderTest, SecondRecPausesAndThirdResumesKeepingTheCaptures) {
    RecordFor(1.0f);
    const size_t first = element->BufferedCaptures();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(resets, 1);

    Record::DORec();
    EXPECT_EQ(element->State, RecorderState::Paused);
    EXPECT_EQ(pauses, 1);
    Run(1.0f);
    EXPECT_EQ(element->BufferedCaptures(), first);

    Record::DORec();
    EXPECT_EQ(element->State, RecorderState::Recording);
    EXPECT_EQ(starts, 2);
    Run(1.0f);
    // Two seconds give at most 30 captures, below the limit of 45, so nothing is pushed out and
    // the count can simply be compared with the first one.
    EXPECT_GE(element->BufferedCaptures(), first + 14);
    EXPECT_LE(element->BufferedCaptures(), first + 15);
}

TEST_F(RecorderTest, NoCapturesWhileTheRecorderComponentIsDisabled) {
    Record::DORec();
    // Disabling comes after DORec, so the recorder has been told to record but has no hook on the
    // device. Enabling it again is enough to go on capturing, with no second DORec.
    recorder->SetEnabled(false);
    Run(1.0f);
    EXPECT_EQ(element->BufferedCaptures(), 0u);
    EXPECT_EQ(device.HookCount(), 0u);
    recorder->SetEnabled(true);
    Run(1.0f);
    EXPECT_GE(element->BufferedCaptures(), 14u);
}

struct HeightCase {
    int32_t width;
    float aspect;
    int32_t height;
};

TEST(GIFSettingsTest, HeightIsWidthOverAspectRoundedHalfToEven) {
    // 256 / 0.5625 is 455.1 and gives 455; 320 / 0.75 is 426.7 and gives 427. The two exact halves
    // go to the even neighbour, 2.5 down to 2 and 3.5 up to 4, which rounding halves upwards would
    // get wrong for the first.
    const HeightCase cases[] = {
        {256, 720.0f / 1280.0f, 455},  // the portrait canvas
        {256, 0.5625f, 455},
        {256, 2.0f, 128},
        {5, 2.0f, 2},  // 2.5
        {7, 2.0f, 4},  // 3.5
        {320, 0.75f, 427},
    };
    for (const HeightCase& c : cases) {
        capture::GIFSettings settings;
        settings.m_width = c.width;
        EXPECT_EQ(settings.m_height(c.aspect), c.height) << c.width << " / " << c.aspect;
    }
}

// 3 s at 15 captures a second is the buffer's 45 places, and 1000 / 15 = 66.7 ms is a frame delay
// of 67 ms.
TEST(GIFSettingsTest, CountsAndDelaysRoundHalfToEven) {
    EXPECT_EQ(capture::RoundToEven(3.0f * 15), 45);
    EXPECT_EQ(capture::RoundToEven(2.5f), 2);
    EXPECT_EQ(capture::RoundToEven(3.5f), 4);
    EXPECT_EQ(capture::RoundToEven(1000.0f / 15), 67);
    EXPECT_EQ(capture::RoundToEven(-2.5f), -2);
}

}  // namespace
}  // namespace rectest
