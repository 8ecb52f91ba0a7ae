#include "contents/annotations/UAnnotations.h"

#include <QPainter>

#include "contents/UContents.h"
#include "contents/annotations/shapes/UVCircle.h"
#include "contents/annotations/shapes/UVRectangle.h"
#include "contents/annotations/strokes/UVArrow.h"
#include "contents/annotations/strokes/UVSketch.h"
#include "contents/annotations/text/UVCallout.h"
#include "contents/annotations/text/UVPopup.h"
#include "contents/annotations/text/UVTitle.h"
#include "model/items/UVRenderingParams.h"
#include "model/transitions/UVTransition.h"
#include "support/UTestAnnotations.h"

namespace {

struct TKind {
    TVMediaType Type;
    /// The last keys of its document, in their order.
    std::vector<std::string> Keys;
    /// Those of them that apply-to-all copies.
    std::vector<std::string> StyleKeys;
};

const std::vector<std::string> kPaintKeys = {"FillOutlineMode", "Fill", "Outline"};

const TKind kKinds[] = {
    {mediaText, {"TextFormat", "TextRenderer"}, {}},
    {mediaTitle, {"Style", "Outline", "Fill"}, {"Outline", "Fill"}},
    {mediaCallout, {"AnchorPoint", "AnchorShape", "AnchorSize", "Fill"}, {"Fill"}},
    {mediaPopup, {"AnchorPoint", "Shape", "PointerSize", "FillOutlineMode", "Fill", "Outline"}, kPaintKeys},
    {mediaLine, {"Size", "Color", "Point1", "Point2"}, {"Size", "Color"}},
    {mediaArrow,
     {"Width", "Height", "TipWidth", "TipHeight", "TipAngle", "Tail", "TailScale", "FillOutlineMode", "Fill",
      "Outline"},
     kPaintKeys},
    {mediaCircle, {"Radius", "FillOutlineMode", "Fill", "Outline"}, kPaintKeys},
    {mediaCircleFocus, {"Radius", "Opacity"}, {"Opacity"}},
    {mediaRectangle, {"Width", "Height", "FillOutlineMode", "Fill", "Outline"}, kPaintKeys},
    {mediaRectangleFocus, {"Width", "Height", "Opacity"}, {"Opacity"}},
    {mediaSketch, {"Segments", "Pressure", "FillOutlineMode", "Fill", "Outline"}, kPaintKeys},
    {mediaProgressBar, {"Width", "Height", "Background", "Fill"}, {"Background", "Fill"}},
    {mediaStep, {"Radius", "Outline", "Fill"}, {"Outline", "Fill"}},
    {mediaCircleSpotlight, {"Radius"}, {}},
};

/// Every number changed, and every ordinal to another valid one.
TValue Changed(const TValue& value) {
    if (value.Is<double>()) return value.AsDouble() + 2;
    if (value.Is<std::int32_t>()) return value.AsInteger() == 1 ? 2 : 1;
    if (!value.Is<TDocument>()) return value;
    TDocument doc;
    for (const auto& [name, member] : value.AsDocument().Members()) doc.Set(name, Changed(member));
    return doc;
}

/// A loop that speeds up, and a slow underline.
void Scribble(TVSketch& sketch) {
    for (int i = 0; i < 60; ++i) {
        const float turn = i * i / 260.0f;
        sketch.AddSegmentPoint({i * 3.0f - 90 + 35 * std::cos(turn), 45 * std::sin(turn) - 10});
    }
    sketch.AddSegment();
    for (int i = 0; i < 30; ++i) sketch.AddSegmentPoint({i * 6.0f - 90, 60 + i % 2 * 1.0f});
}

class Annotations : public testing::Test {
protected:
    Annotations() { RegisterContents(); }

    static TVVisualContent& Add(TVMediaType type, TVGroup& group) {
        auto& item = dynamic_cast<TVVisualContent&>(*TVMedia::CreateClass(type, group));
        if (auto* sketch = dynamic_cast<TVSketch*>(&item)) Scribble(*sketch);
        return item;
    }

    TVGroup Root;
};

TEST_F(Annotations, StoreTheirOwnKeysLastAndInOrder) {
    for (const TKind& kind : kKinds) {
        const TDocument doc = Add(kind.Type, Root).Save();
        std::vector<std::string> last;
        for (const TMember& member : std::span(doc.Members()).last(kind.Keys.size())) last.push_back(member.Name);
        EXPECT_EQ(last, kind.Keys);
    }
    const TDocument circle = Add(mediaCircle, Root).Save();
    EXPECT_EQ(circle["Outline"], TValue(TDocument{{"Color", 255}, {"Size", 6.0}, {"Opacity", 1.0}}));
    EXPECT_EQ(circle["Fill"], TValue(TDocument{{"Color", 0}, {"Opacity", 0.3f}}));
}

TEST_F(Annotations, CopyAllTheirKeysButApplyOnlyTheirStyleToOthers) {
    for (const TKind& kind : std::span(kKinds).subspan(1)) {
        TVVisualContent& other = Add(kind.Type, Root);
        const TDocument before = other.Save();
        TDocument changed = before;
        for (const std::string& key : kind.Keys) changed.Set(key, Changed(before[key]));
        TVMedia& source = *TVMedia::CreateClass(kind.Type, Root);
        source.Open(changed, false);
        const TDocument applied = source.Save();

        source.ApplyToAll(kApplyTransitionIn, applyToMovie);
        EXPECT_EQ(other.Save(), before);
        source.ApplyToAll(kApplyAnnotationStyle, applyToMovie);
        for (const std::string& key : kind.Keys) {
            const bool isStyle = std::ranges::count(kind.StyleKeys, key) > 0;
            EXPECT_TRUE(key == "Segments" || applied[key] != before[key]) << key << " is not read";
            EXPECT_EQ(other.Save()[key], (isStyle ? applied : before)[key]) << other.Title() << ' ' << key;
            EXPECT_EQ(source.Duplicate().Save()[key], applied[key]) << other.Title() << ' ' << key;
        }
    }
}

TEST_F(Annotations, TakeTheDefaultForAnUnknownOrdinalAndRefuseAWrongType) {
    for (const TKind& kind : kKinds) {
        const TDocument good = Add(kind.Type, Root).Save();
        for (const std::string& key : kind.Keys) {
            const auto open = [&](const TValue& value) {
                TDocument doc = good;
                doc.Set(key, value);
                TVMedia& item = *TVMedia::CreateClass(kind.Type, Root);
                item.Open(doc, false);
                return item.Save();
            };
            const bool isOrdinal = good[key].Is<std::int32_t>() && key != "Color";
            if (isOrdinal) {
                EXPECT_THAT((std::array{open(-1), open(7), open(256)}), testing::Each(good)) << key;
            }
            if (isOrdinal || !good[key].IsNumber()) {
                EXPECT_THROW(open("text"), EDocumentError) << key;
            }
        }
    }
}

TEST_F(Annotations, AreAsBeforeAfterACancelledDragOfAnyHandle) {
    for (const TKind& kind : kKinds) {
        TVVisualContent& item = Add(kind.Type, Root);
        Skew(item);
        const TDocument before = item.Save();
        const TShot look(item);
        for (const TVHandle* handle : item.Handles().Items()) {
            if (!handle->Visible) continue;
            DragTo(*handle, handle->Point() + TPointF{-43, -31});
            EXPECT_NE(item.Save(), before) << item.Title();
            const TShot fillsTheCaches(item);
            item.RestoreClone();
            EXPECT_EQ(item.Save(), before) << item.Title();
            EXPECT_EQ(TShot(item).Image(), look.Image()) << item.Title();
        }
    }
}

TEST_F(Annotations, AreCaughtByARubberBandThatHoldsThemAndNeverWhenScaledToNothing) {
    for (const TKind& kind : kKinds) {
        TVVisualContent& item = Add(kind.Type, Root);
        EXPECT_TRUE(item.IntersectsWith({-400, -400, 400, 400}, {})) << item.Title();
        EXPECT_TRUE(item.IntersectsWith({-5, -400, 5, 400}, {})) << item.Title();
        EXPECT_FALSE(item.IntersectsWith({-400, -400, 400, 400}, TMatrix::Translation(900, 0))) << item.Title();

        item.StoredBasic().Scale = 0;
        EXPECT_FALSE(item.TestHit({}, {})) << item.Title();
        EXPECT_FALSE(item.IntersectsWith({-400, -400, 400, 400}, {})) << item.Title();
    }
}

TEST_F(Annotations, DrawInFromNothingToTheirFinishedPicture) {
    for (const TKind& kind : kKinds) {
        if (kind.Type == mediaCircleSpotlight) continue;
        TVVisualContent& item = Add(kind.Type, Root);
        Skew(item);
        EXPECT_TRUE(TShot(item, 0).IsBlank()) << item.Title();
        EXPECT_NE(TShot(item, 0.5f).Image(), TShot(item, 1).Image()) << item.Title();
        // The step gets its number only when it has arrived.
        if (kind.Type == mediaStep) continue;
        // The mask of a sliding text grazes its outermost glyphs.
        EXPECT_LE(LargestDifference(TShot(item, 1).Image(), TShot(item).Image()), 32) << item.Title();
    }
}

/// One row for each item: moments of its transition in, and last the item at rest.
QImage ContactSheet(const std::vector<TVVisualContent*>& items, QSize cell) {
    constexpr float kMoments[] = {0.12f, 0.28f, 0.45f, 0.6f, 0.75f, 0.9f, 1.5f};
    const TVRenderingScope rendering(renderingExport);
    QImage sheet(cell.width() * std::ssize(kMoments), cell.height() * std::ssize(items), QImage::Format_RGB32);
    QPainter painter(&sheet);
    for (int row = 0; row < std::ssize(items); ++row) {
        TVGroup scene;
        auto& item = dynamic_cast<TVVisualContent&>(items[row]->DuplicateInto(scene));
        item.SetSpan(0, 3000);
        item.TransitionIn().Duration = 1000;
        item.TransitionIn().Ease = ttlinearTween;
        for (int column = 0; column < std::ssize(kMoments); ++column) {
            scene.Playhead = kMoments[column] * 1000;
            const TRectF frame = TRectF::From(QRectF({}, cell));
            const auto paint = [&](TDeviceContext& context) {
                context.Fill(frame, TLinearGradient{{}, frame.BottomRight(), ToColorF(0xB07840), ToColorF(0x70A860)});
                TD2DCanvas canvas(context);
                scene.PaintChildrenTo(canvas, TMatrix::Translation(frame.CenterPoint()));
            };
            painter.drawImage(column * cell.width(), row * cell.height(), Painted(cell, paint));
        }
        const auto cellAt = [&](int column) {
            return sheet.copy({{column * cell.width(), row * cell.height()}, cell});
        };
        EXPECT_EQ(cellAt(2) == cellAt(6), item.MediaType() == mediaCircleSpotlight) << item.Title();
    }
    return sheet;
}

TEST_F(Annotations, PlayTheirDrawInAsTheDefaultTransition) {
    std::vector<TVVisualContent*> titles{&Root.Add<TVText>()};
    for (int style = TVTitle::styleBorderNone; style <= TVTitle::styleBorderTopAndBottom; ++style) {
        TVTitle& title = Root.Add<TVTitle>();
        title.Style = static_cast<TVTitle::TVTitleStyle>(style);
        title.SetHeight(60);
        title.TextFormat().SetTextAlignment(TTextAlignment::Center);
        title.TextFormat().SetParagraphAlignment(TParagraphAlignment::Center);
        titles.push_back(&title);
    }
    KeepShot("annotations-titles", ContactSheet(titles, {240, 90}));

    std::vector<TVVisualContent*> pointers;
    const TPointF anchors[] = {{95, 75}, {-100, -75}, {-95, 70}};
    for (int shape = 0; shape < std::ssize(anchors); ++shape) {
        TVCallout& callout = Root.Add<TVCallout>();
        callout.AnchorShape = static_cast<TVCallout::TVCalloutAnchorShape>(shape);
        callout.SetAnchorPoint(anchors[shape]);
        TVPopup& popup = Root.Add<TVPopup>();
        popup.SetShape(static_cast<TVPopup::TVPopupShape>(shape));
        popup.SetAnchorPoint(anchors[shape]);
        popup.FillOutlineMode = foFillAndOutline;
        pointers.insert(pointers.end(), {&callout, &popup});
    }
    KeepShot("annotations-pointers", ContactSheet(pointers, {240, 190}));

    std::vector<TVVisualContent*> shapes;
    for (int type = mediaLine; type <= kLastMediaType; ++type) {
        TVVisualContent& item = Add(static_cast<TVMediaType>(type), Root);
        item.StoredBasic().Scale = type == mediaArrow || type == mediaSketch ? 0.8f : 0.5f;
        if (auto* paint = dynamic_cast<TVFillOutline*>(&item); paint && type != mediaSketch) {
            paint->FillOutlineMode = foFillAndOutline;
        }
        shapes.push_back(&item);
    }
    KeepShot("annotations-shapes", ContactSheet(shapes, {240, 116}));
}

}  // namespace
