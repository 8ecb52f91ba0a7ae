#include "media/writers/UMFFastStart.h"

#include <QtEndian>

#include "platform/base/UFiles.h"
#include "support/UTestFilesBeside.h"
#include "support/UTestFullDisk.h"
#include "support/UTestSupport.h"

namespace {

QByteArray Fields(std::initializer_list<qint64> values) {
    QByteArray bytes;
    for (const qint64 value : values) {
        const quint32 field = qToBigEndian(static_cast<quint32>(value));
        bytes.append(reinterpret_cast<const char*>(&field), sizeof field);
    }
    return bytes;
}

QByteArray Box(const char* type, const QByteArray& content) {
    return Fields({content.size() + 8}) + type + content;
}

QByteArray Track(int timescale, int duration, const QByteArray& table) {
    return Box("trak",
               Box("mdia", Box("mdhd", Fields({0, 0, 0, timescale, duration, 0})) + Box("minf", Box("stbl", table))));
}

QByteArray IndexOf(const QByteArray& table) {
    return Box("moov", Track(30'000, 0, table));
}

QByteArray Index(qint64 shift, int videoDuration) {
    return Box("moov", Track(30'000, videoDuration, Box("stco", Fields({0, 2, 32 + shift, 900 + shift}))) +
                           Track(48'000, 100, Box("stco", Fields({0, 0}))));
}

const QByteArray kType = Box("ftyp", "isomisom");
// Longer than one piece of the copy.
const QByteArray kData = Box("free", "") + Box("mdat", QByteArray("media").repeated(300'000));

QStringList FilesBeside(const QString& file) {
    return QFileInfo(file).dir().entryList(QDir::Files | QDir::Hidden);
}

TEST(MP4FastStart, MovesTheIndexShiftsItsChunksAndRaisesAShortVideoDuration) {
    const struct {
        int stored, duration, expected;
    } cases[] = {{290'000, 99'999, 299'997}, {300'000, 99'999, 300'000}, {290'000, 0, 290'000}};
    const QString file = ScratchPath("a.mp4");
    ReplaceFile(ScratchPath("a.tmp"), "someone else's");
    for (const auto& [stored, duration, expected] : cases) {
        ReplaceFile(file, kType + kData + Index(0, stored) + Box("uuid", "last"));
        const TFilesBeside beside(file);
        EXPECT_TRUE(MakeMP4FastStart(file, duration));
        beside.ExpectKeptAndTidied();
        EXPECT_TRUE(ReadFile(file) == kType + Index(Index(0, 0).size(), expected) + kData + Box("uuid", "last"))
            << stored;
    }
    EXPECT_EQ(FilesBeside(file), QStringList({"a.mp4", "a.mp4.2024v1", "a.mp4.backup", "a.mp4.bak", "a.tmp"}));
}

TEST(MP4FastStart, LeavesAFileThatItCannotRewriteSafely) {
    const QByteArray head = kType + kData;
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {{"index in front", kType + Index(0, 0) + kData},
                 {"data on both sides", head + Index(0, 0) + kData},
                 {"no index", head},
                 {"truncated", (head + Index(0, 0)).chopped(1)},
                 {"size 0", kType + Fields({0}) + "mdat" + Index(0, 0)},
                 {"64-bit size", kType + Fields({1}) + "mdat" + Fields({0, 16}) + Index(0, 0)},
                 {"64-bit offsets", head + IndexOf(Box("co64", Fields({0, 1, 0, 32})))},
                 {"overflowing offset", head + IndexOf(Box("stco", Fields({0, 1, 0xFFFFFFF0})))},
                 {"too many chunks", head + IndexOf(Box("stco", Fields({0, 0x40000001, 32})))},
                 {"short table", head + IndexOf(Box("stco", ""))},
                 {"child beyond its parent", head + IndexOf(Fields({100}) + "stco")},
                 {"short track header", head + Box("moov", Box("trak", Box("mdia", Box("mdhd", ""))))}};
    const QString file = ScratchPath("a.mp4");
    EXPECT_FALSE(MakeMP4FastStart(file, 1));
    for (const auto& [what, bytes] : cases) {
        ReplaceFile(file, bytes);
        EXPECT_FALSE(MakeMP4FastStart(file, 1)) << what;
        EXPECT_TRUE(ReadFile(file) == bytes) << what;
    }
}

TEST(MP4FastStart, AFullDiskCostsNothing) {
    const QString file = ScratchPath("a.mp4");
    const QByteArray bytes = kType + kData + Index(0, 0);
    ReplaceFile(file, bytes);
    const TFullDisk disk(bytes.size() - 1);
    EXPECT_FALSE(MakeMP4FastStart(file, 0));
    EXPECT_TRUE(ReadFile(file) == bytes);
    EXPECT_EQ(FilesBeside(file), QStringList("a.mp4"));
}

}  // namespace
