// Which streams of a media file a reader or a writer takes.
#pragma once

#include "platform/base/UEnumSet.h"

enum TFFmpegChannel { channelVideo, channelAudio };

using TFFmpegChannels = TEnumSet<TFFmpegChannel>;
