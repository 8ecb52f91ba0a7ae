#include "platform/mp4/UFFmpeg.h"

#include <QFileInfo>
#include <mutex>
#include <new>

void FreeOutputContext(AVFormatContext* context) {
    if (!(context->oformat->flags & AVFMT_NOFILE)) avio_closep(&context->pb);
    avformat_free_context(context);
}

TPacket MakePacket() {
    TPacket packet(av_packet_alloc());
    if (!packet) throw std::bad_alloc();
    return packet;
}

TFrame MakeFrame() {
    TFrame frame(av_frame_alloc());
    if (!frame) throw std::bad_alloc();
    return frame;
}

QString FFmpegErrorText(int error) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof text);
    return QString::fromUtf8(text);
}

QByteArray FFmpegUrl(const QString& fileName) {
    return "file:" + QFileInfo(fileName).absoluteFilePath().toUtf8();
}

void SilenceFFmpegLog() {
    static std::once_flag once;
    std::call_once(once, av_log_set_level, AV_LOG_QUIET);
}
