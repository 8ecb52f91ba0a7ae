// The time machine: a track bar that travels through the snapshots of the undo history.
#pragma once

#include "controls/base/UControl.h"

class TVButton;
class TVForm;
class TVTrackBar;

class TVHistoryFrame : public TControl {
public:
    /// Fills a form that is dropping down. An edit since the last snapshot is stored first, so that travel loses none.
    static void Execute(TVForm& form);

private:
    explicit TVHistoryFrame(TVForm& form);

    TVButton* AddStepButton(const QString& name, const QString& glyph, const QString& hint, int step);
    void UpdateTrackbar();
    void UpdateButtons();

    TVTrackBar* Trackbar;
    TVButton* btUndo;
    TVButton* btRedo;
};
