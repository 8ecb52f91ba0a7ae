#include "support/UTestPrograms.h"

#include <QCoreApplication>

#include "platform/base/UFiles.h"
#include "support/UTestWait.h"

QString BuiltProgram(const QString& name) {
    return QCoreApplication::applicationDirPath() + '/' + name;
}

TProgramSpy::TProgramSpy(const QString& fileName) : FLogFileName(fileName + ".arguments") {
    ReplaceFile(fileName, R"(#!/bin/sh
for argument; do printf '%s\n' "$argument"; done > "$0.part"
mv "$0.part" "$0.arguments"
)");
    QFile::setPermissions(fileName, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

std::optional<QStringList> TProgramSpy::AwaitArguments() const {
    if (!WaitUntil([this] { return FileExists(FLogFileName); })) return std::nullopt;
    QStringList lines = QString::fromUtf8(ReadFile(FLogFileName)).split('\n');
    lines.removeLast();
    return lines;
}
