// The sound of a clip: "Audio" of video and screen clips, "Volume" of audio clips, and the "Speed" page that no
// item lists.
#pragma once

#include "editor/views/panels/UProp.h"

class TVAudio;
class TVButton;
class TVFormButton;
class TVNotebook;
class TVToggleSwitch;
class TVTrackBar;
class TVVideoContent;
struct TVAudioVolume;

/// The volume and the two fades of a clip's `AudioVolume`, the same on both sound pages.
template <class TItem>
class TPropVolume : public TPropOf<TItem> {
protected:
    using TPropOf<TItem>::TPropOf;

    /// Builds the controls on `host` and binds them.
    void MakeControls(QWidget& host);
    void Load() override;
    TVAudioVolume& Volume() const { return this->Item()->AudioVolume; }

private:
    void ShowVolumeGlyph();
    void ShowFades();

    TVTrackBar* trkVolume = nullptr;
    TVButton* btVolume = nullptr;
    TVToggleSwitch* switchFadeIn = nullptr;
    TVFormButton* btnFadeInDuration = nullptr;
    TVToggleSwitch* switchFadeOut = nullptr;
    TVFormButton* btnFadeOutDuration = nullptr;
};

/// "Audio" of a video or screen clip. A file without sound shows only a line that says so.
class TPropVideoContentAudio : public TPropVolume<TVVideoContent> {
public:
    TPropVideoContentAudio();

private:
    void Load() override;

    TVNotebook* Notebook;
};

/// "Volume" of an audio clip.
class TPropAudioVolume : public TPropVolume<TVAudio> {
public:
    TPropAudioVolume();
};

/// "Speed": a page kept for the speed of a clip, which changes nothing yet.
class TPropVideoContentSpeed : public TPropOf<TVVideoContent> {
public:
    TPropVideoContentSpeed();

private:
    void Load() override {}
};
