#include "contents/clips/UVAudio.h"

#include "foundation/canvas/UD2DCanvas.h"
#include "media/resources/UVResourceAudio.h"
#include "media/waveform/UVAudioSpectrumCollection.h"
#include "platform/base/UNumbers.h"
#include "platform/text/UFonts.h"
#include "resources/UGlyphs.h"

namespace {

constexpr float kTextInsetX = 3;
constexpr float kTextInsetY = 5;

}  // namespace

TVAudio::TVAudio() {
    FType = mediaAudio;
    FPages = {propAudioVolume};
    FIcon = kGlyphItemPicture;
    FCapabilities = {mediaCanResize, mediaCanSplit, mediaCanTrim, mediaCanBuffer};
    FEthnicColor = 0x8A7C5F;
}

TVResourceAudio* TVAudio::ResourceAudio() const {
    return static_cast<TVResourceAudio*>(FBinding.Resource);
}

TFFmpegReader* TVAudio::Reader() const {
    return ResourceAudio() ? &ResourceAudio()->Reader() : nullptr;
}

void TVAudio::Bind(const TResourceBinding& binding) {
    FBinding = binding;
    FAudioSpectrumIndex =
        binding.Resource ? VAudioSpectrumCollection().Load(binding.Filename) : TVAudioSpectrumCollection::kNone;
}

bool TVAudio::Load(const QString& fileName) {
    TVResource* resource = LoadResource(fileName, resourceAudio);
    Bind({resource ? fileName : Filename(), resource});
    if (resource) SetB(A() + Reader()->Duration());
    return resource;
}

void TVAudio::Open(const TDocument& doc, bool loadResources) {
    TVTimedClip::Open(doc, loadResources);
    Bind(OpenResourceBinding(doc, resourceAudio, loadResources));
    Text = doc["Text"].ToString({});
    OpenSourceKeys(doc);
}

TDocument TVAudio::Save() const {
    TDocument doc = TVTimedClip::Save();
    SaveResourceBinding(doc, FBinding);
    doc.Set("Text", Text);
    SaveSourceKeys(doc);
    return doc;
}

void TVAudio::Assign(const TVMedia& source) {
    if (const auto* audio = dynamic_cast<const TVAudio*>(&source)) {
        Bind({audio->Filename(), LoadResource(audio->Filename(), resourceAudio)});
        Text = audio->Text;
    }
    TVTimedClip::Assign(source);
}

void TVAudio::DrawTimelineInsideTo(TD2DCanvas& canvas, const TRectF& rect, float pixelsPerMill) const {
    TVTimedClip::DrawTimelineInsideTo(canvas, rect, pixelsPerMill);
    if (!Visible() || !Reader() || Text.isEmpty()) return;

    // The text keeps clear of the handles on the block's ends.
    const TRectF textRect = rect.Inflated(-kTextInsetX - kTimelineHandleSize / 2.f, -kTextInsetY);
    canvas.SetFontName(kDefaultFontFamily);
    canvas.SetFontColor(Locked() ? kSilver : kWhite);
    canvas.Font.Height = -std::max(Round(textRect.Height() / 3), Round(MedianTall() / 4));
    canvas.TextRect(textRect, QString(Text).replace("\r\n", " ").replace('\n', ' '),
                    {TTextFlag::SingleLine, TTextFlag::VerticalCenter, TTextFlag::NoPrefix});
}
