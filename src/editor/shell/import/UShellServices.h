// What the shell does for the views.
#pragma once

#include "editor/views/UVShellServices.h"

class TShellServices final : public TVShellServices {
public:
    void ImportFiles(const QStringList& fileNames, TPointF point) override;
    void ImportSpeech(const QString& fileName, const QString& text) override;
    bool CropImage(const QString& fileName, TVCropAndFlip& crop) override;
    bool CropVideo(const QString& fileName, float position, TVCropAndFlip& crop) override;
    bool CropScreen(const QString& fileName, float position, TVCropAndFlip& crop) override;
    void ReconvertSpeech(TVAudio& audio) override;
};
