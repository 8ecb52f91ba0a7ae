#include "model/movie/UVMovie.h"

#include <QFileInfo>

#include "foundation/canvas/UD2DCanvas.h"
#include "foundation/settings/UVApp.h"
#include "model/groups/UVGroup.h"
#include "model/items/UStoredValues.h"
#include "model/packages/UVPackage.h"
#include "platform/base/UAttempt.h"
#include "platform/base/UFiles.h"
#include "platform/base/UNumbers.h"
#include "platform/base/UProcessWide.h"
#include "platform/document/UJson.h"

namespace {

constexpr int kFileVersion = 1;
constexpr int kDefaultWidth = 1280;
constexpr int kDefaultHeight = 720;
constexpr TColor kDefaultColor = 0x5E4934;

}  // namespace

TVMovie& VMovie() {
    return ProcessWide<TVMovie>(TTeardown::Movie);
}

TVMovie::TVMovie() : FRoot(std::make_unique<TVGroup>()) {
    FRoot->SetTitle("Movie");
    Init();
}

TVMovie::~TVMovie() = default;

TRectF TVMovie::Frame() const {
    return TRectF::Around({}, static_cast<float>(FWidth) / 2, static_cast<float>(FHeight) / 2);
}

void TVMovie::FitCanvas() {
    const TRectF bounds = FRoot->BoundsRect();
    if (FRoot->ChildrenDuration() == 0 || bounds.IsEmpty()) return;

    const TPointF center = bounds.CenterPoint();
    FRoot->TranslateChildren(-center.X, -center.Y);
    FWidth = Round(bounds.Width());
    FHeight = Round(bounds.Height());
    SetModified();
}

void TVMovie::SetModified(bool modified) {
    if (std::exchange(FModified, modified) != modified) OnModifiedChanged();
}

void TVMovie::Change(int& field, int value) {
    if (std::exchange(field, value) != value) SetModified();
}

QString TVMovie::Name() const {
    return QFileInfo(FFilename).completeBaseName();
}

QString TVMovie::Output() const {
    const TVFormat& format = FFormats.Selected();
    const QString folder = WithTrailingSlash(QFileInfo(FFilename).path());
    return folder + Name().trimmed() + '/' + format.Title() + '/' + Name() + format.Extension();
}

void TVMovie::Init() {
    Clear();
    FFilename = VApp().NewMovieFileName();
}

void TVMovie::Clear() {
    // The name goes first: whatever fails from here on, no save can reach the file of the movie that is going.
    FFilename.clear();
    FRoot->Clear();
    FRoot->Bookmarks().Init();
    FRoot->Playhead = 0;
    FWidth = kDefaultWidth;
    FHeight = kDefaultHeight;
    FColor = kDefaultColor;
    FFormats.Init();
    FCustom.Init(FWidth, FHeight);
    FPlayer.Init();
    SetModified(false);
}

void TVMovie::Assign(const TVMovie& source) {
    FRoot->Assign(*source.FRoot);
    FWidth = source.FWidth;
    FHeight = source.FHeight;
    FColor = source.FColor;
    SetModified();
}

bool TVMovie::Open(const QString& fileName, bool loadResources) {
    const QFileInfo file(fileName);
    if (!file.isFile()) {
        FLastError = QString("Cannot open file \"%1\". The file was moved, renamed or deleted.").arg(fileName);
        return false;
    }

    Clear();
    // Before the items are read, as their paths start from its folder.
    FFilename = file.absoluteFilePath();
    // Each item is made as soon as its text is read, so that a large movie's document is never held whole.
    const auto read = [&] {
        const auto openChild = [&](const TValue& child) { FRoot->OpenChild(child, loadResources); };
        Read(ParseJson(ReadFile(FFilename), {"Root", "Children"}, openChild), loadResources);
    };
    if (Attempt(FLastError, read)) return true;
    Init();
    return false;
}

void TVMovie::Read(const TDocument& doc, bool loadResources) {
    FColor = doc["Color"].ToInteger();
    FWidth = doc["Width"].ToInteger();
    FHeight = doc["Height"].ToInteger();
    FFormats.Open(doc["Formats"].AsDocument());
    FCustom.Open(doc["Custom"].AsDocument());
    FPlayer.Open(doc["Player"].AsDocument());
    FRoot->Playhead = OpenTime(doc["Playhead"]);
    if (!doc["Root"].IsNull()) FRoot->Open(doc["Root"].AsDocument(), loadResources);
}

TDocument TVMovie::Write() const {
    TDocument doc{{"Version", kFileVersion},
                  {"Color", FColor},
                  {"Width", FWidth},
                  {"Height", FHeight},
                  {"Formats", FFormats.Save()},
                  {"Custom", FCustom.Save()},
                  {"Player", FPlayer.Save()},
                  {"Playhead", FRoot->Playhead}};
    doc.Set("Root", FRoot->Save());  // The list above would copy it.
    return doc;
}

bool TVMovie::Save() {
    if (!Save(FFilename)) return false;
    SetModified(false);
    return true;
}

bool TVMovie::Save(const QString& fileName) {
    return Attempt(FLastError, [&] { SaveJsonFile(fileName, Write()); });
}

bool TVMovie::SaveAs(const QString& fileName) {
    const QString previous = std::exchange(FFilename, QFileInfo(fileName).absoluteFilePath());
    if (Save()) return true;
    FFilename = previous;
    return false;
}

bool TVMovie::SaveZip(const QString& fileName) {
    return Attempt(FLastError, [&] { SavePackage(fileName, [this] { return Write(); }); });
}

QString TVMovie::OpenZip(const QString& fileName) {
    QString project;
    Attempt(FLastError, [&] { project = UnpackPackage(fileName); });
    return project;
}

void TVMovie::PaintBackgroundTo(TD2DCanvas& canvas, const TMatrix& view) const {
    canvas.DeviceContext().SetTransform(view);
    canvas.SetBrush(FColor);
    canvas.FillRectangle(Frame());
}

void TVMovie::PaintActionContentsTo(TD2DCanvas& canvas, const TMatrix& view, TVGroup& group) {
    group.PaintChildrenTo(canvas, view);
}
