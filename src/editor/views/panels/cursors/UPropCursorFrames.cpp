#include "editor/views/panels/cursors/UPropCursorFrames.h"

#include <QDir>
#include <QFileInfo>

#include "controls/buttons/UVButton.h"
#include "controls/colors/UVColorButton.h"
#include "controls/combo/UVComboBox.h"
#include "controls/popups/UVForm.h"
#include "controls/transport/UVButtonPlay.h"
#include "controls/values/UVTrackBar.h"
#include "editor/views/panels/UPropParts.h"
#include "media/output/UFFmpegSDLAudioPlayer.h"
#include "platform/base/UNumbers.h"

namespace {

constexpr int kLeft = 30;
constexpr int kRight = 16;
// What the list of click sounds shows at once.
constexpr int kSoundRows = 10;
constexpr int kSoundListWidth = 180;

}  // namespace

template <class TRecord>
TPropCursorFrame<TRecord>::TPropCursorFrame(TVForm& form, const QString& name, QSize size,
                                            TRecord TVCursorSettings::*record, void (TVScreen::*refresh)())
    : TPropFrame<TVScreen, TRecord>(
          form, name, size, [record](TVScreen& screen) -> TRecord& { return screen.*record; },
          [](TRecord& settings) { settings.Reset(); }, true) {
    this->btReset->SetHint("Add Keypoint");
    if (refresh) this->OnRefresh = [refresh](TVScreen& screen) { (screen.*refresh)(); };
}

template class TPropCursorFrame<TVCursorCustom>;
template class TPropCursorFrame<TVCursorSound>;
template class TPropCursorFrame<TVCursorShadow>;
template class TPropCursorFrame<TVCursorHighlight>;
template class TPropCursorFrame<TVCursorRings>;

// The drawn pointer.

void TPropCursorCustom::Execute(TVForm& form, TVScreen& screen) {
    (new TPropCursorCustom(form))->SetParams(&screen);
}

TPropCursorCustom::TPropCursorCustom(TVForm& form)
    : TPropCursorFrame(form, "PropCursorCustom", {243, 325}, &TVCursorSettings::CursorsCustom,
                       &TVScreen::RefreshCursorsCustom) {
    BindField(AddColorButton("clbColor", "Color", 14), &TVCursorCustom::Color);
    BindField(AddTrackBar("trkSize", "Size", {16, 128, 16, "px", {16, 32, 64, 128}}, 52), &TVCursorCustom::Size);
    BindField(AddTrackBar("trkOpacity", "Opacity", {0, 100, 0, "%", {0, 100}}, 104), &TVCursorCustom::Opacity, 100);
    BindField(AddColorButton("clbOutlineColor", "Outline", 164), &TVCursorCustom::OutlineColor);
    BindField(AddTrackBar("trkOutlineSize", "Thickness", {0, 10, 0, "px", {0, 4, 10}}, 202),
              &TVCursorCustom::OutlineSize);
}

// The click sound.

void TPropCursorSound::Execute(TVForm& form, TVScreen& screen) {
    (new TPropCursorSound(form))->SetParams(&screen);
}

QStringList TPropCursorSound::SoundFiles() {
    QStringList files;
    for (const QFileInfo& file : QDir(TVCursorSound::Folder()).entryInfoList(QDir::Files, QDir::Name))
        files << file.absoluteFilePath();
    std::ranges::sort(files);
    return files;
}

TPropCursorSound::TPropCursorSound(TVForm& form)
    : TPropCursorFrame(form, "PropCursorSound", {229, 220}, &TVCursorSettings::CursorsLeftClickSound),
      FSoundFiles(SoundFiles()) {
    auto* cbSound = new TVComboBox(this, "cbSound");
    cbSound->SetAutoSize(false);
    cbSound->setGeometry(kLeft, 20, width() - kLeft - kRight - 41, 33);
    cbSound->ListWidth = kSoundListWidth;
    cbSound->ListHeightMaxCount = kSoundRows;
    QStringList rows;
    for (const QString& file : FSoundFiles) {
        QString row = QFileInfo(file).completeBaseName();
        if (!row.isEmpty() && row[0] >= 'a' && row[0] <= 'z') row[0] = row[0].toUpper();
        rows << row;
    }
    cbSound->SetItems(rows);
    auto* btnPlay = new TVButtonPlay(this, "btnPlay");
    btnPlay->setGeometry(width() - kRight - 33, 20, 33, 33);
    btnPlay->SetHint("Play");
    auto& trkVolume = AddTrackBar("trkVolume", "Volume", {0, 100, 0, "%", {50, 100}}, 76);

    Loaders.push_back([this, cbSound, &trkVolume] {
        const QString name = QFileInfo(Record().Filename).completeBaseName();
        const auto row = std::ranges::find_if(
            cbSound->Items(), [&name](const QString& item) { return item.compare(name, Qt::CaseInsensitive) == 0; });
        cbSound->SetItemIndex(row == cbSound->Items().end() ? TVComboBox::kNone
                                                            : static_cast<int>(row - cbSound->Items().begin()));
        trkVolume.SetPosition(Round(Record().Volume * 100));
    });
    // Hovering a row plays it and changes nothing.
    cbSound->OnSkim = [this](int index) {
        if (Loading() || index < 0 || index >= FSoundFiles.size()) return;
        FFmpegSDLAudioPlayer().Finish();
        FFmpegSDLAudioPlayer().Start(FSoundFiles[index], 1);
    };
    cbSound->OnSelect = [this](int index) {
        if (index < 0 || index >= FSoundFiles.size() || !Push()) return;
        Record().Filename = QFileInfo(FSoundFiles[index]).fileName();
    };
    Bind(trkVolume, [this](int position) { Record().Volume = static_cast<float>(position) / 100; });
    btnPlay->OnStart = [this, cbSound, btnPlay, &trkVolume] {
        if (cbSound->ItemIndex() < 0) return btnPlay->SetPlaying(false);
        FFmpegSDLAudioPlayer().Stop();
        const QPointer<TVButtonPlay> button(btnPlay);
        const bool started = FFmpegSDLAudioPlayer().Start(
            FSoundFiles[cbSound->ItemIndex()], static_cast<float>(trkVolume.Position()) / 100,
            [button](float fraction) {
                if (button) button->SetProgress(Round(fraction * 100));
            },
            [button] {
                if (button) button->SetPlaying(false);
            });
        if (!started) btnPlay->SetPlaying(false);
    };
    btnPlay->OnStop = [btnPlay] {
        if (FFmpegSDLAudioPlayer().Running()) FFmpegSDLAudioPlayer().Stop();
        btnPlay->SetProgress(0);
    };
}

TPropCursorSound::~TPropCursorSound() {
    FFmpegSDLAudioPlayer().Stop();
}

// The shadow.

void TPropCursorShadow::Execute(TVForm& form, TVScreen& screen) {
    (new TPropCursorShadow(form))->SetParams(&screen);
}

TPropCursorShadow::TPropCursorShadow(TVForm& form)
    : TPropCursorFrame(form, "PropCursorShadow", {243, 301}, &TVCursorSettings::CursorsShadow,
                       &TVScreen::RefreshCursorsShadow) {
    BindField(AddColorButton("clbColor", "Color", 14), &TVCursorShadow::Color);
    BindAngle(&TVCursorShadow::Angle, 52);
    BindField(AddTrackBar("trkOffset", "Offset", {0, 100, 0, "px", {0}}, 104), &TVCursorShadow::Offset);
    BindField(AddTrackBar("trkOpacity", "Opacity", {9, 100, 9, "%", {0, 100}}, 152), &TVCursorShadow::Opacity, 100);
    BindField(AddTrackBar("trkBlur", "Blur", {0, 20, 0, "", {0, 5, 10, 20}}, 200), &TVCursorShadow::Blur);
}

// The highlight.

void TPropCursorHighlight::Execute(TVForm& form, TVScreen& screen) {
    (new TPropCursorHighlight(form))->SetParams(&screen);
}

TPropCursorHighlight::TPropCursorHighlight(TVForm& form)
    : TPropCursorFrame(form, "PropCursorHighlight", {237, 265}, &TVCursorSettings::CursorsHighlight,
                       &TVScreen::RefreshCursorsHightlight) {
    BindField(AddColorButton("clbColor", "Color", 14), &TVCursorHighlight::Color);
    BindField(AddTrackBar("trkRadius", "Radius", {16, 400, 16, "px", {16, 64, 200, 400}}, 52),
              &TVCursorHighlight::Radius);
    BindField(AddTrackBar("trkOpacity", "Opacity", {0, 100, 0, "%", {0, 100}}, 100), &TVCursorHighlight::Opacity, 100);
    BindField(AddTrackBar("trkBlur", "Blur", {0, 20, 0, "", {0, 5, 10, 20}}, 148), &TVCursorHighlight::Blur);
}

// The rings, which are drawn from the record as the clip paints.

void TPropCursorRings::Execute(TVForm& form, TVScreen& screen, TVCursorRings TVCursorSettings::*record) {
    (new TPropCursorRings(form, record))->SetParams(&screen);
}

TPropCursorRings::TPropCursorRings(TVForm& form, TVCursorRings TVCursorSettings::*record)
    : TPropCursorFrame(form, "PropCursorRings", {237, 301}, record) {
    BindField(AddColorButton("clbColor", "Color", 14), &TVCursorRings::Color);
    BindField(AddTrackBar("trkRadius", "Radius", {0, 400, 0, "px", {100, 200, 300, 400}}, 52), &TVCursorRings::Radius);
    BindField(AddTrackBar("trkSize", "Thickness", {1, 10, 1, "px", {1, 10}}, 100), &TVCursorRings::Size);
    BindField(AddTrackBar("trkOpacity", "Opacity", {0, 100, 0, "%", {0, 100}}, 148), &TVCursorRings::Opacity, 100);
    BindField(AddTrackBar("trkDuration", "Duration", {0, 2000, 0, "ms", {100, 500, 1000, 2000}}, 196),
              &TVCursorRings::Duration);
}
