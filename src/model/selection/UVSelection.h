// What is selected in one group. The lists follow the selected flags of its items, transitions and actions.
#pragma once

#include <QString>
#include <vector>

class TVAction;
class TVGroup;
class TVMedia;
class TVSender;
class TVTransition;

class TVSelection {
public:
    explicit TVSelection(TVGroup& group) : FGroup(group) {}
    TVSelection(const TVSelection&) = delete;
    TVSelection& operator=(const TVSelection&) = delete;

    // In the order of selecting. Copy a list before a loop that selects or deselects.
    const std::vector<TVMedia*>& Medias() const { return FMedias; }
    const std::vector<TVTransition*>& Transitions() const { return FTransitions; }
    const std::vector<TVAction*>& Actions() const { return FActions; }

    // The only one of its list, else null.
    TVMedia* Media() const;
    TVTransition* Transition() const;
    TVAction* Action() const;

    /// For `TVMedia::AnnounceSelection` alone: lists or drops the sender, whose selected flag has changed.
    void Update(const TVSender& sender);

    /// Orders `Medias` by start time.
    void Sort();
    void DeleteMedias();
    void DeleteActions();
    /// Drops the selected items into their timeline rows. Blocks for about a third of a second.
    void Animate();

    /// Writes copies of the selected items as a library item, starting at time 0 and centred on the origin.
    /// False, with no `LastError`, when nothing is selected.
    [[nodiscard]] bool Save(const QString& fileName);
    const QString& LastError() const { return FLastError; }

private:
    TVGroup& FGroup;
    std::vector<TVMedia*> FMedias;
    std::vector<TVTransition*> FTransitions;
    std::vector<TVAction*> FActions;
    QString FLastError;
};
