/*
 * Builds the editor's share text by choosing a hashtag by language and a link by market, then
 * joining them.
 */
#include "capture/share/ShareText.h"

namespace capture {

std::string ShareHashtag(int language) {
    if (language == 2) return "#펠로라스토리";
    if (language == 1) return "#ペローラストーリー";
    return "#PeloraStory";
}

std::string EditorShareText(int language, int market, const ShareStoreLinks& links) {
    // Index into the per-language links: language 2 gives 0, 1 gives 1, and 0 or 7 gives 2.
    const size_t byLanguage = language == 2 ? 0 : language == 1 ? 1 : 2;
    std::string link;
    if (market == 0)
        link = links.market0;
    else if (market == 1)
        link = links.market1[byLanguage];
    else if (market == 2)
        link = links.market2[byLanguage];
    const std::string hashtag = ShareHashtag(language);
    // Without a link the line break is dropped too.
    return link.empty() ? hashtag : hashtag + "\n" + link;
}

}  // namespace capture
