#include "controls/frames/URecentFrame.h"

#include <QFileInfo>

#include "controls/lists/UVListBox.h"
#include "controls/popups/UVForm.h"
#include "foundation/settings/UVConfig.h"
#include "platform/base/UFiles.h"

namespace {

constexpr int kWidth = 147;
constexpr int kMaxRows = 10;

}  // namespace

TRecentFrame& TRecentFrame::Execute(TVForm& sender) {
    QStringList movies = editor::VConfig().RecentMovies();
    movies.removeIf(std::not_fn(FileExists));
    return Execute(sender, movies);
}

TRecentFrame& TRecentFrame::Execute(TVForm& sender, const QStringList& movies) {
    return *new TRecentFrame(sender, movies);
}

TRecentFrame::TRecentFrame(TVForm& sender, const QStringList& movies)
    : TListFrame(sender, "lsbRecent", kWidth), FMovies(movies) {
    List().OnSelect = [this](int index) { Select(index); };
    List().CustomDraw = [this](int index, bool, TColor&, TColor& fontColor) {
        if (FMovies[index] == FFilename) fontColor = kGray;
    };
    FillList();
}

void TRecentFrame::SetParams(const QString& filename, TEvent<const QString&> open) {
    FFilename = filename;
    FOpen = std::move(open);
}

void TRecentFrame::FillList() {
    for (const QString& movie : FMovies) List().AddItem(QFileInfo(movie).completeBaseName());
    FitForm(FormHeight(kMaxRows));
}

void TRecentFrame::Select(int index) {
    // Closed first, because opening a movie may ask a question or fail.
    Form().ForceClose();
    if (FMovies[index] != FFilename) FOpen(FMovies[index]);
}
