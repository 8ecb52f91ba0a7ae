#include "editor/shell/library/UVThumbCollection.h"

#include <QFile>

#include "foundation/settings/UVApp.h"
#include "platform/base/UFiles.h"
#include "platform/document/UBson.h"
#include "support/UTestClip.h"
#include "support/UTestSupport.h"

namespace {

QImage Pixels(QSize size, QRgb color) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

TDocument Entry(const QString& fileName, int width, int height, qsizetype bytes) {
    return {{"Filename", fileName}, {"Width", width}, {"Height", height}, {"Data", QByteArray(bytes, '\x7f')}};
}

TEST(ThumbCollection, KeepsItsPicturesAndTheirNamesFromRunToRun) {
    const QString cache = ScratchPath("Data/thumbs.cache");
    const QString picture = MakePicture("Pictures/Sky Blue.png");
    const QString other = MakePicture("Pictures/sky blue.png");
    {
        TVThumbCollection thumbs(cache);
        EXPECT_EQ(thumbs.Count(), 0);
        thumbs.AllocThumb().SetImage(picture, Pixels({3, 2}, qRgba(10, 20, 30, 255)));
        thumbs.AllocThumb().SetImage(other, Pixels({1, 1}, qRgba(0, 0, 0, 0)));
    }
    TVThumbCollection thumbs(cache);
    ASSERT_EQ(thumbs.Count(), 2);
    // Two names that differ in case are two files.
    EXPECT_EQ(thumbs.Find(picture), 0);
    EXPECT_EQ(thumbs.Find(other), 1);
    EXPECT_EQ(thumbs.Find(picture.toLower()), TVThumbCollection::kNone);
    EXPECT_EQ(thumbs.At(0)->Image(), Pixels({3, 2}, qRgba(10, 20, 30, 255)));
    EXPECT_EQ(thumbs.At(0)->Bytes().size(), 3 * 2 * 4);

    const TDocument stored = ParseBson(ReadFile(cache));
    const TDocument first = stored["Files"].AsArray().at(0).AsDocument();
    std::vector<std::string> keys;
    for (const TMember& member : first.Members()) keys.push_back(member.Name);
    EXPECT_EQ(keys, std::vector<std::string>({"Filename", "Width", "Height", "Data", "Modified"}));
}

TEST(ThumbCollection, ForgetsThePictureOfAFileThatChangedButTrustsAnOlderCache) {
    const QString cache = ScratchPath("thumbs.cache");
    const QString changed = MakePicture("Changed.png");
    const QString older = MakePicture("Older.png");
    ReplaceFile(cache, ToBson({{"Files", TArray{Entry(older, 1, 1, 4)}}}));
    {
        TVThumbCollection thumbs(cache);
        thumbs.AllocThumb().SetImage(changed, Pixels({1, 1}, 0));
        EXPECT_EQ(thumbs.FindCurrent(changed), 1);
        QFile file(changed);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(file.fileTime(QFileDevice::FileModificationTime).addSecs(60),
                                     QFileDevice::FileModificationTime));
    }
    TVThumbCollection thumbs(cache);
    ASSERT_EQ(thumbs.Count(), 2);
    EXPECT_EQ(thumbs.FindCurrent(older), 0) << "an entry that noted no time";
    EXPECT_EQ(thumbs.FindCurrent(changed), TVThumbCollection::kNone);
    // Its place stays, empty, so that the positions handed out still hold; the file no longer has it.
    EXPECT_EQ(thumbs.Count(), 2);
    EXPECT_EQ(thumbs.At(1)->Width(), 0);
    thumbs.Save();
    EXPECT_EQ(ParseBson(ReadFile(cache))["Files"].AsArray().size(), 1u);
}

TEST(ThumbCollection, StoresThePicturesOfTheDepotUnderItsMacro) {
    const QString cache = ScratchPath("thumbs.cache");
    {
        TVThumbCollection thumbs(cache);
        thumbs.AllocThumb().SetImage(VApp().DirLibrary() + "Shapes/Star.png", Pixels({2, 2}, 0));
        thumbs.AllocThumb().SetImage(VApp().DirTools() + "Texts/Title.qpx-lib", Pixels({2, 2}, 0));
    }
    const TArray files = ParseBson(ReadFile(cache))["Files"].AsArray();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].AsDocument()["Filename"].AsString(), "%lib%Shapes/Star.png");
    EXPECT_EQ(files[1].AsDocument()["Filename"].AsString(), "%tools%Texts/Title.qpx-lib");
}

TEST(ThumbCollection, DropsWhatIsDamagedOrGoneAndWritesItselfAnew) {
    const QString cache = ScratchPath("thumbs.cache");
    const QString kept = MakePicture("Kept.png");
    const QString gone = MakePicture("Gone.png");
    const TDocument doc = {{"Files", TArray{Entry(kept, 2, 2, 16), Entry(kept, 2, 2, 15), Entry(kept, 0, 5, 0),
                                            Entry(gone, 1, 1, 4), TValue("not an entry"), Entry(kept, 1, 1, 4)}}};
    ReplaceFile(cache, ToBson(doc));
    ASSERT_TRUE(QFile::remove(gone));
    {
        TVThumbCollection thumbs(cache);
        ASSERT_EQ(thumbs.Count(), 2);
        EXPECT_EQ(thumbs.At(0)->Width(), 2);
        EXPECT_EQ(thumbs.At(1)->Width(), 1);
    }
    EXPECT_EQ(ParseBson(ReadFile(cache))["Files"].AsArray().size(), 2u);

    // A cache that is no document at all costs only the time to picture every file again.
    for (const QByteArray& damage : {QByteArray("not bson"), ToBson(doc).left(40), ToBson({{"Files", 3}})}) {
        ReplaceFile(cache, damage);
        {
            TVThumbCollection thumbs(cache);
            EXPECT_EQ(thumbs.Count(), 0) << damage.toHex().toStdString();
            thumbs.AllocThumb().SetImage(kept, Pixels({1, 1}, 0));
        }
        EXPECT_EQ(TVThumbCollection(cache).Count(), 1);
    }
}

}  // namespace
