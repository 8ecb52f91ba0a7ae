#include "support/UTestFilesBeside.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "support/UTestSupport.h"

namespace {

/// Written without the programs' own file code, which is what the tests look at.
void Plant(const QString& fileName, const QByteArray& content) {
    QDir().mkpath(QFileInfo(fileName).path());
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size()) << fileName;
}

QByteArray ContentOf(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

QStringList TemporariesOf(const QFileInfo& target) {
    return target.dir().entryList({'.' + target.fileName() + ".*.wrenfold-tmp"}, QDir::Files | QDir::Hidden);
}

}  // namespace

TFilesBeside::TFilesBeside(const QString& target) : FTarget(target) {
    for (const char* tail : {".backup", ".2024v1", ".bak"}) FKept.append(target + tail);
    for (const QString& kept : FKept) Plant(kept, "the user's own " + QFileInfo(kept).suffix().toUtf8());
    const QFileInfo file(target);
    Plant(file.dir().filePath('.' + file.fileName() + ".Kill3d.wrenfold-tmp"), "half a save");
}

void TFilesBeside::ExpectKeptAndTidied() const {
    for (const QString& kept : FKept) {
        EXPECT_EQ(ContentOf(kept), "the user's own " + QFileInfo(kept).suffix().toUtf8()) << kept;
    }
    EXPECT_THAT(TemporariesOf(QFileInfo(FTarget)), testing::IsEmpty()) << FTarget;
}
