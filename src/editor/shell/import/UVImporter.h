// Turning files into items of the edited group. Each import is one undo step, and ends with `messageObjectAdded`.
#pragma once

#include <QStringList>
#include <functional>

#include "editor/views/UVShellServices.h"

class TVAudio;
class TVGroup;
class TVImage;
class TVScreen;
class TVVideo;

/// Items go to the playhead, and `point` is in the group's coordinates. The result says whether any item was added;
/// an import that adds none leaves the undo history and the movie's modified mark as they were.
/// A malformed library item or recording is reported in a message box and leaves the movie as it was; a media file
/// that cannot be loaded joins the resource collection's errors.
class TVImporter {
public:
    /// Whatever the file is. With `preview`, a picture is shown for cropping first.
    static bool ImportFile(const QString& fileName, bool preview, TPointF point = {});

    static bool ImportImage(const QString& fileName, bool preview, TPointF point);
    static bool ImportVideo(const QString& fileName, TPointF point) { return InsertVideo(fileName, {}, point); }
    static bool ImportScreen(const QString& fileName, TPointF point) { return InsertScreen(fileName, {}, point); }
    /// `text` is what the file speaks, when it was made from a text.
    static bool ImportAudio(const QString& fileName, const QString& text = {});
    /// One group that shows the pictures one after another.
    static bool ImportImageSequence(const QStringList& fileNames);
    /// The items of a library file as one group, or its single item as itself.
    static bool ImportLibrary(const QString& fileName, TPointF point);
    /// The recording that a "record.info" describes, after what the group holds. An empty movie takes its size.
    static bool ImportSessions(const QString& fileName);

    static bool InsertImage(const QString& fileName, const TVCropAndFlip& crop, TPointF point);
    static bool InsertVideo(const QString& fileName, const TVCropAndFlip& crop, TPointF point);
    static bool InsertScreen(const QString& fileName, const TVCropAndFlip& crop, TPointF point);

    // A new child without a row, titled after its file. Null when the file cannot be loaded, and then the group is
    // left as it was. Once the file is loaded, and before the clip joins the group, they call `beforeJoining`.
    static TVGroup& NewGroup(TVGroup& group, float start, const QString& title);
    static TVScreen* NewScreen(TVGroup& group, float start, const QString& fileName,
                               const std::function<void()>& beforeJoining = {});
    static TVVideo* NewVideo(TVGroup& group, float start, const QString& fileName,
                             const std::function<void()>& beforeJoining = {});
    static TVImage* NewImage(TVGroup& group, float start, const QString& fileName,
                             const std::function<void()>& beforeJoining = {});
    static TVAudio* NewAudio(TVGroup& group, float start, const QString& fileName,
                             const std::function<void()>& beforeJoining = {});
};
