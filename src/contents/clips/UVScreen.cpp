#include "contents/clips/UVScreen.h"

#include "contents/cursors/UCursorsCollection.h"
#include "contents/cursors/UCursorsReader.h"
#include "contents/sound/UVClickSound.h"
#include "foundation/canvas/UD2DCanvas.h"
#include "media/resources/UUtilsFile.h"
#include "platform/base/UNumbers.h"

namespace {

constexpr float kTimelineArrowSize = 8;

TPointF PositionOf(const TCursorSample& sample) {
    return TPointF::From(QPoint(sample.X, sample.Y));
}

/// Where the pointer's image has its top-left corner when its hot spot is on the sample.
TPointF CornerOf(const TCursorSample& sample, const TCursorsPointer& pointer) {
    return PositionOf(sample) - TPointF::From(QPoint(pointer.HotspotX(), pointer.HotspotY()));
}

}  // namespace

TVScreen::TVScreen() {
    FType = mediaScreen;
    FPages = {propActionContent, propScreenCursors, propVisualContentFxs, propVideoContentAudio};
}

TVScreen::~TVScreen() = default;

QString TVScreen::CursorsFilename() const {
    return CursorsFileName(Filename());
}

void TVScreen::BindTrack(int index) {
    FCursorsReader = CursorsCollection().At(index);
    if (FCursorsReader && FCursorsReader->Filename() != CursorsFilename()) FCursorsReader = nullptr;
    FCursorsIndex = FCursorsReader ? index : TCursorsCollection::kNone;
}

bool TVScreen::Load(const QString& fileName) {
    if (!TVVideoContent::Load(fileName)) return false;
    BindTrack(CursorsCollection().Load(CursorsFilename()));
    return HasCursorsFile(fileName);
}

void TVScreen::Open(const TDocument& doc, bool loadResources) {
    TVVideoContent::Open(doc, loadResources);
    OpenCursorKeys(doc);
    DropCursorPictures();
    BindTrack(loadResources ? CursorsCollection().Load(CursorsFilename()) : doc["CursorsIndex"].ToInteger());
}

TDocument TVScreen::Save() const {
    TDocument doc = TVVideoContent::Save();
    SaveCursorKeys(doc);
    doc.Set("CursorsIndex", FCursorsIndex);
    return doc;
}

void TVScreen::Assign(const TVMedia& source) {
    TVVideoContent::Assign(source);
    if (const auto* screen = dynamic_cast<const TVScreen*>(&source)) {
        SetCursorSettings(*screen);
        BindTrack(CursorsCollection().Load(CursorsFilename()));
    }
}

void TVScreen::ApplyFrom(const TVMedia& source, int verb) {
    TVVideoContent::ApplyFrom(source, verb);
    if (verb == kApplyCursors) SetCursorSettings(dynamic_cast<const TVScreen&>(source));
}

void TVScreen::SetCursorSettings(const TVCursorSettings& settings) {
    TVCursorSettings::operator=(settings);
    DropCursorPictures();
}

void TVScreen::Refresh() {
    TVVideoContent::Refresh();
    DropCursorPictures();
}

void TVScreen::DropCursorPictures() {
    FPainter.DropShadows();
    FPainter.DropHighlight();
}

void TVScreen::PaintContentTo(TD2DCanvas& canvas, const TMatrix& m) {
    TVVideoContent::PaintContentTo(canvas, m);
    if (!Resource() || !ShowsPointer() || BitmapClock() == kNoFrame) return;
    const auto clock = Round<std::int64_t>(BitmapClock());
    const TCursorSample& sample = FCursorsReader->Seek(clock);
    if (!ShownPart(FrameSize()).Contains(PositionOf(sample))) return;

    const TCursorsPointer& pointer = FCursorsReader->PointerOf(sample);
    // A flipped recording mirrors its pointer too, which so points at what it pointed at, as it does in a still.
    canvas.DeviceContext().SetTransform(PictureMatrix(FrameSize(), m));
    FPainter.PaintHighlight(canvas, CornerOf(sample, pointer));
    FPainter.PaintRings(canvas, *FCursorsReader, clock);
    FPainter.PaintPointer(canvas, CornerOf(sample, pointer), pointer);
}

QImage TVScreen::StillOf(const QImage& frame, float clock) {
    if (!ShowsPointer()) return frame;
    const TCursorSample& sample = FCursorsReader->Seek(Round<std::int64_t>(clock));
    const TCursorsPointer& pointer = FCursorsReader->PointerOf(sample);
    QImage still = frame.copy();
    TD2DCanvas canvas;
    canvas.SetTarget(&still);
    canvas.BeginDraw();
    FPainter.PaintHighlight(canvas, CornerOf(sample, pointer));
    FPainter.PaintPointer(canvas, CornerOf(sample, pointer), pointer);
    canvas.EndDraw();
    return still;
}

void TVScreen::DrawTimelineInsideTo(TD2DCanvas& canvas, const TRectF& rect, float pixelsPerMill) const {
    TVVideoContent::DrawTimelineInsideTo(canvas, rect, pixelsPerMill);
    if (!Visible() || !Resource() || !FCursorsReader) return;

    TDeviceContext& context = canvas.DeviceContext();
    const TMatrix saved = context.Transform();
    const TShape arrow = MakeArrowGeometry(kTimelineArrowSize);
    const auto drawClicks = [&](const std::vector<TCursorClick>& clicks, void (TD2DCanvas::*draw)(const TShape&)) {
        for (const TCursorClick& click : clicks) {
            const float time = static_cast<float>(click.Time) - MapA();
            const float x = rect.Left + time * pixelsPerMill;
            if (time > Duration() || x > context.Size().Width) break;
            if (time < 0 || x < -kTimelineArrowSize) continue;
            context.SetTransform(TMatrix::Translation(x, rect.Top));
            (canvas.*draw)(arrow);
        }
    };
    canvas.SetBrush(kWhite);
    canvas.SetPen(kWhite);
    drawClicks(FCursorsReader->Track().LeftClicks, &TD2DCanvas::FillGeometry);
    drawClicks(FCursorsReader->Track().RightClicks, &TD2DCanvas::DrawGeometry);
    context.SetTransform(saved);
}

void TVScreen::StartBuffering() {
    if (Buffering()) return;
    if (ShowsPointer() && CursorsLeftClickSound.Enabled && !FCursorsReader->Track().LeftClicks.empty()) {
        SetClickSound(std::make_unique<TVClickSound>(FCursorsReader, CursorsLeftClickSound.Path()));
    }
    TVVideoContent::StartBuffering();
}

void TVScreen::StopBuffering() {
    SetClickSound(nullptr);
    TVVideoContent::StopBuffering();
}

void TVScreen::SetClickSound(std::unique_ptr<TVClickSound> sound) {
    const std::scoped_lock lock(FClickSoundMutex);
    FClickSound = std::move(sound);
}

void TVScreen::Playback(std::span<float> samples, float clock) {
    TVVideoContent::Playback(samples, clock);
    const std::scoped_lock lock(FClickSoundMutex);
    if (FClickSound) FClickSound->Playback(samples, Round<std::int64_t>(clock + MapA()), CursorsLeftClickSound.Volume);
}
