// What video and audio clips share: a window on a file that runs in time, and that file's sound.
#pragma once

#include "contents/sound/UVAudioVolume.h"
#include "model/items/UVMedia.h"

class TFFmpegReader;

/// `TBase` is `TVMedia` for a clip that is only heard, and `TVResourceContent` for one that is seen too.
template <class TBase>
class TVTimedClip : public TBase {
public:
    TVAudioVolume AudioVolume;

    /// The source time that plays at the clip's start, in ms. Negative when the clip starts before its source.
    float MapA() const { return FMapA; }
    void SetMapA(float mapA) { FMapA = mapA; }
    /// The source time that plays `position` after the clip's start, kept within the file.
    float SourceTime(float position) const;
    /// The source time under the group's playhead.
    float SourcePosition() const { return SourceTime(this->LocalTime()); }
    /// The clip's own reader of its file; null without a resource.
    virtual TFFmpegReader* Reader() const = 0;

    void Assign(const TVMedia& source) override;
    // Moving the start uncovers or hides source; what plays at a given movie time stays.
    void TrimLeft() override;
    float MoveA(float delta) override;
    void Clone() override;
    void RestoreClone() override;
    void GetTimelineSnapValues(std::vector<float>& values) const override;
    void GetTimelineInsideSnapValues(std::vector<float>& values) const override;

    void Seek(float position) override;
    void StartBuffering() override;
    void StopBuffering() override;
    void Playback(std::span<float> samples, float clock) override;

protected:
    using TBase::TBase;

    /// The file's place in the waveform collection; -1 for none.
    virtual int WaveformIndex() const = 0;
    /// The waveform, and dashed lines where the source begins and ends inside the clip.
    void DrawTimelineInsideTo(TD2DCanvas& canvas, const TRectF& rect, float pixelsPerMill) const override;

    /// "AudioVolume" and "MapA". Throws `EDocumentError`.
    void OpenSourceKeys(const TDocument& doc);
    void SaveSourceKeys(TDocument& doc) const;

private:
    float SourceDuration() const;
    /// Where the source begins and ends, in the group's time.
    float SourceA() const { return this->A() - MapA(); }
    float SourceB() const { return this->A() + (SourceDuration() - MapA()); }

    TAtomicValue<float> FMapA;
    float FCloneMapA = 0;
};
