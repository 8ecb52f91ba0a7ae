// The page that presents an exported movie: a template of the depot with its placeholders filled.
#pragma once

#include <QString>
#include <vector>

/// The templates keep every placeholder in text or in a quoted attribute, never in a script or a style sheet.
class TVTemplate {
public:
    /// UTF-8, or UTF-16 with a byte-order mark. Throws `EFileError`.
    void SetTemplate(const QString& fileName);

    /// Every `key`, in any letter case, is to show `value` as plain text. A key inside a value stays as it is.
    void Replace(const QString& key, const QString& value);
    /// As `Replace`, for the address of a file beside the page.
    void ReplaceWithLink(const QString& key, const QString& fileName);

    QString Text() const;
    /// As UTF-8, replacing the file atomically. Throws `EFileError`.
    void Save(const QString& fileName) const;

private:
    struct TPlaceholder {
        QString Key;
        QString Html;
    };

    QString FText;
    std::vector<TPlaceholder> FPlaceholders;
};
