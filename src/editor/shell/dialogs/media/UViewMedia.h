// What the image and the video dialogs share: a picture to mirror and crop under a tool bar, and a drop-down with the
// file's details.
#pragma once

#include "controls/dialogs/UDialog.h"
#include "editor/views/UVShellServices.h"

class TVButton;
class TVForm;
class TVFormButton;
class TVLabel;
class TVViewer;

/// The file's name, format, size and dimensions, and those of the crop.
class TViewDetails : public TControl {
public:
    /// Fills `form` with a new frame.
    static TViewDetails& Execute(TVForm& form);

    /// `size` is the picture's; `crop` is shown when `showCrop`.
    void SetParams(const QString& fileName, QSize size, const TRectF& crop, bool showCrop);

private:
    explicit TViewDetails(TVForm& form);

    TVLabel* AddRow(const QString& caption, const QString& name);

    QString FFilename;
    TVLabel* lbName = nullptr;
    TVLabel* lbFormat = nullptr;
    TVLabel* lbSize = nullptr;
    TVLabel* lbDimensions = nullptr;
    TVLabel* lbNewDimensions = nullptr;
};

/// Closed with "Done", it hands back the viewer's flips and crop rectangle, which is the whole picture while cropping
/// is off. Cancel, Esc and the close box leave them as they were.
class TViewMedia : public TDialog {
public:
    TVViewer& Viewer() const { return *FViewer; }

protected:
    TViewMedia(const QString& fileName, QSize clientSize);

    /// Gives the viewer the flips, and the crop when there is one; call once the picture is in the viewer.
    void ShowCrop(const TVCropAndFlip& crop);
    /// Shows the dialog, and true with the result in `crop` when it was closed with "Done".
    bool Run(TVCropAndFlip& crop);
    bool IsDone() const { return FDone; }
    const QString& Filename() const { return FFilename; }

    /// The details drop-down shows nothing while this is false.
    virtual bool IsLoaded() const = 0;
    /// Whether the details show the crop's size also while cropping is off.
    virtual bool AlwaysShowsCrop() const = 0;

    void SetFlipsEnabled(bool enabled);

private:
    void AddToolBar();
    TVButton* AddToggle(const QString& name, QChar glyph, const QString& hint, int group);
    void SetCropping(bool cropping);
    void OpenCropMenu(QPoint globalPosition);

    QString FFilename;
    TVViewer* FViewer = nullptr;
    bool FDone = false;

    QWidget* pnlToolbar = nullptr;
    TVFormButton* btnDetails = nullptr;
    TVButton* btnFlipH = nullptr;
    TVButton* btnFlipV = nullptr;
    TVButton* btnCrop = nullptr;
    TVButton* btnDone = nullptr;
    TVButton* btnCancel = nullptr;
    TVLabel* lbCropHint = nullptr;
};
