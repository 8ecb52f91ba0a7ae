// The clip of a screen recording: a video, over which the pointer is drawn from the cursor track beside the file.
#pragma once

#include <mutex>

#include "contents/clips/UVVideoContent.h"
#include "contents/cursors/UVCursorPainter.h"

class TVClickSound;

/// The verb of `ApplyFrom` that copies the cursor settings.
constexpr int kApplyCursors = 0;

/// The cursor settings are plain members: `screen.CursorsShadow.Blur = 4`, and then the matching `RefreshCursors...`.
class TVScreen final : public TVVideoContent, public TVCursorSettings {
public:
    TVScreen();
    ~TVScreen() override;

    QString CursorsFilename() const;
    /// The track's place in the `CursorsCollection`; -1 without a track.
    int CursorsIndex() const { return FCursorsIndex; }
    /// Null without a track.
    const TCursorsReader* CursorsReader() const { return FCursorsReader.get(); }

    // Each drops the pictures that were made from one effect's settings.
    void RefreshCursorsCustom() { FPainter.DropArrow(); }
    void RefreshCursorsShadow() { FPainter.DropShadows(); }
    void RefreshCursorsHightlight() { FPainter.DropHighlight(); }

    QString DefaultTitle() const override { return "Screen recording"; }
    /// False for a video without a track file. One whose track is damaged loads, and shows no pointer.
    bool Load(const QString& fileName) override;
    void Open(const TDocument& doc, bool loadResources) override;
    TDocument Save() const override;
    void Assign(const TVMedia& source) override;
    void ApplyFrom(const TVMedia& source, int verb) override;
    void Refresh() override;
    /// The pointer is that of the frame on screen, not of the playhead.
    void PaintContentTo(TD2DCanvas& canvas, const TMatrix& m) override;
    void StartBuffering() override;
    void StopBuffering() override;
    void Playback(std::span<float> samples, float clock) override;

private:
    QImage StillOf(const QImage& frame, float clock) override;
    void DrawTimelineInsideTo(TD2DCanvas& canvas, const TRectF& rect, float pixelsPerMill) const override;
    bool ShowsPointer() const { return FCursorsReader && CursorsVisible; }
    void BindTrack(int index);
    void SetCursorSettings(const TVCursorSettings& settings);
    void DropCursorPictures();
    void SetClickSound(std::unique_ptr<TVClickSound> sound);

    int FCursorsIndex = -1;
    std::shared_ptr<const TCursorsReader> FCursorsReader;
    TVCursorPainter FPainter{*this};
    std::mutex FClickSoundMutex;
    /// Exists while the clip buffers and has clicks to sound.
    std::unique_ptr<TVClickSound> FClickSound;
};
