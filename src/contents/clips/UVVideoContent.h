// The base of the clips that show a video file: the frame under the playhead, and stills made from it.
#pragma once

#include <functional>

#include "contents/clips/UVTimedClip.h"
#include "model/boxes/UVResourceContent.h"

class TVApp;
class TVImage;
class TVResourceVideo;

extern template class TVTimedClip<TVResourceContent>;

class TVVideoContent : public TVTimedClip<TVResourceContent> {
public:
    /// How long a shot or a freeze lasts, in milliseconds.
    static constexpr float kStillDuration = 4000;
    static constexpr float kNoFrame = -1;

    /// The clip's alone, so that two clips of one file decode apart. Null while no video is loaded.
    TVResourceVideo* ResourceVideo() const;
    TFFmpegReader* Reader() const final;
    /// Of the video's pictures; empty while no video is loaded.
    TSizeF FrameSize() const;
    /// The source time of the frame that was painted last, or `kNoFrame`. While scrubbing it lags behind the playhead.
    float BitmapClock() const { return FBitmapClock; }

    /// Writes the reader's current frame, uncropped, to a ".png" file.
    [[nodiscard]] bool SaveFrame(const QString& fileName);
    // Both save the frame under the playhead and add it to the group as an image that looks like the clip; the caller
    // arranges the rows. When the frame cannot be saved they change nothing and give null. Once it is saved, and before
    // anything changes, they call `beforeChange`: the place for the undo step.
    /// The image lies one row further out.
    TVImage* Shot(const std::function<void()>& beforeChange = {});
    /// The image is selected and holds the clip still: the rest of the clip moves later, and with a clip of the median
    /// row so does everything that starts from the playhead on.
    TVImage* Freeze(const std::function<void()>& beforeChange = {});
    /// Why the last of these three failed.
    const QString& LastError() const { return FLastError; }

    /// The box takes the size of the frames and the clip the length of the file.
    bool Load(const QString& fileName) override;
    void Open(const TDocument& doc, bool loadResources) override;
    TDocument Save() const override;
    void Assign(const TVMedia& source) override;
    void Refresh() override;
    void Seek(float position) override;
    /// While buffering or exporting, waits for the frame of the playhead. Otherwise paints the frame at hand and asks
    /// for the right one, whose arrival is announced with `messageUpdateSurface`.
    void PaintContentTo(TD2DCanvas& canvas, const TMatrix& m) override;

protected:
    TVVideoContent();

    /// What `SaveFrame` writes for the `frame` of source time `clock`.
    virtual QImage StillOf(const QImage& frame, float /*clock*/) { return frame; }

private:
    using TNewFileName = QString (TVApp::*)(const QString& suffix) const;

    int WaveformIndex() const final { return AudioSpectrumIndex(); }
    void WriteFrame(const QString& fileName);
    /// The new file of the frame under the playhead; empty on failure.
    QString SaveStill(TNewFileName newFileName);
    TVImage& AddStill(const QString& title, const QString& fileName, const TVBasic& pose) const;
    void MakeRoomForFreeze();

    float FBitmapClock = kNoFrame;
    QString FLastError;
};
