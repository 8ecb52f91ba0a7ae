// The settings of what a screen recording adds to its pointer. Lengths are pixels of the video; opacities run to 1.
//
// `Reset` puts the settings back to their defaults and leaves the switch alone. `Open` reads an absent key as zero.
#pragma once

#include <QString>

#include "platform/base/UAtomicValue.h"
#include "platform/document/UDocument.h"
#include "platform/drawing/UColor.h"

/// A drawn arrow in place of the recorded pointer.
struct TVCursorCustom {
    bool Enabled = false;
    /// The arrow's width.
    float Size = 32;
    TColor Color = kWhite;
    /// Of the fill.
    float Opacity = 0.9f;
    /// 0 for none.
    float OutlineSize = 2;
    TColor OutlineColor = 0xC08000;

    void Reset() { *this = {.Enabled = Enabled}; }
    void Open(const TDocument& doc);
    TDocument Save() const;
};

/// A sound at every left click.
struct TVCursorSound {
    bool Enabled = true;
    /// The name of a file in `Folder`.
    QString Filename = "Click 11.wav";
    /// The audio thread reads it.
    TAtomicValue<float> Volume = 0.1f;

    /// Where the click sounds are installed, ending in "/".
    static QString Folder();
    /// Always inside `Folder`: only the last component of `Filename` counts.
    QString Path() const;

    void Reset() { *this = {.Enabled = Enabled}; }
    void Open(const TDocument& doc);
    TDocument Save() const;
};

struct TVCursorShadow {
    bool Enabled = false;
    /// Degrees: 0 is to the right and 90 downwards.
    float Angle = 45;
    TColor Color = kBlack;
    float Offset = 3;
    float Opacity = 0.4f;
    /// The standard deviation.
    float Blur = 2;

    void Reset() { *this = {.Enabled = Enabled}; }
    void Open(const TDocument& doc);
    TDocument Save() const;
};

/// A disc under the pointer.
struct TVCursorHighlight {
    bool Enabled = false;
    TColor Color = kYellow;
    float Radius = 32;
    /// The standard deviation; 0 for a sharp edge.
    float Blur = 3;
    float Opacity = 0.6f;

    void Reset() { *this = {.Enabled = Enabled}; }
    void Open(const TDocument& doc);
    TDocument Save() const;
};

/// A ring that grows and fades from every click of one button.
struct TVCursorRings {
    bool Enabled = false;
    TColor Color = kRed;
    /// At the end.
    float Radius = 100;
    /// The width of the line. An absent key reads as this default.
    float Size = 3;
    /// At the click.
    float Opacity = 0.5f;
    /// Milliseconds.
    float Duration = 600;

    void Reset() { *this = {.Enabled = Enabled}; }
    void Open(const TDocument& doc);
    TDocument Save() const;
};

/// Everything about the pointer of one screen recording that "Apply to all" hands on.
struct TVCursorSettings {
    /// Off, there is no pointer, no effect and no click sound.
    bool CursorsVisible = true;
    /// These two leave the highlight and the rings alone. The pointer grows from the top-left corner of its image.
    float CursorsScale = 1;
    float CursorsOpacity = 1;
    TVCursorCustom CursorsCustom;
    TVCursorSound CursorsLeftClickSound;
    TVCursorShadow CursorsShadow;
    TVCursorHighlight CursorsHighlight;
    TVCursorRings CursorsLeftClickRings;
    TVCursorRings CursorsRightClickRings{.Color = 0xC08000};

    /// Throws `EDocumentError`.
    void OpenCursorKeys(const TDocument& doc);
    void SaveCursorKeys(TDocument& doc) const;
};
