// A movie saved as Demo.qpx in the scratch folder, and a way to run an export of it to its end.
#pragma once

#include <optional>

#include "editor/export/UVExporters.h"
#include "model/groups/UVGroup.h"
#include "model/movie/UVMovie.h"
#include "support/UTestSupport.h"

enum TTestFormat { testMP4, testWEBM, testWMV, testGIF, testPNG };

struct ExportTest : testing::Test {
    ExportTest() { EXPECT_TRUE(Movie.SaveAs(ScratchPath("Demo.qpx"))) << Movie.LastError(); }

    /// Starts the exporter and waits for its finish, collecting its progress.
    TVExportErrorCode Run(TVExporter& exporter) {
        std::optional<TVExportErrorCode> result;
        exporter.OnProgress = [this](float progress) { Progress.push_back(progress); };
        exporter.OnFinish = [&result](TVExportErrorCode code) { result = code; };
        exporter.Start();
        EXPECT_TRUE(exporter.Running());
        EXPECT_TRUE(WaitUntil([&] { return result.has_value(); }));
        EXPECT_FALSE(exporter.Running());
        return result.value_or(exportFailed);
    }

    /// The exporter of that format, as the editor makes it, once it has run. The result is in `Result`.
    std::unique_ptr<TVExporter> Export(TTestFormat format, float stillTime = 0) {
        Movie.Formats().Index = format;
        std::unique_ptr<TVExporter> exporter = CreateExporter(Movie, stillTime);
        Result = Run(*exporter);
        return exporter;
    }

    QString Output(const QString& folder, const QString& name) const {
        return ScratchPath("Demo/" + folder + '/' + name);
    }

    TVMovie Movie;
    TVGroup& Root = Movie.Root();
    std::vector<float> Progress;
    std::optional<TVExportErrorCode> Result;
};
