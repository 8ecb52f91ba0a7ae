// The dialog "Convert text to speech": a text, a voice to speak it with and a preview, turned into an audio clip.
#pragma once

#include "controls/dialogs/UDialog.h"
#include "media/speech/UVTTS.h"
#include "platform/base/UObserver.h"

class QPlainTextEdit;
class TVAudio;
class TVButton;
class TVComboBox;

class TVTTSEditor : public TDialog {
public:
    /// With `audio`, edits the text of that clip and replaces the clip by a new one once the new one is made; the text
    /// is placed where the old clip started. True when the dialog was closed by a conversion.
    static bool Execute(TVAudio* audio = nullptr);

    const TVTTS& Speech() const { return FSpeech; }

private:
    explicit TVTTSEditor(TVAudio* audio);

    void AddControls();
    void SetUpVoices();
    void SelectVoice(int index);
    void TextChanged();
    void PlayClick();
    void StreamStarted();
    void WordSpoken(int position, int length);
    void StreamEnded();
    bool Convert();
    void hideEvent(QHideEvent* event) override;

    TObserver<TVAudio> FAudio;
    TVTTS FSpeech;
    bool FConverted = false;
    /// Where the caret was when the preview began.
    int FCaretPosition = 0;

    TVComboBox* cbVoices = nullptr;
    TVButton* btnPlay = nullptr;
    QPlainTextEdit* memoText = nullptr;
    TVButton* btnConvert = nullptr;
};
