#include "editor/shell/dialogs/speech/UVTTSEditor.h"

#include <QPlainTextEdit>

#include "contents/clips/UVAudio.h"
#include "controls/base/UDock.h"
#include "controls/buttons/UVButton.h"
#include "controls/combo/UVComboBox.h"
#include "controls/dialogs/UVMessageBox.h"
#include "editor/shell/import/UVImporter.h"
#include "editor/shell/window/UMovieFiles.h"
#include "editor/shell/window/UWindowLook.h"
#include "editor/views/timeline/UVTimeline.h"
#include "foundation/settings/UVApp.h"
#include "foundation/settings/UVConfig.h"
#include "model/groups/UVGroup.h"
#include "resources/UGlyphs.h"

namespace {

using editor::VConfig;

constexpr QSize kClientSize(382, 376);
constexpr QSize kMinimumSize(400, 400);
constexpr TColor kMemoPanelColor = 0xF5F5F5;
constexpr TColor kValueColor = 0xC08000;
constexpr int kRowHeight = 40;
constexpr int kListWidth = 280;

bool IsBlank(const QString& text) {
    return text.trimmed().isEmpty();
}

}  // namespace

bool TVTTSEditor::Execute(TVAudio* audio) {
    TVTTSEditor form(audio);
    form.ShowModal();
    return form.FConverted;
}

TVTTSEditor::TVTTSEditor(TVAudio* audio) : FAudio(audio) {
    setObjectName("TTSEditor");
    setWindowTitle("Convert text to speech");
    SetColor(kWhite);
    resize(kClientSize.expandedTo(kMinimumSize));
    setMinimumSize(kMinimumSize);
    AddControls();
    SetUpVoices();

    FSpeech.OnStartStream = [this] { StreamStarted(); };
    FSpeech.OnWord = [this](int position, int length) { WordSpoken(position, length); };
    FSpeech.OnEndStream = [this] { StreamEnded(); };
    memoText->clear();
    if (audio) memoText->setPlainText(audio->Text);
    memoText->moveCursor(QTextCursor::End);
    TextChanged();
    memoText->setFocus();
}

void TVTTSEditor::AddControls() {
    SetPadding({12, 8, 12, 12});
    auto* top = new TControl(this);
    top->resize(width(), kRowHeight);
    Dock(*top, TAlign::Top, {0, 0, 0, 8});
    btnPlay = NewGlyphButton(top, "btnPlay", kGlyphPlay, "Play/Stop", kRowHeight);
    btnPlay->OnClick = [this] { PlayClick(); };
    Dock(*btnPlay, TAlign::Right);
    cbVoices = new TVComboBox(top, "cbVoices");
    cbVoices->SetAutoSize(false);
    cbVoices->SetFont(cbVoices->Font().WithColor(kValueColor));
    cbVoices->SetIconChevron(kGlyphChevronDown);
    cbVoices->ListWidth = kListWidth;
    cbVoices->ListItemPadding = {10, 8, 10, 8};
    cbVoices->ListItemSelectedFontColor = 0x0080FF;
    cbVoices->OnSelect = [this](int index) { SelectVoice(index); };
    Dock(*cbVoices, TAlign::Client, {0, 4, 8, 4});

    btnConvert = new TVButton(this, "btnConvert");
    btnConvert->SetCaption("Convert");
    btnConvert->SetColor(kAccentColor);
    btnConvert->SetFont(btnConvert->Font().WithColor(kWhite));
    btnConvert->SetHoverFontColor(kWhite);
    btnConvert->SetHoverContrast(-20);
    btnConvert->resize(width(), 36);
    btnConvert->OnClick = [this] {
        if (Convert()) {
            FConverted = true;
            close();
        }
    };
    Dock(*btnConvert, TAlign::Bottom, {0, 10, 0, 0});

    auto* panel = new TControl(this, "pnlText");
    panel->SetColor(kMemoPanelColor);
    panel->SetPadding(8);
    Dock(*panel, TAlign::Client);
    memoText = new QPlainTextEdit(panel);
    memoText->setObjectName("memoText");
    memoText->setFrameShape(QFrame::NoFrame);
    memoText->setStyleSheet("background: white");
    memoText->setPlaceholderText("Type the text to speak");
    connect(memoText, &QPlainTextEdit::textChanged, this, [this] { TextChanged(); });
    Dock(*memoText, TAlign::Client);
}

void TVTTSEditor::SetUpVoices() {
    const QStringList voices = TVTTS::GetVoices();
    cbVoices->SetItems(voices);
    QString& remembered = VConfig().TTSVoice;
    // A voice that is no longer installed gives way to the engine's own choice, which the settings then keep.
    if (remembered.isEmpty() || !voices.contains(remembered)) remembered = FSpeech.SelectedVoice();
    FSpeech.SetSelectedVoice(remembered);
    cbVoices->SetItemIndex(static_cast<int>(voices.indexOf(remembered)));
}

void TVTTSEditor::SelectVoice(int index) {
    FSpeech.SetSelectedVoice(cbVoices->Items().value(index));
    VConfig().TTSVoice = FSpeech.SelectedVoice();
}

void TVTTSEditor::TextChanged() {
    const bool hasText = !IsBlank(memoText->toPlainText());
    btnConvert->setEnabled(hasText);
    btnPlay->setEnabled(hasText || FSpeech.IsSpeaking());
}

void TVTTSEditor::PlayClick() {
    if (FSpeech.IsSpeaking()) return FSpeech.Stop();
    if (!FSpeech.Speak(memoText->toPlainText()) && !FSpeech.LastError().isEmpty()) {
        TVMessageBox::Execute(FSpeech.LastError(), TMessageType::Error);
    }
}

void TVTTSEditor::StreamStarted() {
    FCaretPosition = memoText->textCursor().position();
    memoText->setReadOnly(true);
    memoText->setFocus();
    btnPlay->SetCaption(kGlyphStop);
}

void TVTTSEditor::WordSpoken(int position, int length) {
    QTextCursor cursor = memoText->textCursor();
    cursor.setPosition(position);
    cursor.setPosition(position + length, QTextCursor::KeepAnchor);
    memoText->setTextCursor(cursor);
}

void TVTTSEditor::StreamEnded() {
    QTextCursor cursor = memoText->textCursor();
    cursor.setPosition(std::min(FCaretPosition, static_cast<int>(memoText->document()->characterCount() - 1)));
    memoText->setTextCursor(cursor);
    memoText->setReadOnly(false);
    btnPlay->SetCaption(kGlyphPlay);
}

bool TVTTSEditor::Convert() {
    const QString text = memoText->toPlainText();
    if (IsBlank(text)) return false;
    FSpeech.Stop();
    const QString fileName = VApp().NewTextToSpeechFileName();
    if (!FSpeech.Convert(text, fileName)) {
        if (!FSpeech.LastError().isEmpty()) TVMessageBox::Execute(FSpeech.LastError(), TMessageType::Error);
        return false;
    }
    TVAudio* old = FAudio.Get();
    if (old && old->Group()) VTimeline().SetPlayhead(old->A());
    // The old clip goes only once the new one is in, so that a failure leaves it in place and one undo step brings it
    // back.
    if (!ImportReporting([&] { return TVImporter::ImportAudio(fileName, text); })) return false;
    if (old && old->Group()) {
        old->Group()->Delete(*old);
        VTimeline().Arrange(false);
        Broadcast(messageUpdateProperties);
    }
    return true;
}

void TVTTSEditor::hideEvent(QHideEvent* event) {
    // However the dialog closes, the preview ends with it.
    FSpeech.Stop();
    TDialog::hideEvent(event);
}
