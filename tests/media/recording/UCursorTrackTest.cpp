#include "media/recording/UCursorTrack.h"

#include "platform/base/UFiles.h"
#include "platform/document/UBson.h"
#include "support/UTestRecording.h"
#include "support/UTestSupport.h"

namespace {

QImage Square(QColor color) {
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

TDocument StoredTrack() {
    return {
        {"Header", TArray{std::int64_t{0}, std::int64_t{40}}},
        {"Data", TArray{TDocument{{"X", 1}, {"Y", 2}, {"I", 0}}, TDocument{{"X", -3}, {"Y", 4}, {"I", 0}}}},
        {"LeftClick", TArray{}},
        {"LeftClickData", TArray{}},
        {"RightClick", TArray{std::int64_t{40}}},
        {"RightClickData", TArray{TDocument{{"X", -3}, {"Y", 4}}}},
        {"Pointers",
         TArray{TDocument{{"HotspotX", 5}, {"HotspotY", 6}, {"Data", QByteArray("\0\0\xff\xff", 4).repeated(1024)}}}}};
}

TCursorTrack LoadWith(const char* key, const TValue& value) {
    TDocument stored = StoredTrack();
    stored.Set(key, value);
    ReplaceFile(ScratchPath("desktop.cursors"), ToBson(stored));
    return LoadCursorTrack(ScratchPath("desktop.cursors"));
}

}  // namespace

TEST(CursorTrack, WritesAndReadsTheStoredForm) {
    TCursorTrack track{.Samples = {{0, 1, 2, 0}, {40, -3, 4, 0}}, .RightClicks = {{40, -3, 4}}};
    track.Pointers.Push(5, 6, Square(Qt::red));
    const QString fileName = ScratchPath("Desktop.cursors");

    SaveCursorTrack(fileName, track);

    EXPECT_EQ(ReadFile(fileName), ToBson(StoredTrack()));
    EXPECT_EQ(ReadFile(fileName), HandWrittenTrack(track));
    EXPECT_EQ(LoadCursorTrack(fileName), track);
}

TEST(CursorTrack, ReadsATrackThatAnotherWriterMade) {
    // The arrow, the I-beam and the arrow again, with a click of each button.
    TCursorTrack track{.Samples = {{0, 10, 20, 0}, {33, 11, 21, 1}, {66, 11, 21, 1}, {99, -5, 700, 0}},
                       .LeftClicks = {{33, 11, 21}},
                       .RightClicks = {{66, 11, 21}}};
    track.Pointers.Push(0, 0, Square(Qt::black));
    track.Pointers.Push(4, 9, Square(Qt::white));
    ReplaceFile(ScratchPath("Foreign.cursors"), HandWrittenTrack(track));

    EXPECT_EQ(LoadCursorTrack(ScratchPath("Foreign.cursors")), track);
}

TEST(CursorTrack, ACutOrDamagedFileIsRefusedOrTrustworthy) {
    TCursorTrack track{
        .Samples = {{0, 1, 2, 0}, {40, 3, 4, 1}}, .LeftClicks = {{40, 3, 4}}, .RightClicks = {{40, 3, 4}}};
    track.Pointers.Push(0, 0, Square(Qt::red));
    track.Pointers.Push(1, 1, Square(Qt::blue));
    const QByteArray whole = HandWrittenTrack(track);
    const QString fileName = ScratchPath("Damaged.cursors");
    const auto load = [&](const QByteArray& bytes) {
        QFile file(fileName);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        return LoadCursorTrack(fileName);
    };

    // Every place of the structure, and the first and last byte of each picture.
    std::vector<qsizetype> places;
    for (qsizetype at = 0; at < whole.size(); ++at) places.push_back(at);
    for (const TCursorsPointer& pointer : track.Pointers.Items()) {
        const qsizetype start = whole.indexOf(pointer.Save()["Data"].AsBinary());
        std::erase_if(places, [&](qsizetype at) { return at > start && at < start + TCursorsPointer::DataSize - 1; });
    }

    for (const qsizetype length : places) EXPECT_THROW(load(whole.left(length)), EError) << length;
    // Every byte spoilt in turn.
    int trusted = 0;
    int refused = 0;
    for (const qsizetype at : places) {
        for (const char spoilt : {'\x00', '\x01', '\x7f', '\xff'}) {
            QByteArray bytes = whole;
            bytes[at] = spoilt;
            try {
                const TCursorTrack read = load(bytes);
                ++trusted;
                ASSERT_FALSE(read.Samples.empty()) << at;
                for (const TCursorSample& sample : read.Samples) {
                    ASSERT_TRUE(sample.PointerIndex >= 0 && sample.PointerIndex < std::ssize(read.Pointers.Items()))
                        << at;
                }
                for (const auto* list : {&read.LeftClicks, &read.RightClicks}) {
                    ASSERT_TRUE(std::ranges::is_sorted(*list, {}, &TCursorClick::Time)) << at;
                }
                ASSERT_TRUE(std::ranges::is_sorted(read.Samples, {}, &TCursorSample::Time)) << at;
            } catch (const EError&) {
                ++refused;
            }
        }
    }
    EXPECT_GT(trusted, 0);
    EXPECT_GT(refused, 0);
}

TEST(CursorTrack, StoresEachPointerOnce) {
    TCursorsPointerCollection pointers;
    QImage spotted = Square(Qt::red);
    spotted.setPixel(31, 31, 0);

    EXPECT_EQ(pointers.Push(0, 0, Square(Qt::red)), 0);
    EXPECT_EQ(pointers.Push(0, 0, spotted), 1);
    EXPECT_EQ(pointers.Push(0, 1, Square(Qt::red)), 2);
    EXPECT_EQ(pointers.Push(0, 0, Square(Qt::red)), 0);
}

TEST(CursorTrack, RefusesWhatPlaybackCouldTripOver) {
    const struct {
        const char* key;
        TValue value;
    } cases[] = {
        {"Header", TArray{0}},
        {"Header", TArray{40, 0}},
        {"Header", TArray{-1, 0}},
        {"Header", TArray{0, std::int64_t{1} << 62}},
        {"Data", TArray{TDocument{{"I", 0}}, TDocument{{"I", 1}}}},
        {"Data", TArray{TDocument{{"I", -1}}, TDocument{}}},
        {"RightClickData", TArray{}},
        {"LeftClick", {}},
        {"Pointers", TArray{7}},
    };
    for (const auto& [key, value] : cases)
        EXPECT_THROW(LoadWith(key, value), EDocumentError) << testing::PrintToString(value);
}

TEST(CursorTrack, AShortPointerEndsTransparent) {
    const TCursorTrack track = LoadWith("Pointers", TArray{TDocument{{"Data", QByteArray(4, '\xff')}}});

    EXPECT_EQ(track.Pointers.Items()[0].Image().pixel(0, 0), 0xFFFFFFFF);
    EXPECT_EQ(track.Pointers.Items()[0].Image().pixel(1, 0), 0u);
}
