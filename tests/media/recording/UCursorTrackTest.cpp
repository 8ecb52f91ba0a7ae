#include "media/recording/UCursorTrack.h"

#include "platform/base/UFiles.h"
#include "platform/document/UBson.h"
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
    EXPECT_EQ(LoadCursorTrack(fileName), track);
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
