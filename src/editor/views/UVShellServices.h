// What the views need of the shell that stands above them: importing files, and the media dialogs.
#pragma once

#include <QStringList>

#include "platform/drawing/UGeometry.h"

class TVAudio;

/// The drag format of a library tile; its data is the file's path in UTF-8.
constexpr const char* kLibraryDragFormat = "application/x-clipwright-library-file";

/// Which part of a picture is shown, and which way round.
struct TVCropAndFlip {
    /// In the picture's pixels; empty for all of it.
    TRectF CropRect;
    bool FlipH = false;
    bool FlipV = false;
};

class TVShellServices {
public:
    virtual ~TVShellServices();

    /// Into the edited group, at its playhead and without a preview, each as an undo step of its own and all at
    /// `point`, which is in the group's coordinates. What fails of them is told in one message.
    virtual void ImportFiles(const QStringList& fileNames, TPointF point) = 0;
    /// As an audio clip that remembers the text it speaks.
    virtual void ImportSpeech(const QString& fileName, const QString& text) = 0;

    // The dialogs are modal. They change `crop` and return true when confirmed; `position` is in milliseconds.
    virtual bool CropImage(const QString& fileName, TVCropAndFlip& crop) = 0;
    virtual bool CropVideo(const QString& fileName, float position, TVCropAndFlip& crop) = 0;
    virtual bool CropScreen(const QString& fileName, float position, TVCropAndFlip& crop) = 0;
    virtual void ReconvertSpeech(TVAudio& audio) = 0;
};
