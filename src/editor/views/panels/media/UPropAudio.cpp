#include "editor/views/panels/media/UPropAudio.h"

#include "contents/clips/UVAudio.h"
#include "contents/clips/UVVideoContent.h"
#include "controls/base/UDock.h"
#include "controls/buttons/UVButton.h"
#include "controls/buttons/UVFormButton.h"
#include "controls/buttons/UVToggleSwitch.h"
#include "controls/pages/UVNotebook.h"
#include "controls/values/UVLabel.h"
#include "controls/values/UVTrackBar.h"
#include "editor/views/panels/UPropParts.h"
#include "editor/views/panels/pickers/UHelperFade.h"
#include "media/reader/UFFmpegReader.h"
#include "platform/base/UNumbers.h"
#include "resources/UGlyphs.h"

namespace {

constexpr int kLeft = 16;
constexpr int kVolumeTop = 50;
constexpr int kFadeInTop = 112;
constexpr int kFadeOutTop = 146;
constexpr int kSwitchWidth = 160;
// Full volume, and the most that a clip can be made louder.
constexpr int kFullVolume = 100;

}  // namespace

template <class TItem>
void TPropVolume<TItem>::MakeControls(QWidget& host) {
    AddSectionTitle(host, "VOLUME + FADE");
    trkVolume = &AddTrackBar(host, "trkVolume", "Volume", {0, 200, kFullVolume, "%", {0, 50, 100, 200}},
                             {kLeft, kVolumeTop}, 190);
    trkVolume->SetLineColor(5592405);
    btVolume = new TVButton(&host, "btVolume");
    btVolume->setGeometry(kLeft + 200, kVolumeTop - 2, 35, 36);
    btVolume->SetFont(TControlFont::Icons(19));
    btVolume->SetHint("Mute");

    btnFadeInDuration = &AddMoreButton(host, "btnFadeInDuration", {kLeft, kFadeInTop - 4});
    switchFadeIn = &AddSwitch(host, "switchFadeIn", "Fade in", {kLeft + 26, kFadeInTop, kSwitchWidth, 16});
    btnFadeOutDuration = &AddMoreButton(host, "btnFadeOutDuration", {kLeft, kFadeOutTop - 4});
    switchFadeOut = &AddSwitch(host, "switchFadeOut", "Fade out", {kLeft + 26, kFadeOutTop, kSwitchWidth, 16});

    this->Bind(
        *trkVolume,
        [this](int position) {
            Volume().Volume = static_cast<float>(position) / 100;
            ShowVolumeGlyph();
        },
        messageUpdateTimeline);
    // Muting and unmuting go through the track bar, which applies the volume.
    this->Bind(
        *btVolume, [this] { trkVolume->SetPosition(trkVolume->Position() == 0 ? kFullVolume : 0); },
        messageUpdateTimeline);
    this->Bind(
        *switchFadeIn,
        [this](bool checked) {
            Volume().FadeIn = checked;
            ShowFades();
        },
        messageUpdateTimeline);
    this->Bind(
        *switchFadeOut,
        [this](bool checked) {
            Volume().FadeOut = checked;
            ShowFades();
        },
        messageUpdateTimeline);
    btnFadeInDuration->OnDropDown = [this](TVForm& form) {
        if (!this->Item()) return;
        THelperFade::Execute(form, Volume().FadeInDuration, [this](int duration) {
            if (this->Push()) Volume().FadeInDuration = duration;
        });
    };
    btnFadeOutDuration->OnDropDown = [this](TVForm& form) {
        if (!this->Item()) return;
        THelperFade::Execute(form, Volume().FadeOutDuration, [this](int duration) {
            if (this->Push()) Volume().FadeOutDuration = duration;
        });
    };
}

template <class TItem>
void TPropVolume<TItem>::Load() {
    trkVolume->SetPosition(Round(Volume().Volume * 100));
    ShowVolumeGlyph();
    switchFadeIn->SetChecked(Volume().FadeIn);
    switchFadeOut->SetChecked(Volume().FadeOut);
    ShowFades();
}

template <class TItem>
void TPropVolume<TItem>::ShowVolumeGlyph() {
    btVolume->SetCaption(trkVolume->Position() == 0 ? kGlyphMuted : kGlyphVolume);
}

template <class TItem>
void TPropVolume<TItem>::ShowFades() {
    btnFadeInDuration->setEnabled(switchFadeIn->Checked());
    btnFadeOutDuration->setEnabled(switchFadeOut->Checked());
}

template class TPropVolume<TVVideoContent>;
template class TPropVolume<TVAudio>;

TPropVideoContentAudio::TPropVideoContentAudio()
    : TPropVolume("PropVideoContentAudio", propVideoContentAudio, "Audio"), Notebook(new TVNotebook(this, "Notebook")) {
    resize(294, 328);
    Dock(*Notebook, TAlign::Client);
    auto* silent = new TVNotebookPage(Notebook, "pgNoAudio");
    auto& text = AddCaption(*silent, "The video file does not contain audio media.", {16, 16});
    text.setObjectName("lbNoAudio");
    MakeControls(*new TVNotebookPage(Notebook, "pgAudio"));
    Notebook->SetActivePage(Notebook->GetPage(0));
}

void TPropVideoContentAudio::Load() {
    const TFFmpegReader* reader = Item()->ResourceVideo() ? Item()->Reader() : nullptr;
    const bool hasAudio = reader && reader->HasAudio();
    Notebook->SetActivePage(Notebook->GetPage(hasAudio ? 1 : 0));
    TPropVolume::Load();
}

TPropAudioVolume::TPropAudioVolume() : TPropVolume("PropAudioVolume", propAudioVolume, "Volume") {
    resize(318, 335);
    MakeControls(*this);
}

TPropVideoContentSpeed::TPropVideoContentSpeed() : TPropOf("PropVideoContentSpeed", propVideoContentSpeed, "Speed") {
    resize(260, 120);
    AddSectionTitle(*this, "SPEED + DIRECTION");
}
