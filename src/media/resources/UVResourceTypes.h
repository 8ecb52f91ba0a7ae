// The kinds of media file that a movie can use.
#pragma once

enum TVResourceType { resourceNone, resourceImage, resourceVideo, resourceAudio };
