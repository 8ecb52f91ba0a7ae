// The pop-ups of the cursor effects of a screen clip: the drawn pointer, the click sound, the shadow, the highlight
// and the click rings. Each edits one record of the clip in place, with the panels' rules for steps and previews.
#pragma once

#include "contents/clips/UVScreen.h"
#include "editor/views/panels/frames/UPropFrame.h"

/// The base of the five frames. Each edits one record of the clip's cursor settings.
template <class TRecord>
class TPropCursorFrame : public TPropFrame<TVScreen, TRecord> {
protected:
    TPropCursorFrame(TVForm& form, const QString& name, QSize size, TRecord TVCursorSettings::*record,
                     void (TVScreen::*refresh)() = nullptr);
};

class TPropCursorCustom : public TPropCursorFrame<TVCursorCustom> {
public:
    static void Execute(TVForm& form, TVScreen& screen);

private:
    explicit TPropCursorCustom(TVForm& form);
};

class TPropCursorSound : public TPropCursorFrame<TVCursorSound> {
public:
    static void Execute(TVForm& form, TVScreen& screen);
    ~TPropCursorSound() override;

    /// The click sounds that are installed, sorted.
    static QStringList SoundFiles();

private:
    explicit TPropCursorSound(TVForm& form);
    void Play();

    QStringList FSoundFiles;
};

class TPropCursorShadow : public TPropCursorFrame<TVCursorShadow> {
public:
    static void Execute(TVForm& form, TVScreen& screen);

private:
    explicit TPropCursorShadow(TVForm& form);
};

class TPropCursorHighlight : public TPropCursorFrame<TVCursorHighlight> {
public:
    static void Execute(TVForm& form, TVScreen& screen);

private:
    explicit TPropCursorHighlight(TVForm& form);
};

class TPropCursorRings : public TPropCursorFrame<TVCursorRings> {
public:
    /// `record` is the rings of the left or of the right button.
    static void Execute(TVForm& form, TVScreen& screen, TVCursorRings TVCursorSettings::*record);

private:
    TPropCursorRings(TVForm& form, TVCursorRings TVCursorSettings::*record);
};
