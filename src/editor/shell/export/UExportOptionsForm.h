// The export options: format, quality, frame rate, output size and web player of the movie, before it is published.
#pragma once

#include <array>

#include "controls/dialogs/UDialog.h"
#include "platform/document/UDocument.h"

class TVBulletNavigation;
class TVButton;
class TVComboBox;
class TVFormButton;
class TVFormatCollection;
class TVLabel;
class TVMovie;
class TVNotebook;
class TVNotebookPage;
class QLabel;
class QLineEdit;
struct TVMovieCustom;
struct TVMoviePlayer;

class TExportOptionsForm : public TDialog {
public:
    /// True when the user chose Publish. However the window closes, the movie keeps what was set in it.
    static bool Execute(TVMovie& movie);

private:
    explicit TExportOptionsForm(TVMovie& movie);

    void AddFormatPage(TVNotebookPage& page);
    void AddDimensionsPage(TVNotebookPage& page);
    void AddPlayerPage(TVNotebookPage& page);
    void AddFooter();

    void LoadFromMovie();
    void SaveToMovie() const;
    /// What a close would write back now, as the movie's file holds it; the movie stays as it is.
    std::array<TDocument, 3> WrittenBack() const;
    void WriteBack(TVFormatCollection& formats, TVMovieCustom& custom, TVMoviePlayer& player) const;
    void ShowFormat(int index);
    void ShowPage(int page);
    void UpdateSizeDescription();
    void UpdatePlayerPanel();
    void closeEvent(QCloseEvent* event) override;

    TVMovie& FMovie;
    bool FLoading = false;
    bool FPublished = false;
    /// What a close that changes nothing writes back.
    std::array<TDocument, 3> FUnchanged;

    TVNotebook* ntbPages = nullptr;
    TVBulletNavigation* Navigation = nullptr;
    TVButton* btPublish = nullptr;

    TVComboBox* cbFormat = nullptr;
    TVNotebook* ntbFormats = nullptr;
    TVLabel* lbMP4Quality = nullptr;
    TVLabel* lbMP4FrameRate = nullptr;
    TVLabel* lbWEBMQuality = nullptr;
    TVLabel* lbWEBMFrameRate = nullptr;
    TVLabel* lbWMVQuality = nullptr;
    TVLabel* lbWMVFrameRate = nullptr;
    TVLabel* lbGIFFrameRate = nullptr;
    QLabel* lbNotice = nullptr;

    TVComboBox* cbCustomDimensions = nullptr;
    QWidget* pnlCustomDimensions = nullptr;
    TVLabel* lbCustomWidth = nullptr;
    TVLabel* lbCustomHeight = nullptr;
    TVLabel* lbCustomSizeDescription = nullptr;
    TVButton* btnCustomReset = nullptr;
    TVButton* btCustomKeepAspectRatio = nullptr;
    TVFormButton* btnPreset = nullptr;

    TVComboBox* cbPlayer = nullptr;
    QWidget* pnlPlayer = nullptr;
    TVComboBox* cbPlayButton = nullptr;
    TVComboBox* cbPlayerAtEndAction = nullptr;
    QLineEdit* edPlayerAtEndURL = nullptr;
};

/// The height that keeps the movie's proportions at `width`, with the ratio taken in single precision.
int KeepAspectHeight(int width, int movieWidth, int movieHeight);
