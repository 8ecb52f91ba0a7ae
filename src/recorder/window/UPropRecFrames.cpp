#include "recorder/window/UPropRecFrames.h"

#include "controls/base/UDock.h"
#include "controls/combo/UVComboBox.h"
#include "controls/popups/UVForm.h"
#include "controls/values/UVLabel.h"
#include "controls/values/UVTrackBar.h"
#include "media/capture/UWASAudioRecorder.h"
#include "platform/base/UNumbers.h"
#include "recorder/capture/UFFmpegGrabber.h"
#include "recorder/capture/URecWebcam.h"
#include "recorder/settings/UVConfig.h"
#include "resources/UGlyphs.h"

namespace recorder {
namespace {

constexpr int kFrameWidth = 230;
constexpr int kRowHeight = 30;
constexpr int kCaptionWidth = 80;
constexpr int kVolumeHeight = 40;
constexpr int kPadding = 10;
constexpr int kFormOutline = 4;
constexpr TColor kValueColor = 0xC08000;
const QStringList kVideoFormats{"WMV"};
const QStringList kSoundFormats{"MP3", "FLAC"};

}  // namespace

void SelectText(TVComboBox& combo, const QString& text) {
    const QStringList& items = combo.Items();
    const auto found = std::ranges::find_if(
        items, [&text](const QString& item) { return item.compare(text, Qt::CaseInsensitive) == 0; });
    combo.SetItemIndex(found == items.end() ? TVComboBox::kNone : static_cast<int>(found - items.begin()));
}

TPropRecFrame::TPropRecFrame(TVForm& form, const QString& name) : TControl(&form, name), FForm(form) {
    SetPadding(kPadding);
}

TControl& TPropRecFrame::AddRow(const QString& caption) {
    auto& row = *new TControl(this);
    row.resize(kFrameWidth, kRowHeight);
    Dock(row, TAlign::Top);
    auto& label = *new TVLabel(&row);
    label.SetAutoSize(false);
    label.SetCaption(caption);
    label.SetLayout(Qt::AlignVCenter);
    label.SetHoverContrast(0);
    label.SetLineVisible(false);
    label.resize(kCaptionWidth, kRowHeight);
    Dock(label, TAlign::Left);
    return row;
}

TVLabel& TPropRecFrame::AddFrameRate(int highest) {
    auto& label = *new TVLabel(&AddRow("Frame rate"), "lbFrameRate");
    label.SetAutoSize(false);
    label.SetEditable(true);
    label.SetLayout(Qt::AlignVCenter);
    label.SetUnitType("fps");
    label.SetFont({.Color = kValueColor});
    label.SetHint("Higher rate means more CPU usage");
    label.NumbersOnly = true;
    label.Min = kMinFrameRate;
    label.Max = highest;
    Dock(label, TAlign::Client);
    return label;
}

TVComboBox& TPropRecFrame::AddCombo(const QString& name, const QString& caption, const QStringList& items) {
    auto& combo = *new TVComboBox(&AddRow(caption), name);
    combo.SetAutoSize(false);
    combo.SetFont({.Color = kValueColor});
    combo.SetIconChevron(kGlyphChevronDown);
    combo.ListWidth = 220;
    combo.ListItemPadding = {10, 8, 10, 8};
    combo.ListItemSelectedFontColor = 0x0080FF;
    combo.SetItems(items);
    Dock(combo, TAlign::Client);
    return combo;
}

TVTrackBar& TPropRecFrame::AddVolume(TWASAudioRecorder& capture) {
    // The bar shows its own caption and value above the track.
    auto& volume = *new TVTrackBar(this, "trkVolume");
    volume.SetAutoSize(false);
    volume.SetCaption("Volume");
    volume.SetMin(0);
    volume.SetMax(100);
    volume.SetUnitType("%");
    volume.SnapValues = {0, 50, 100};
    volume.OnChange = [this, &volume, &capture] {
        if (!FLoading) capture.SetVolume(volume.Position() / 100.0f);
    };
    volume.resize(kFrameWidth, kVolumeHeight);
    Dock(volume, TAlign::Top, {0, 4, 0, 0});
    return volume;
}

void TPropRecFrame::Finish() {
    FLoading = true;
    Load();
    FLoading = false;
    Realign(*this);
    FForm.resize(kFrameWidth + 2 * kPadding + kFormOutline, DockedHeight(*this) + kFormOutline);
}

TPropRecDesktop& TPropRecDesktop::Execute(TVForm& form) {
    return *new TPropRecDesktop(form);
}

TPropRecDesktop::TPropRecDesktop(TVForm& form) : TPropRecFrame(form, "PropRecDesktop") {
    lbFrameRate = &AddFrameRate(kMaxDesktopFrameRate);
    lbFrameRate->OnEdit = [this] {
        if (!FLoading) VConfig().RecordDesktopFrameRate = lbFrameRate->Caption().toInt();
    };
    cbFormat = &AddCombo("cbFormat", "Format", kVideoFormats);
    cbFormat->OnSelect = [this](int) {
        if (!FLoading && !cbFormat->Selected().isEmpty()) VConfig().RecordDesktopFormat = cbFormat->Selected();
    };
    cbCursors = &AddCombo("cbCursors", "Cursors", {"Yes", "No"});
    cbCursors->OnSelect = [this](int index) {
        if (!FLoading) VConfig().RecordDesktopCursors = index == 0;
    };
    Finish();
}

void TPropRecDesktop::Load() {
    lbFrameRate->SetCaption(QString::number(VConfig().RecordDesktopFrameRate));
    SelectText(*cbFormat, VConfig().RecordDesktopFormat);
    cbCursors->SetItemIndex(VConfig().RecordDesktopCursors ? 0 : 1);
}

TPropRecWebcam& TPropRecWebcam::Execute(TVForm& form) {
    return *new TPropRecWebcam(form);
}

TPropRecWebcam::TPropRecWebcam(TVForm& form) : TPropRecFrame(form, "PropRecWebcam") {
    lbFrameRate = &AddFrameRate(kMaxWebcamFrameRate);
    lbFrameRate->OnEdit = [this] {
        if (FLoading) return;
        VConfig().RecordWebcamFrameRate = lbFrameRate->Caption().toInt();
        RecWebcam().SetFrameRate(VConfig().RecordWebcamFrameRate);
    };
    cbFormat = &AddCombo("cbFormat", "Format", kVideoFormats);
    cbFormat->OnSelect = [this](int) {
        if (!FLoading && !cbFormat->Selected().isEmpty()) VConfig().RecordWebcamFormat = cbFormat->Selected();
    };
    cbDevice = &AddCombo("cbDevice", "Device", TFFmpegGrabberVideo::GetDevices());
    cbDevice->OnSelect = [this](int) {
        if (FLoading || cbDevice->Selected().isEmpty()) return;
        VConfig().RecordWebcamDevice = cbDevice->Selected();
        RecWebcam().SetDevice(cbDevice->Selected());
        Form().ForceClose();
    };
    Finish();
}

void TPropRecWebcam::Load() {
    lbFrameRate->SetCaption(QString::number(VConfig().RecordWebcamFrameRate));
    SelectText(*cbFormat, VConfig().RecordWebcamFormat);
    SelectText(*cbDevice, VConfig().RecordWebcamDevice);
}

TPropRecMicrophone& TPropRecMicrophone::Execute(TVForm& form) {
    return *new TPropRecMicrophone(form);
}

TPropRecMicrophone::TPropRecMicrophone(TVForm& form) : TPropRecFrame(form, "PropRecMicrophone") {
    cbFormat = &AddCombo("cbFormat", "Format", kSoundFormats);
    cbFormat->OnSelect = [this](int) {
        if (!FLoading && !cbFormat->Selected().isEmpty()) VConfig().RecordMicrophoneFormat = cbFormat->Selected();
    };
    cbDevice = &AddCombo("cbDevice", "Device", TWASAudioRecorder::GetDevices());
    cbDevice->OnSelect = [this](int) {
        if (FLoading || cbDevice->Selected().isEmpty()) return;
        VConfig().RecordMicrophoneDevice = cbDevice->Selected();
        WASMicrophoneRecorder().SetDeviceName(cbDevice->Selected());
        FLoading = true;
        trkVolume->SetPosition(Round(WASMicrophoneRecorder().Volume() * 100));
        FLoading = false;
    };
    trkVolume = &AddVolume(WASMicrophoneRecorder());
    Finish();
}

void TPropRecMicrophone::Load() {
    SelectText(*cbFormat, VConfig().RecordMicrophoneFormat);
    SelectText(*cbDevice, VConfig().RecordMicrophoneDevice);
    trkVolume->SetPosition(Round(WASMicrophoneRecorder().Volume() * 100));
}

TPropRecComputerAudio& TPropRecComputerAudio::Execute(TVForm& form) {
    return *new TPropRecComputerAudio(form);
}

TPropRecComputerAudio::TPropRecComputerAudio(TVForm& form) : TPropRecFrame(form, "PropRecComputerAudio") {
    cbFormat = &AddCombo("cbFormat", "Format", kSoundFormats);
    cbFormat->OnSelect = [this](int) {
        if (!FLoading && !cbFormat->Selected().isEmpty()) VConfig().RecordComputerSoundFormat = cbFormat->Selected();
    };
    trkVolume = &AddVolume(WASLoopbackRecorder());
    Finish();
}

void TPropRecComputerAudio::Load() {
    SelectText(*cbFormat, VConfig().RecordComputerSoundFormat);
    trkVolume->SetPosition(Round(WASLoopbackRecorder().Volume() * 100));
}

}  // namespace recorder
