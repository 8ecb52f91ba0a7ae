// The drop-down list of recently opened movies, in the editor and on the start page.
#pragma once

#include <QStringList>

#include "controls/frames/UListFrame.h"

class TRecentFrame : public TListFrame {
public:
    /// Lists those of the editor's recent movies that still exist.
    static TRecentFrame& Execute(TVForm& sender);
    /// Lists these paths.
    static TRecentFrame& Execute(TVForm& sender, const QStringList& movies);

    /// `filename` is the movie that is open now, if any: it is greyed, and choosing it only closes the pop-up.
    void SetParams(const QString& filename, TEvent<const QString&> open);

private:
    TRecentFrame(TVForm& sender, const QStringList& movies);

    void FillList();
    void Select(int index);

    const QStringList FMovies;
    QString FFilename;
    TEvent<const QString&> FOpen;
};
