#include "editor/shell/import/UShellServices.h"

#include "editor/shell/import/UVImporter.h"

void TShellServices::ImportFile(const QString& fileName, TPointF point) {
    TVImporter::ImportFile(fileName, false, point);
}

void TShellServices::ImportSpeech(const QString& fileName, const QString& text) {
    TVImporter::ImportAudio(fileName, text);
}

bool TShellServices::CropImage(const QString&, TVCropAndFlip&) {
    return true;  // TODO: open the image dialog.
}

bool TShellServices::CropVideo(const QString&, float, TVCropAndFlip&) {
    return false;  // TODO: open the video dialog.
}

bool TShellServices::CropScreen(const QString&, float, TVCropAndFlip&) {
    return false;  // TODO: open the video dialog.
}

void TShellServices::ReconvertSpeech(TVAudio&) {
    // TODO: open the text-to-speech dialog.
}
