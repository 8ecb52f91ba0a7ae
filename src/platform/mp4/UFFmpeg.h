// FFmpeg as C++ sees it: its headers, an owning type for each handle, its error texts and its way of naming files.
#pragma once

#include <QByteArray>
#include <QString>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "platform/base/UHandle.h"

/// Closes the context's file, if it still has one, and frees it. A writer closes the file itself, to see it fail.
void FreeOutputContext(AVFormatContext* context);

using TInputContext = THandle<AVFormatContext, avformat_close_input>;
using TOutputContext = THandle<AVFormatContext, FreeOutputContext>;
using TCodecContext = THandle<AVCodecContext, avcodec_free_context>;
using TPacket = THandle<AVPacket, av_packet_free>;
using TFrame = THandle<AVFrame, av_frame_free>;
using TScaler = THandle<SwsContext, sws_freeContext>;
using TResampler = THandle<SwrContext, swr_free>;
using TAudioFifo = THandle<AVAudioFifo, av_audio_fifo_free>;

/// Both throw `std::bad_alloc`.
TPacket MakePacket();
TFrame MakeFrame();

/// Named options for a call that opens something.
class TFFmpegOptions {
public:
    TFFmpegOptions() = default;
    ~TFFmpegOptions() { av_dict_free(&FOptions); }
    TFFmpegOptions(const TFFmpegOptions&) = delete;
    TFFmpegOptions& operator=(const TFFmpegOptions&) = delete;

    void Set(const char* name, const char* value) { av_dict_set(&FOptions, name, value, 0); }
    void Set(const char* name, int value) { av_dict_set_int(&FOptions, name, value, 0); }
    AVDictionary** Address() { return &FOptions; }

private:
    AVDictionary* FOptions = nullptr;
};

/// What a negative result means, in words.
QString FFmpegErrorText(int error);

/// The name to open a file by, so that no part of its path is taken for a protocol.
QByteArray FFmpegUrl(const QString& fileName);

/// Keeps FFmpeg off the terminal: failures reach the user as texts. Called before anything is opened, on any thread.
void SilenceFFmpegLog();
