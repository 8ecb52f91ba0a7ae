// An item that shows a picture file, for tests of what the movie model does with media.
#pragma once

#include "model/boxes/UVResourceContent.h"
#include "model/groups/UVGroup.h"

/// It is stored as a `mediaImage`.
class TTestPictureClip : public TVResourceContent {
public:
    TTestPictureClip();

    QString DefaultTitle() const override { return QStringLiteral("Clip"); }
    void PaintContentTo(TD2DCanvas& canvas, const TMatrix& m) override;
};

/// Writes a small picture of one colour at that `ScratchPath`, and gives the path.
QString MakePicture(const QString& name, TColor color = kRed);

/// A clip that stretches the file over 200 by 100 at the origin, with transitions that take no time.
/// Also registers the class.
TTestPictureClip& AddClip(TVGroup& group, const QString& fileName);

/// The clips of the group and of the groups inside it, in the order of saving.
std::vector<TTestPictureClip*> ClipsOf(const TVGroup& group);
