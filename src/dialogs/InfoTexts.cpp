/*
 * Holds the message window's wordings as constants, Korean first, Japanese second and a third text
 * last. InfoController hands most of them to its Open method, which picks one by the current
 * language and puts it into the window's text. The delete-all questions sit in a private table
 * that is reached by kind through a lookup, which may return null.
 */
#include "dialogs/InfoTexts.h"

namespace pelora::info_texts {

const Wordings kSaveOverwrite{"저장된 데이터가 있습니다.\n덮어쓰겠습니까?",
                              "セーブされているデータがあります。\n上書きしますか？",
                              "There is a saved data.\nDo you want to overwrite it?"};
const Wordings kDeleteSave{"데이터를 삭제하겠습니까?", "データを削除しますか？", "确定删除本套造型吗？"};
const Wordings kLoadEmpty{"저장된 데이터가 없습니다.", "セーブされているデータがありません。",
                          "无保存造型。"};
const Wordings kLoadDamaged{"저장된 데이터를 읽을 수 없습니다.", "セーブデータを読み込めませんでした。",
                            "存档数据已损坏，无法载入。"};
// The bounds 1 and 200 are plain text here, so a changed range means editing all three wordings.
const Wordings kFailedSearch{"1 에서 200 사이의 숫자를 입력해 주세요.",
                             "1から200までの数字を入力してください。", "请输入1~200之间的数字."};
// InfoController::Warning shows this question for any kind other than Leave, even for a number
// that then carries nothing out.
const Wordings kWarningReset{"저장되지 않은 데이터는 모두 삭제됩니다.\n초기화 하겠습니까?",
                             "セーブしてないデータは全て削除されます。\n初期化しますか？",
                             "未保存的数据将被清除。\n确定要初始化吗?"};
const Wordings kWarningExit{"저장되지 않은 데이터는 모두 삭제됩니다.\n게임을 종료하겠습니까?",
                            "セーブしてないデータは全て削除されます。\nゲームを終了しますか？",
                            "未保存的数据将被清除。\n确定要退出吗?"};
// Refuses to remove a part that must stay, unlike kDeleteFailed, which reports a save slot that
// could not be emptied.
const Wordings kFailDelete{"앞머리, 표정, 색상, 배경은 제거할 수 없습니다.",
                           "前髪、表情、色、背景は削除できません。", "五官，头顶发，发色，背景不支持删除。"};
// The text ends in a blank line because LimitItemMaxcount appends the number: a maximum of 30 puts
// "30" on its own line below the sentence.
const Wordings kLimitItemMaxcount{"아이템 개수가 최대입니다.\n\n", "アイテムの数が最大です。\n\n",
                                  "Maximum number of items reaches.\n\n"};
const Wordings kCompletePicture{
    "캡쳐 이미지는 다음 폴더에 저장되었습니다.\n\nPeloraStory/Pictures/",
    "キャプチャーイメージは次のフォルダーに保存されました。\n\nPeloraStory/Pictures/",
    "截图已保存在下列文件夹中。\n\nPeloraStory/Pictures/"};
const Wordings kCompleteMovie{"동영상 파일은 다음 폴더에 저장되었습니다.\n\nPeloraStory/Movies/",
                              "Gifアニは次のフォルダーに保存されました。\n\nPeloraStory/Movies/",
                              "GIF动图已保存在下列文件夹中。\n\nPeloraStory/Movies/"};
const Wordings kMovieFail{"동영상 파일 만들기가 실패하였습니다.\n\n나중에 다시 해주세요.",
                          "Gifアニ作成に失敗しました。\n\nしばらくしてからもう一度お試しください。",
                          "Failed to make a movie file.\n\nPlease try again later."};

// Built from the game's own words: "저장" / "セーブ" / "保存" of the save and load menu, "데이터" / "データ"
// / "造型" of the slot questions, "불러오기" / "ロード" / "载入" of the menu, and the failure sentence and
// "try again later" of the movie message.
const Wordings kSaveFailed{"저장이 실패하였습니다.\n\n나중에 다시 해주세요.",
                           "セーブに失敗しました。\n\nしばらくしてからもう一度お試しください。",
                           "造型保存失败。"};
const Wordings kDeleteFailed{"데이터 삭제가 실패하였습니다.\n\n나중에 다시 해주세요.",
                             "データの削除に失敗しました。\n\nしばらくしてからもう一度お試しください。",
                             "造型删除失败。"};
const Wordings kStoreUnavailable{
    "저장된 데이터 불러오기가 실패하였습니다.\n\n나중에 다시 해주세요.",
    "セーブされているデータのロードに失敗しました。\n\nしばらくしてからもう一度お試しください。",
    "造型载入失败。"};

namespace {
// The position is the kind passed to DeleteAllItems, so reordering the entries would ask about the
// wrong items.
const Wordings kDeleteAll[5] = {
    {"모든 기타 아이템을 삭제하겠습니까?", "すべてのその他のアイテムを削除しますか？",
     "确定删除该分类下的所有物品吗？"},
    {"모든 날개류 아이템을 삭제하겠습니까?", "すべての翼のアイテムを削除しますか？",
     "确定要删除所有翅膀装饰吗？"},
    {"모든 동물을 삭제하겠습니까?", "すべての動物を削除しますか？", "确定要删除所有宠物吗？"},
    {"모든 말풍선을 삭제하겠습니까?", "すべての吹き出しを削除しますか？", "确定要删除所有气泡框吗？"},
    {"모든 글자를 삭제하겠습니까?", "すべての文字を削除しますか？", "确定要删除所有文字符号吗？"},
};
}  // namespace

// Kinds 0 to 4 give a pointer into the static table, which the caller must not free. For -1 or 5
// the result is null, and InfoController then opens the question with an empty text.
const Wordings* DeleteAllItems(int kind) {
    return kind >= 0 && kind < 5 ? &kDeleteAll[kind] : nullptr;
}

}  // namespace pelora::info_texts
