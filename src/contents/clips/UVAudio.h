// The clip of a sound file. It lives on the timeline only.
#pragma once

#include "contents/clips/UVTimedClip.h"
#include "model/items/UResourceBinding.h"

class TVResourceAudio;

extern template class TVTimedClip<TVMedia>;

class TVAudio final : public TVTimedClip<TVMedia> {
public:
    TVAudio();

    /// What is spoken, for a clip that was made from text; else empty.
    QString Text;

    const QString& Filename() const { return FBinding.Filename; }
    /// The clip's alone. Null while no sound is loaded.
    TVResourceAudio* ResourceAudio() const;
    TFFmpegReader* Reader() const override;
    /// The file's place in the waveform collection; -1 for none.
    int AudioSpectrumIndex() const { return FAudioSpectrumIndex; }
    /// The clip takes the length of the file. On failure it has no resource, and keeps its file name and span.
    bool Load(const QString& fileName);

    QString DefaultTitle() const override { return "Audio"; }
    void Open(const TDocument& doc, bool loadResources) override;
    TDocument Save() const override;
    void Assign(const TVMedia& source) override;

private:
    int WaveformIndex() const override { return FAudioSpectrumIndex; }
    void DrawTimelineInsideTo(TD2DCanvas& canvas, const TRectF& rect, float pixelsPerMill) const override;
    void Bind(const TResourceBinding& binding);

    TResourceBinding FBinding;
    int FAudioSpectrumIndex = -1;
};
