#include "editor/views/popups/timeline/UPopupTimelineMedia.h"

#include "contents/annotations/text/UVTextContent.h"
#include "contents/clips/UVAudio.h"
#include "controls/dialogs/UVMessageBox.h"
#include "editor/views/UVShellServices.h"
#include "editor/views/popups/UPopupParts.h"
#include "editor/views/timeline/UVTimeline.h"
#include "foundation/settings/UVApp.h"
#include "foundation/settings/UVConfig.h"
#include "media/speech/UVTTS.h"
#include "model/groups/UVGroup.h"
#include "model/selection/UVSelection.h"

namespace {

void ConvertToSpeech(TVShellServices& shell, const QString& text) {
    TVTTS speech;
    speech.SetSelectedVoice(editor::VConfig().TTSVoice);
    const QString fileName = VApp().NewTextToSpeechFileName();
    if (speech.Convert(text, fileName)) {
        shell.ImportSpeech(fileName, text);
    } else if (!speech.LastError().isEmpty()) {
        TVMessageBox::Execute(speech.LastError(), TMessageType::Error);
    }
}

std::optional<TPopupCommand> SpeechCommand(TVShellServices* shell, TVMedia* item) {
    const auto* text = dynamic_cast<TVTextContent*>(item);
    auto* audio = dynamic_cast<TVAudio*>(item);
    const QString words = text ? text->TextFormat().Text() : audio ? audio->Text : QString();
    if (!shell || words.isEmpty() || !TVTTS::IsAvailable()) return {};
    if (audio) return TPopupCommand{"Re-convert", [shell, audio] { shell->ReconvertSpeech(*audio); }};
    return TPopupCommand{"Convert text to speech", [shell, words] { ConvertToSpeech(*shell, words); }};
}

void AddSaveToLibrary(TPopupFrame& frame) {
    frame.AddCommand("btSaveToLibrary", kGlyphSaveToLibrary, "Save to Library",
                     TimelineCommand(&TVTimelineCommands::SaveToLibrary));
}

}  // namespace

TPopupTimelineMedia::TPopupTimelineMedia(TVForm& form, TVTimeline& timeline) : TPopupFrame(form) {
    TVMedia* item = timeline.Group()->Selection().Media();
    AddLockButton(*this, {item});
    AddVisibleButton(*this, {item});
    if (item->MediaType() == mediaGroup) {
        AddCommand("btUngroup", kGlyphUngroup, "Ungroup (CTRL - U)", TimelineCommand(&TVTimelineCommands::Ungroup));
    }
    AddSaveToLibrary(*this);

    std::vector<TPopupCommand> commands = ItemCommands();
    if (const auto speech = SpeechCommand(timeline.Shell, item)) commands.insert(commands.begin(), *speech);
    AddMenu(std::move(commands));
}

TPopupTimelineMultiselect::TPopupTimelineMultiselect(TVForm& form, TVTimeline& timeline) : TPopupFrame(form) {
    const std::vector<TVMedia*>& items = timeline.Group()->Selection().Medias();
    AddLockButton(*this, items);
    AddVisibleButton(*this, items);
    AddCommand("btGroup", kGlyphGroup, "Group (CTRL - G)", TimelineCommand(&TVTimelineCommands::GroupSelection));
    AddSaveToLibrary(*this);
    AddMenu(SelectionCommands());
}
