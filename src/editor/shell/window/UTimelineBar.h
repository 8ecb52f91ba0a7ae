// The bar above the timeline: the way into the edited group, the transport, and the commands at the playhead.
#pragma once

#include "controls/base/UControl.h"

class TVBreadcrumb;
class TVButton;
class TVButtonPlay;
class TVButtonRec;
class TVGroup;
class TVLabel;
class TVMeter;

class TTimelineBar : public TControl {
public:
    explicit TTimelineBar(QWidget* parent);

    /// From the playhead to the end, as a press on the play button does.
    void Play();
    /// Silently, and then puts the playhead back.
    void PlaySelectedTransition();

    void UpdateBreadcrumb(TVGroup& group);
    void UpdatePlayheadLabel();
    void UpdateClipButtons();

    TVButtonRec* btnAudioRec = nullptr;
    TVMeter* meterMic = nullptr;

private:
    void AddTransport();
    void AddSoundButtons();
    void AddClipButtons();
    void AddPlayheadLabel();
    void AddBreadcrumb();
    TVButton* AddButton(const QString& name, QChar glyph, const QString& hint, TEvent<> onClick);
    TEvent<> ShowPlaying();

    TVButtonPlay* btnPlay = nullptr;
    TVButton* btnSplit = nullptr;
    TVButton* btnFreeze = nullptr;
    TVButton* btnShot = nullptr;
    TVLabel* lbPlayhead = nullptr;
    TVBreadcrumb* Breadcrumb = nullptr;
};
