// The option frames that the source switches of the main window open: frame rate, format, cursors, device and volume.
#pragma once

#include "controls/base/UControl.h"

class TVComboBox;
class TVForm;
class TVLabel;
class TVTrackBar;
class TWASAudioRecorder;

namespace recorder {

/// Acts on the settings and the captures at once. Loading its values fires none of its handlers.
class TPropRecFrame : public TControl {
protected:
    explicit TPropRecFrame(TVForm& form, const QString& name);

    TVLabel& AddFrameRate(int highest);
    TVComboBox& AddCombo(const QString& name, const QString& caption, const QStringList& items);
    TVTrackBar& AddVolume(TWASAudioRecorder& capture);
    /// Sizes the form to the rows and loads the values.
    void Finish();
    virtual void Load() = 0;

    TVForm& Form() const { return FForm; }
    /// While true, the handlers do nothing.
    bool FLoading = false;

private:
    TControl& AddRow(const QString& caption);

    TVForm& FForm;
};

/// Selects the item equal to `text` in any letter case; none when none is.
void SelectText(TVComboBox& combo, const QString& text);

class TPropRecDesktop : public TPropRecFrame {
public:
    static TPropRecDesktop& Execute(TVForm& form);

private:
    explicit TPropRecDesktop(TVForm& form);
    void Load() override;

    TVLabel* lbFrameRate;
    TVComboBox* cbFormat;
    TVComboBox* cbCursors;
};

class TPropRecWebcam : public TPropRecFrame {
public:
    static TPropRecWebcam& Execute(TVForm& form);

private:
    explicit TPropRecWebcam(TVForm& form);
    void Load() override;

    TVLabel* lbFrameRate;
    TVComboBox* cbFormat;
    TVComboBox* cbDevice;
};

class TPropRecMicrophone : public TPropRecFrame {
public:
    static TPropRecMicrophone& Execute(TVForm& form);

private:
    explicit TPropRecMicrophone(TVForm& form);
    void Load() override;

    TVComboBox* cbFormat;
    TVComboBox* cbDevice;
    TVTrackBar* trkVolume;
};

class TPropRecComputerAudio : public TPropRecFrame {
public:
    static TPropRecComputerAudio& Execute(TVForm& form);

private:
    explicit TPropRecComputerAudio(TVForm& form);
    void Load() override;

    TVComboBox* cbFormat;
    TVTrackBar* trkVolume;
};

}  // namespace recorder
