#include "model/packages/UZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>

#include <sys/stat.h>
#include <zip.h>

#include "platform/base/UFiles.h"
#include "platform/base/UHandle.h"

namespace {

// Media files are compressed already: the highest level takes much longer and gains next to nothing.
constexpr zip_uint32_t kDeflateLevel = 1;
constexpr qsizetype kCopyBlockSize = 1 << 20;

using TArchive = THandle<zip_t, zip_discard>;
using TArchiveFile = THandle<zip_file_t, zip_fclose>;
using TSource = THandle<zip_source_t, zip_source_free>;

[[noreturn]] void Fail(const char* verb, const QString& name, const QString& reason) {
    throw EZipError(QString("Cannot %1 \"%2\". %3").arg(verb, name, reason));
}

TArchive OpenArchive(const QString& fileName, int flags, const char* verb) {
    int code = 0;
    TArchive archive(zip_open(QFile::encodeName(fileName).constData(), flags, &code));
    if (archive) return archive;

    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    Fail(verb, fileName, reason);
}

TSource MakeSource(zip_t* archive, const TZipEntry& entry) {
    if (const auto* bytes = std::get_if<QByteArray>(&entry.Content)) {
        return TSource(zip_source_buffer(archive, bytes->constData(), bytes->size(), 0));
    }
    // The library reads its sources only while closing, and cannot say then which one has failed.
    QFile file(std::get<QString>(entry.Content));
    if (!file.open(QIODevice::ReadOnly)) Fail("open file", file.fileName(), file.errorString());
    return TSource(zip_source_file(archive, QFile::encodeName(file.fileName()).constData(), 0, 0));
}

void AddEntry(zip_t* archive, const TZipEntry& entry) {
    TSource source = MakeSource(archive, entry);
    const zip_int64_t index =
        source ? zip_file_add(archive, entry.Name.toUtf8().constData(), source.get(), ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) Fail("pack", entry.Name, zip_strerror(archive));
    std::ignore = source.release();  // The archive owns it now.
    if (zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, kDeflateLevel) < 0) {
        Fail("pack", entry.Name, zip_strerror(archive));
    }
}

/// The file that the library writes the archive to: our own temporary, which replaces the package once complete. The
/// library's own temporary would be left beside the package by a kill, under a name that the next save cannot tell.
class TArchiveTarget {
public:
    explicit TArchiveTarget(const QString& fileName) : FFile(fileName) { zip_error_init(&FError); }
    ~TArchiveTarget() { zip_error_fini(&FError); }
    TArchiveTarget(const TArchiveTarget&) = delete;
    TArchiveTarget& operator=(const TArchiveTarget&) = delete;

    static zip_int64_t Command(void* self, void* data, zip_uint64_t length, zip_source_cmd_t command) {
        return static_cast<TArchiveTarget*>(self)->Do(data, length, command);
    }
    /// Why the file could not be written; empty when something else failed.
    const QString& Failure() const { return FFailure; }

private:
    zip_int64_t Do(void* data, zip_uint64_t length, zip_source_cmd_t command) {
        switch (command) {
            case ZIP_SOURCE_SUPPORTS: return ZIP_SOURCE_SUPPORTS_WRITABLE;
            // A new archive, as the library knows a missing file: nothing of the old package is read.
            case ZIP_SOURCE_STAT: return Refuse(ZIP_ER_READ, ENOENT);
            case ZIP_SOURCE_BEGIN_WRITE: return Checked(FFile.Open());
            case ZIP_SOURCE_WRITE: {
                const auto size = static_cast<qint64>(length);
                return Checked(FFile.Temporary().write(static_cast<const char*>(data), size) == size) < 0 ? -1 : size;
            }
            case ZIP_SOURCE_SEEK_WRITE: return SeekWrite(data, length);
            case ZIP_SOURCE_TELL_WRITE: return FFile.Temporary().pos();
            case ZIP_SOURCE_COMMIT_WRITE: return Checked(FFile.Commit());
            case ZIP_SOURCE_ROLLBACK_WRITE: FFile.Cancel(); return 0;
            case ZIP_SOURCE_ERROR: return zip_error_to_data(&FError, data, length);
            case ZIP_SOURCE_FREE: return 0;
            default: return Refuse(ZIP_ER_OPNOTSUPP);
        }
    }

    zip_int64_t SeekWrite(void* data, zip_uint64_t length) {
        const auto* args = ZIP_SOURCE_GET_ARGS(zip_source_args_seek_t, data, length, &FError);
        if (!args) return -1;
        QFile& file = FFile.Temporary();
        const qint64 from = args->whence == SEEK_SET ? 0 : args->whence == SEEK_CUR ? file.pos() : file.size();
        return Checked(file.seek(from + args->offset));
    }

    zip_int64_t Checked(bool done) {
        if (done) return 0;
        FFailure = FFile.ErrorString();
        return Refuse(ZIP_ER_WRITE);
    }

    zip_int64_t Refuse(int code, int systemCode = 0) {
        zip_error_set(&FError, code, systemCode);
        return -1;
    }

    TReplacingFile FFile;
    zip_error_t FError;
    QString FFailure;
};

bool IsLink(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
    return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

/// By the rules of any system: stored paths are also tried with "\" as a separator.
bool LeadsOutside(const QString& name) {
    static const QRegularExpression rootOrParent(R"(^([A-Za-z]:)?[/\\]|(^|[/\\])\.\.([/\\]|$))");
    return name.contains(rootOrParent);
}

QStringList CheckedNames(zip_t* archive, const QString& fileName) {
    QStringList names;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
        const QString name = zip_get_name(archive, index, ZIP_FL_ENC_GUESS);
        if (name.isEmpty() || LeadsOutside(name) || IsLink(archive, index)) {
            Fail("unpack", fileName, QString("The entry \"%1\" is not a file inside the package.").arg(name));
        }
        names.append(name);
    }
    return names;
}

void ExtractFile(zip_t* archive, zip_uint64_t index, const QString& path) {
    const TArchiveFile source(zip_fopen_index(archive, index, 0));
    if (!source) Fail("unpack", path, zip_strerror(archive));
    QFile target(path);
    if (!target.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) Fail("create file", path, target.errorString());

    QByteArray block(kCopyBlockSize, Qt::Uninitialized);
    while (const zip_int64_t size = zip_fread(source.get(), block.data(), block.size())) {
        if (size < 0) Fail("unpack", path, zip_file_strerror(source.get()));
        if (target.write(block.constData(), size) != size) Fail("create file", path, target.errorString());
    }
}

}  // namespace

void WriteZipArchive(const QString& fileName, const std::vector<TZipEntry>& entries) {
    // Nothing touches the disk before the close, which fills the target and then puts it in place of the file.
    TArchiveTarget target(fileName);
    zip_error_t error;
    zip_error_init(&error);
    const TSource source(zip_source_function_create(TArchiveTarget::Command, &target, &error));
    TArchive archive(source ? zip_open_from_source(source.get(), ZIP_CREATE | ZIP_TRUNCATE, &error) : nullptr);
    const QString reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!archive) Fail("create file", fileName, reason);
    zip_source_keep(source.get());  // The archive holds it too, and frees it with itself.

    for (const TZipEntry& entry : entries) AddEntry(archive.get(), entry);
    if (zip_close(archive.get()) < 0) {
        Fail("create file", fileName, target.Failure().isEmpty() ? zip_strerror(archive.get()) : target.Failure());
    }
    std::ignore = archive.release();  // Closing has freed it.
}

void ExtractZipArchive(const QString& fileName, const QString& folder) {
    const TArchive archive = OpenArchive(fileName, ZIP_RDONLY, "open file");
    const QStringList names = CheckedNames(archive.get(), fileName);
    try {
        CreateFolder(folder);
        for (qsizetype index = 0; index < names.size(); ++index) {
            const QString path = WithTrailingSlash(folder) + names[index];
            CreateFolder(QFileInfo(path).path());
            if (!path.endsWith('/')) ExtractFile(archive.get(), index, path);
        }
    } catch (...) {
        QDir(folder).removeRecursively();
        throw;
    }
}
