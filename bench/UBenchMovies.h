// The movies that the benchmarks export and edit, built through the model as the editor builds them.
#pragma once

#include <QString>

#include "UBenchInputs.h"

class TVMovie;

/// The export formats, in the order of the movie's format list.
enum TBenchFormat { benchMP4, benchWEBM, benchWMV, benchGIF };

/// The plain recording `copies` times one after the other, with no transitions, on a 1920 x 1080 canvas.
void MakePlainMovie(TVMovie& movie, const TBenchInputs& inputs, int copies = 1);

/// The plain recording with a zoom to 150 % and back, cursor highlight and click rings, a 640 x 480 webcam inset with
/// a circle mask, border and drop shadow, and three callouts with transitions.
void MakeTutorialMovie(TVMovie& movie, const TBenchInputs& inputs);

/// A blank 1920 x 1080 movie of `count` rectangles, ten to a row of the timeline and each with an action.
void MakeItemsMovie(TVMovie& movie, int count);

/// A blank 1920 x 1080 movie of `count` rectangles, each 3 s long with an action. The first 20 lie on five rows over
/// the first 12 s, all in the timeline's view at the start and five of them on the canvas; the others follow from a
/// minute on, out of view, on the rows beside the median one.
void MakeCrowdMovie(TVMovie& movie, int count);

/// Exports the movie in `format` as the editor does, to `output`, and gives the wall time. A `b` below 0 exports it
/// whole. Throws `EError` when the export fails.
double ExportMs(TVMovie& movie, TBenchFormat format, const QString& output, float b = -1);

/// The `ffmpeg` command that transcodes `input` with the encoder settings of our export in `format`, and its time.
double ReferenceMs(TBenchFormat format, const QString& input, const QString& output);
