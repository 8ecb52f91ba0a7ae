#include "platform/base/UProcesses.h"

#include <QDir>
#include <QFile>

std::vector<pid_t> ProcessDescendants(pid_t parent) {
    std::vector<pid_t> found;
    const QString tasks = QString("/proc/%1/task").arg(parent);
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children(tasks + '/' + task + "/children");
        if (!children.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray& word : children.readAll().split(' ')) {
            if (word.trimmed().isEmpty()) continue;
            found.push_back(word.trimmed().toInt());
            for (const pid_t grandchild : ProcessDescendants(found.back())) found.push_back(grandchild);
        }
    }
    return found;
}
