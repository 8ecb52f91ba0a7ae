// Other programs, run by a test: tools that answer, and servers that live as long as their object.
#pragma once

#include <QProcess>
#include <QStringList>

struct TToolResult {
    int ExitCode = -1;
    QByteArray Output;
    QByteArray Errors;
};

/// Runs the program to its end. The event loop stands still meanwhile.
TToolResult TryTool(const QString& program, const QStringList& arguments, const QByteArray& input = {});

/// As `TryTool`, but gives the output, and throws when the program fails.
QByteArray RunTool(const QString& program, const QStringList& arguments, const QByteArray& input = {});

/// A program that ends with this object, and with the test process however that ends.
class TChildProcess : public QProcess {
public:
    /// Throws when the program cannot start. Its error output is thrown away unless `showErrors` is set.
    TChildProcess(const QString& program, const QStringList& arguments, bool showErrors = false);
    ~TChildProcess() override;
};
