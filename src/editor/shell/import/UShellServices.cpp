#include "editor/shell/import/UShellServices.h"

#include "editor/shell/dialogs/media/UViewImage.h"
#include "editor/shell/dialogs/media/UViewVideo.h"
#include "editor/shell/dialogs/speech/UVTTSEditor.h"
#include "editor/shell/import/UVImporter.h"
#include "editor/shell/window/UMovieFiles.h"

void TShellServices::ImportFiles(const QStringList& fileNames, TPointF point) {
    ImportReporting([&] {
        bool isImported = false;
        for (const QString& fileName : fileNames) isImported |= TVImporter::ImportFile(fileName, false, point);
        return isImported;
    });
}

void TShellServices::ImportSpeech(const QString& fileName, const QString& text) {
    ImportReporting([&] { return TVImporter::ImportAudio(fileName, text); });
}

bool TShellServices::CropImage(const QString& fileName, TVCropAndFlip& crop) {
    return TViewImage::Execute(fileName, crop);
}

bool TShellServices::CropVideo(const QString& fileName, float position, TVCropAndFlip& crop) {
    return TViewVideo::Execute(fileName, position, true, crop);
}

bool TShellServices::CropScreen(const QString& fileName, float position, TVCropAndFlip& crop) {
    // A recording is shown as it was taken, so that its cursor track stays on it.
    return TViewVideo::Execute(fileName, position, false, crop);
}

void TShellServices::ReconvertSpeech(TVAudio& audio) {
    TVTTSEditor::Execute(&audio);
}
