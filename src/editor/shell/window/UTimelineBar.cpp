#include "editor/shell/window/UTimelineBar.h"

#include "controls/gauges/UVMeter.h"
#include "controls/pages/UVBreadcrumb.h"
#include "controls/transport/UVButtonPlay.h"
#include "controls/transport/UVButtonRec.h"
#include "controls/values/UVLabel.h"
#include "editor/shell/dialogs/speech/UVTTSEditor.h"
#include "editor/shell/window/UWindowLook.h"
#include "editor/views/timeline/UVTimeline.h"
#include "foundation/math/UUtilsTime.h"
#include "media/speech/UVTTS.h"
#include "model/groups/UVGroup.h"
#include "model/movie/UVMovie.h"
#include "model/selection/UVSelection.h"
#include "model/transitions/UVTransition.h"
#include "platform/base/UNumbers.h"
#include "resources/UGlyphs.h"

namespace {

constexpr int kBarHeight = 31;
constexpr int kButtonWidth = 34;
constexpr int kPlayheadWidth = 104;
constexpr int kPlayheadFontSize = 16;
constexpr int kMeterWidth = 44;
constexpr QMargins kRuleMargins(6, 7, 6, 7);
constexpr TColor kOutOfSightColor = 0xC08000;

TEvent<> ClipCommand(void (TVTimelineCommands::*command)()) {
    return [command] {
        Broadcast(messageEndSketching);
        (VTimeline().Commands().*command)();
    };
}

}  // namespace

TTimelineBar::TTimelineBar(QWidget* parent) : TControl(parent, "pnlTimelineBar") {
    SetColor(kBarColor);
    resize(width(), kBarHeight);
    AddRule(*this, TAlign::Top);
    AddTransport();
    AddPlayheadLabel();
    AddRule(*this, TAlign::Left, kRuleMargins);
    AddClipButtons();
    AddRule(*this, TAlign::Left, kRuleMargins);
    AddSoundButtons();
    AddBreadcrumb();
}

TVButton* TTimelineBar::AddButton(const QString& name, QChar glyph, const QString& hint, TEvent<> onClick) {
    TVButton* button = NewGlyphButton(this, name, glyph, hint, kButtonWidth);
    button->OnClick = std::move(onClick);
    Dock(*button, TAlign::Left);
    return button;
}

void TTimelineBar::AddTransport() {
    AddButton("btnStart", kGlyphToStart, "Go to beginning", [] { VTimeline().Commands().GoToStart(); });

    btnPlay = new TVButtonPlay(this, "btnPlay");
    btnPlay->SetHint("Play/Stop");
    btnPlay->SetShowProgress(false);
    btnPlay->SetShowCircle(false);
    btnPlay->SetIconColor(kInkColor);
    btnPlay->SetHoverContrast(kLightHoverContrast);
    btnPlay->resize(kButtonWidth, kBarHeight);
    btnPlay->OnStart = [this] { Play(); };
    btnPlay->OnStop = [] { VTimeline().Stop(); };
    Dock(*btnPlay, TAlign::Left);

    AddButton("btnEnd", kGlyphToEnd, "Go to end", [] { VTimeline().Commands().GoToEnd(); });
}

void TTimelineBar::AddPlayheadLabel() {
    lbPlayhead = new TVLabel(this, "lbPlayhead");
    lbPlayhead->SetAutoSize(false);
    lbPlayhead->SetFont({.Size = kPlayheadFontSize});
    lbPlayhead->SetAlignment(Qt::AlignHCenter);
    lbPlayhead->SetLayout(Qt::AlignVCenter);
    lbPlayhead->SetHoverContrast(0);
    lbPlayhead->SetCaption("00:01.000");
    lbPlayhead->resize(kPlayheadWidth, kBarHeight);
    const auto setColor = [this](TColor color) { lbPlayhead->SetFont(lbPlayhead->Font().WithColor(color)); };
    lbPlayhead->OnClick = [] { VTimeline().BringPlayheadInSight(); };
    lbPlayhead->OnMouseEnter = [setColor] { setColor(VTimeline().PlayheadInSight() ? kBlack : kOutOfSightColor); };
    lbPlayhead->OnMouseLeave = [setColor] { setColor(kBlack); };
    Dock(*lbPlayhead, TAlign::Left);
}

void TTimelineBar::AddClipButtons() {
    btnSplit = AddButton("btnSplit", kGlyphSplit, "Split", ClipCommand(&TVTimelineCommands::Split));
    btnFreeze = AddButton("btnFreeze", kGlyphFreeze, "Freeze", ClipCommand(&TVTimelineCommands::Freeze));
    btnShot = AddButton("btnShot", kGlyphCamera, "Shot", ClipCommand(&TVTimelineCommands::Shot));
}

void TTimelineBar::AddSoundButtons() {
    AddButton("btnTTS", kGlyphSpeech, "Text To Speech", [] {
        TVTTSEditor::Execute();
    })->setVisible(TVTTS::IsAvailable());

    btnAudioRec = new TVButtonRec(this, "btnAudioRec");
    btnAudioRec->SetAutoSize(false);
    btnAudioRec->SetFont(TControlFont::Icons(kGlyphSize, kInkColor));
    btnAudioRec->SetHint("Voice Over");
    btnAudioRec->SetHoverContrast(kLightHoverContrast);
    btnAudioRec->resize(kButtonWidth, kBarHeight);
    Dock(*btnAudioRec, TAlign::Left);

    meterMic = new TVMeter(this, "meterMic");
    meterMic->resize(kMeterWidth, kBarHeight);
    Dock(*meterMic, TAlign::Left, {4, 2, 0, 0});
    meterMic->hide();
}

void TTimelineBar::AddBreadcrumb() {
    Breadcrumb = new TVBreadcrumb(this, "Breadcrumb");
    Breadcrumb->SetAutoSize(false);
    Breadcrumb->SetFont({.Size = kCommandFontSize, .Color = kInkColor});
    Breadcrumb->SetIconHome(kGlyphMovieHome);
    Breadcrumb->SetIconHomeFont(TControlFont::Icons(kGlyphSize, kInkColor));
    Breadcrumb->SetItemColor(kBarColor);
    Breadcrumb->SetItemLastColor(kAccentColor);
    Breadcrumb->OnSelect = [this] {
        TVGroup* group = Breadcrumb->ItemObject<TVGroup>();
        Broadcast(messageEndSketching);
        Broadcast(group ? group : &VMovie().Root(), messageGroupChanged);
    };
    Dock(*Breadcrumb, TAlign::Client, {12, 0, 0, 0});
}

void TTimelineBar::Play() {
    Broadcast(messageEndSketching);
    VTimeline().Play(false, false, ShowPlaying());
}

void TTimelineBar::PlaySelectedTransition() {
    const TVTransition* transition = VTimeline().Group()->Selection().Transition();
    if (!transition) return;
    VTimeline().Stop();
    VTimeline().Play(transition->AbsoluteA(), transition->AbsoluteB(), true, true, ShowPlaying());
}

/// Gives what to do when the playback has ended.
TEvent<> TTimelineBar::ShowPlaying() {
    btnPlay->SetPlaying(true);
    return [this] {
        btnPlay->SetPlaying(false);
        VTimeline().update();
    };
}

void TTimelineBar::UpdateBreadcrumb(TVGroup& group) {
    Breadcrumb->Clear();
    for (TVGroup* level = &group; level->Group(); level = level->Group()) Breadcrumb->Insert(0, level->Title(), level);
}

void TTimelineBar::UpdatePlayheadLabel() {
    lbPlayhead->SetCaption(FormatMilliseconds(Round(VTimeline().Playhead()), true));
}

void TTimelineBar::UpdateClipButtons() {
    const TVTimelineCommands& commands = VTimeline().Commands();
    btnSplit->setEnabled(commands.CanSplit());
    btnFreeze->setEnabled(commands.CanFreeze());
    btnShot->setEnabled(commands.CanShot());
}
