// The user's own files beside a file that the programs replace, named much as a temporary of that file could be.
#pragma once

#include <QString>
#include <QStringList>

/// Plants "<target>.backup", "<target>.2024v1" and "<target>.bak" beside `target`, and the temporary that a write of
/// it left when it was killed.
class TFilesBeside {
public:
    explicit TFilesBeside(const QString& target);

    /// Expects the user's files as they were, byte for byte, and no temporary of the target.
    void ExpectKeptAndTidied() const;

private:
    QString FTarget;
    QStringList FKept;
};
