#include "editor/shell/library/UVDragObject.h"

#include <QMimeData>
#include <QWidget>

#include "editor/shell/library/UVThumbCollection.h"
#include "editor/views/UVShellServices.h"
#include "support/UTestSupport.h"

namespace {

TEST(LibraryDrag, CarriesTheFileInItsOwnFormatUnderHalfTheThumbnail) {
    QWidget control;
    TVThumb thumb;
    QImage image(260, 146, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::blue);
    thumb.SetImage("/library/Ünïcode name.png", image);

    TVDragObject drag(control, &thumb, "/library/Ünïcode name.png");
    for (const auto& [ratio, size] : {std::pair{1.0, QSize(130, 73)}, {1.5, QSize(195, 110)}}) {
        TVDragObject fresh(control, &thumb, drag.Filename());
        const QPixmap& picture = fresh.DragImage(ratio);
        EXPECT_EQ(picture.size(), size) << ratio;
        EXPECT_EQ(picture.deviceIndependentSize().toSize(), QSize(130, 73)) << ratio;
    }
    const std::unique_ptr<QMimeData> data(drag.MimeData());
    EXPECT_EQ(data->formats(), QStringList({kLibraryDragFormat}));
    EXPECT_EQ(QString::fromUtf8(data->data(kLibraryDragFormat)), "/library/Ünïcode name.png");

    // With the picture beside it, the pointer is a plain arrow; without, the desktop's drag cursor.
    EXPECT_FALSE(drag.DragCursor().isNull());
    TVDragObject bare(control, nullptr, "/library/Sound.wav");
    EXPECT_TRUE(bare.DragImage(1).isNull());
    EXPECT_TRUE(bare.DragCursor().isNull());
}

}  // namespace
