#include "contents/clips/UVTimedClip.h"

#include "foundation/canvas/UD2DCanvas.h"
#include "foundation/math/UUtilsMath.h"
#include "media/reader/UFFmpegReader.h"
#include "media/waveform/UVAudioSpectrum.h"
#include "media/waveform/UVAudioSpectrumCollection.h"
#include "model/boxes/UVResourceContent.h"
#include "model/items/UStoredValues.h"
#include "model/items/UVRenderingParams.h"
#include "platform/base/UNumbers.h"

template <class TBase>
float TVTimedClip<TBase>::SourceDuration() const {
    return Reader() ? Reader()->Duration() : 0;
}

template <class TBase>
float TVTimedClip<TBase>::SourceTime(float position) const {
    return Clamp(MapA() + position, 0, SourceDuration());
}

template <class TBase>
void TVTimedClip<TBase>::OpenSourceKeys(const TDocument& doc) {
    AudioVolume.Open(doc["AudioVolume"].AsDocument());
    FMapA = OpenTime(doc["MapA"]);
}

template <class TBase>
void TVTimedClip<TBase>::SaveSourceKeys(TDocument& doc) const {
    doc.Set("AudioVolume", AudioVolume.Save());
    doc.Set("MapA", MapA());
}

template <class TBase>
void TVTimedClip<TBase>::Assign(const TVMedia& source) {
    if (const auto* clip = dynamic_cast<const TVTimedClip*>(&source)) {
        AudioVolume = clip->AudioVolume;
        FMapA = clip->FMapA;
    }
    TBase::Assign(source);
}

template <class TBase>
void TVTimedClip<TBase>::TrimLeft() {
    FMapA = MapA() + this->LocalTime();
    TBase::TrimLeft();
}

template <class TBase>
float TVTimedClip<TBase>::MoveA(float delta) {
    const float a = TBase::MoveA(delta);
    FMapA = FCloneMapA + (a - this->CloneA());
    return a;
}

template <class TBase>
void TVTimedClip<TBase>::Clone() {
    FCloneMapA = MapA();
    TBase::Clone();
}

template <class TBase>
void TVTimedClip<TBase>::RestoreClone() {
    FMapA = FCloneMapA;
    TBase::RestoreClone();
}

template <class TBase>
void TVTimedClip<TBase>::GetTimelineSnapValues(std::vector<float>& values) const {
    TBase::GetTimelineSnapValues(values);
    if (!Reader()) return;
    if (MapA() < 0) values.push_back(SourceA());
    if (SourceB() < this->B()) values.push_back(SourceB());
}

template <class TBase>
void TVTimedClip<TBase>::GetTimelineInsideSnapValues(std::vector<float>& values) const {
    TBase::GetTimelineInsideSnapValues(values);
    if (Reader()) values.insert(values.end(), {SourceA(), SourceB()});
}

template <class TBase>
void TVTimedClip<TBase>::DrawTimelineInsideTo(TD2DCanvas& canvas, const TRectF& rect, float pixelsPerMill) const {
    constexpr float kMarkInset = 2;
    TBase::DrawTimelineInsideTo(canvas, rect, pixelsPerMill);
    if (!this->Visible() || !Reader()) return;

    const TVAudioSpectrum* waveform = VAudioSpectrumCollection().At(WaveformIndex());
    if (waveform && AudioVolume.Volume > 0)
        waveform->Draw(canvas, rect, pixelsPerMill, MapA(), AudioVolume.Volume, kWhite);

    canvas.SetPen(kBlack, 1, TPenStyle::Dash);
    // A clip can be trimmed to where its source has not begun or is over, and no mark may land on its neighbours.
    for (const float time : {SourceA(), SourceB()}) {
        if (!InRangeExclusive(time, this->A(), this->B())) continue;
        const float x = rect.Left + (time - this->A()) * pixelsPerMill;
        canvas.DrawVerticalLine(x, rect.Top + kMarkInset, rect.Bottom - kMarkInset);
    }
}

template <class TBase>
void TVTimedClip<TBase>::Seek(float position) {
    if (Reader()) Reader()->Seek(Round<std::int64_t>(SourceTime(position)));
}

template <class TBase>
void TVTimedClip<TBase>::StartBuffering() {
    if (Reader()) Reader()->StartBuffering();
    TBase::StartBuffering();
}

template <class TBase>
void TVTimedClip<TBase>::StopBuffering() {
    if (Reader()) Reader()->StopBuffering();
    TBase::StopBuffering();
}

template <class TBase>
void TVTimedClip<TBase>::Playback(std::span<float> samples, float clock) {
    if (!Reader()) return;
    TFFmpegReaderAudio& audio = Reader()->Audio();
    const std::size_t frameCount = samples.size() / audio.Channels;
    const auto frames = static_cast<float>(frameCount);
    const float blockDuration = frames * 1000 / static_cast<float>(audio.SampleRate);
    audio.Playback(samples, {.Target = clock + MapA(),
                             .Volume = AudioVolume.Gain(clock, this->Duration()),
                             .Wait = RenderingParams().Wait(),
                             .EndVolume = AudioVolume.Gain(clock + blockDuration, this->Duration())});
}

template class TVTimedClip<TVMedia>;
template class TVTimedClip<TVResourceContent>;
