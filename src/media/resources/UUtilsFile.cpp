#include "media/resources/UUtilsFile.h"

#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <array>
#include <span>

#include "media/recording/URecordInfo.h"
#include "platform/base/UFiles.h"

namespace {

using TExtensions = std::span<const char* const>;

constexpr std::array kImageExtensions{".bmp", ".png", ".jpg", ".jpeg", ".gif"};
constexpr std::array kVideoExtensions{".mp4", ".webm", ".wmv", ".avi", ".mkv", ".mpeg", ".flv", ".mov"};
constexpr std::array kAudioExtensions{".wav", ".mp4a", ".mp3", ".aac", ".wma", ".flac"};

bool HasExtension(const QString& fileName, TExtensions extensions) {
    return std::find(extensions.begin(), extensions.end(), LowerExtension(fileName)) != extensions.end();
}

QString Filter(const QString& title, std::initializer_list<TExtensions> lists) {
    QStringList patterns;
    for (const TExtensions extensions : lists) {
        for (const char* extension : extensions) patterns << QString("*") + extension;
    }
    return QString("%1 (%2)").arg(title, patterns.join(' '));
}

}  // namespace

bool IsImageFile(const QString& fileName) {
    return HasExtension(fileName, kImageExtensions);
}

bool IsVideoFile(const QString& fileName) {
    return HasExtension(fileName, kVideoExtensions);
}

bool IsAudioFile(const QString& fileName) {
    return HasExtension(fileName, kAudioExtensions);
}

bool IsProjectFile(const QString& fileName) {
    return LowerExtension(fileName) == ".qpx";
}

bool IsLibraryFile(const QString& fileName) {
    return LowerExtension(fileName) == ".qpx-lib";
}

bool IsRecordInfoFile(const QString& fileName) {
    return QFileInfo(fileName).fileName().toLower() == kRecordInfoFileName;
}

QString CursorsFileName(const QString& videoFileName) {
    return videoFileName.chopped(LowerExtension(videoFileName).size()) + ".cursors";
}

bool HasCursorsFile(const QString& fileName) {
    return IsVideoFile(fileName) && FileExists(CursorsFileName(fileName));
}

bool AreAllImageFiles(const QStringList& fileNames) {
    return fileNames.size() > 1 && std::ranges::all_of(fileNames, IsImageFile);
}

std::int64_t FileSizeOf(const QString& fileName) {
    const QFileInfo file(fileName);
    return file.isFile() ? file.size() : 0;
}

QString FormatByteSize(std::int64_t size) {
    constexpr std::array kUnits{"Bytes", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};
    constexpr double kStep = 1024;
    double value = static_cast<double>(size);
    std::size_t unit = 0;
    for (; value > kStep; value /= kStep) ++unit;
    // Up to two decimals, with the decimal separator that the user's numbers have elsewhere, and no grouping.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(std::round(value * 100) / 100, 'f', QLocale::FloatingPointShortest) + ' ' + kUnits[unit];
}

QString ReplaceInvalidFileNameChars(const QString& text, QChar replacement) {
    const auto isInvalid = [](QChar c) { return c < u' ' || QStringView(u"\"*/:<>?\\|").contains(c); };
    QString result = text;
    std::ranges::replace_if(result, isInvalid, replacement);
    return result;
}

QString GetMediaFilesFilter() {
    return Filter("All Media Files", {kImageExtensions, kVideoExtensions, kAudioExtensions});
}

QString GetImageFilesFilter() {
    return Filter("Image Files", {kImageExtensions});
}

QString GetVideoFilesFilter() {
    return Filter("Video Files", {kVideoExtensions});
}

QString GetAudioFilesFilter() {
    return Filter("Audio Files", {kAudioExtensions});
}
