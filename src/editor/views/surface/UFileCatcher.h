// Takes the files of a drag, from another program or from the media library.
#pragma once

#include <QStringList>

class QDropEvent;

struct TFileCatcher {
    /// The local files that the drag carries, in its order. With any, the drag is accepted, and otherwise refused.
    static QStringList Catch(QDropEvent& event);
};
