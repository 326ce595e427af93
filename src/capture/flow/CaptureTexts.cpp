/*
 * Picks the recording message by language number; anything but 1 or 2 gets Chinese.
 */
#include "capture/flow/CaptureTexts.h"

namespace capture {

std::string RecordingText(int language) {
    if (language == 2) return "동영상 Gif 파일 만드는 중...\n\n1 분 정도 기다려 주세요.";
    if (language == 1) return "Gifファイル作成中...\n\n１分程お待ちください。";
    return "GIF动图录制中...\n\n稍作休息，马上就好";
}

}  // namespace capture
