/*
 * Reads the notice in both languages on waking, with the contact address already filled in, so
 * that ShowCN() and ShowEN() only swap the finished text. OnStart() picks the first one by the
 * app's language.
 */
#include "shell/settings/GDPRPanel.h"

#include "data/AppConst.h"
#include "engine/core/TextForms.h"
#include "engine/core/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "monetization/ads/GameADManager.h"

namespace gr {

DESCRIBE(GDPRPanel, BasePanel, contactAddress, Text_content, chinese, english, ShowCN, ShowEN, OnClickedYes,
         OnClickedNo);

void GDPRPanel::OnWake() {
    const auto read = [&](std::string_view path) {
        const auto notice = Resources::ReadFile(path, ".txt");
        if (!notice) Log::Error("{}.txt is missing", path);
        // A missing file is logged and leaves an empty notice, so the panel still opens.
        return Format(notice.value_or(""), contactAddress);
    };
    chinese = read("Text/Privacy_Chinese");
    english = read("Text/Privacy_English");
}

void GDPRPanel::OnStart() {
    if (AppConst::IsChinese())
        ShowCN();
    else
        ShowEN();
}

void GDPRPanel::Show(const std::string& notice, bool alignByGeometry) {
    Text_content->text = notice;
    Text_content->alignByGeometry = alignByGeometry;
}

void GDPRPanel::OnClickedYes() {
    GameADManager::instance().IniAds(false);
    ClosePanel();
}

}  // namespace gr
