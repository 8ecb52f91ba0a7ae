#include "recorder/encoding/UVSession.h"

#include <QDir>

#include "foundation/settings/UVApp.h"
#include "platform/base/UFiles.h"
#include "recorder/encoding/UDiskReserve.h"

namespace recorder {
namespace {

// Enough for hundreds of sessions.
constexpr int kInfoReserveBytes = 256 * 1024;

bool IsFree(const QString& dir) {
    const QFileInfo entry(dir);
    return !entry.exists() ||
           (entry.isDir() && QDir(dir).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System));
}

}  // namespace

int TVSession::Index() const {
    return FCollection.Items().IndexOf(this);
}

QString TVSession::GetFilename(const QString& name, const QString& ext) const {
    const int number = Index() + 1;
    return FCollection.Dir() + name + (number > 1 ? '-' + QString::number(number) : QString()) + '.' + ext;
}

TVSessionCollection::TVSessionCollection() = default;

TVSessionCollection::~TVSessionCollection() {
    FInfoReserve.reset();
    if (!FDir.isEmpty()) QDir().rmdir(FDir);
}

QString TVSessionCollection::GetRecordingDir() {
    const QString base = VApp().DirRecordings() + TVApp::Today();
    QString candidate = base;
    for (int i = 1; !IsFree(candidate); ++i) candidate = base + '-' + QString::number(i);
    return WithTrailingSlash(candidate);
}

void TVSessionCollection::CreateDir() {
    if (FDir.isEmpty()) FDir = GetRecordingDir();
    CreateFolder(FDir);
}

std::int64_t TVSessionCollection::Duration() const {
    std::int64_t total = 0;
    for (const TVSession* session : FItems) total += session->Duration;
    return total;
}

TVSession& TVSessionCollection::Add() {
    TVSession& session = FItems.Add(std::make_unique<TVSession>(*this));
    CreateDir();
    if (!FInfoReserve) FInfoReserve = std::make_unique<TDiskReserve>(FDir, kInfoReserveBytes);
    return session;
}

void TVSessionCollection::Save() {
    CreateDir();
    TRecordInfo info;
    for (const TVSession* session : FItems) info.push_back(*session);
    FInfoReserve.reset();
    SaveRecordInfo(Filename(), info);
}

void TVSessionCollection::DeleteAll() {
    QStringList files;
    for (const TVSession* session : FItems) files += session->Files;
    if (!FDir.isEmpty()) files += Filename();
    Clear();

    QStringList failures;
    for (const QString& name : files) {
        if (QFile file(name); !file.remove() && file.exists()) {
            failures += QString("Cannot delete \"%1\". %2").arg(name, file.errorString());
        }
    }
    if (!failures.isEmpty()) throw EFileError(failures.join('\n'));
}

}  // namespace recorder
