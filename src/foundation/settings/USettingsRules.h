// The rules that the settings of all three programs share.
#pragma once

#include <QStringList>
#include <functional>

#include "platform/document/UDocument.h"

/// Hands the file's document to `read`. False, with nothing thrown, when the file is missing or damaged.
bool ReadSettingsFile(const QString& fileName, const std::function<void(const TDocument&)>& read);

/// For the end of the program, when nobody is left to tell: a failure is only logged.
void SaveSettingsAtExit(const std::function<void()>& save) noexcept;

/// `stored` while it names one of `devices` in any letter case, else the first device, else nothing.
QString PresentDevice(const QString& stored, const QStringList& devices);

/// Moves or adds `entry` to the front of a newest-first list of at most `limit` entries.
template <class TList>
void PushRecent(TList& list, typename TList::value_type entry, int limit) {
    list.erase(std::remove(list.begin(), list.end(), entry), list.end());
    list.insert(list.begin(), std::move(entry));
    if (std::ssize(list) > limit) list.resize(limit);
}
