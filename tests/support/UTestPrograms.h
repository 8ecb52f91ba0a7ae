// The suite's programs as a test meets them: the built ones, and stand-ins that only note how they were started.
#pragma once

#include <QStringList>
#include <optional>

/// A program of this build, which lies beside the test program.
QString BuiltProgram(const QString& name);

/// A script at `fileName` that writes down its arguments.
class TProgramSpy {
public:
    explicit TProgramSpy(const QString& fileName);

    /// Waits for the program to be started. Nothing when it never is.
    std::optional<QStringList> AwaitArguments() const;

private:
    QString FLogFileName;
};
