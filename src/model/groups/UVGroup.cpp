#include "model/groups/UVGroup.h"

#include <QScopeGuard>

#include "foundation/canvas/UD2DCanvas.h"
#include "foundation/math/UUtilsMath.h"
#include "model/selection/UVSelection.h"

TVGroup::TVGroup() : FSelection(std::make_unique<TVSelection>(*this)) {
    FType = mediaGroup;
    FPages = {propActionContent};
    FIcon = QChar(0xF31B);
    FEthnicColor = 0x888800;
    FMaker = Make<TVGroup>;
    TVActionContent::FinishConstruction();
}

TVGroup::~TVGroup() {
    // An inner group has been announced by its parent.
    if (!Group()) Dispose();
    Clear();
}

QString TVGroup::DefaultTitle() const {
    return QStringLiteral("Group");
}

TVMedia& TVGroup::Adopt(std::unique_ptr<TVMedia> child) {
    child->FGroup = this;
    return FChildren.Add(std::move(child));
}

void TVGroup::Delete(TVMedia& child) {
    child.Dispose();
    FChildren.Extract(&child);
}

void TVGroup::Clear() {
    while (TVMedia* last = FChildren.Last()) Delete(*last);
}

void TVGroup::Sort() {
    FChildren.SortBy(&TVMedia::A);
}

bool TVGroup::IsWithin(const TVMedia& item) const {
    return this == &item || (Group() && Group()->IsWithin(item));
}

float TVGroup::ChildrenDuration() const {
    float duration = 0;
    for (const TVMedia* child : FChildren) duration = std::max(duration, child->B());
    return duration;
}

void TVGroup::Open(const TDocument& doc, bool loadResources) {
    if (Group()) TVActionContent::Open(doc, loadResources);
    if (doc.Contains("Bookmarks")) FBookmarks.Open(doc["Bookmarks"].AsArray());
    if (doc.Contains("Children")) OpenChildren(doc["Children"].AsArray(), loadResources);
    Arrange(false);
}

void TVGroup::OpenJson(const QByteArray& text, bool loadResources) {
    const TDocument rest =
        ParseJson(text, {"Children"}, [&](const TValue& element) { OpenChild(element, loadResources); });
    Open(rest, loadResources);
}

void TVGroup::ReopenJson(const QByteArray& text, bool loadResources) {
    std::vector<std::unique_ptr<TVMedia>> leaving;
    leaving.reserve(FChildren.Count());
    while (TVMedia* last = FChildren.Last()) {
        last->Dispose();
        std::unique_ptr<TVMedia> child = FChildren.Extract(last);
        // An inner group's children are announced now, as its destructor would have them.
        if (auto* group = dynamic_cast<TVGroup*>(child.get())) group->Clear();
        leaving.push_back(std::move(child));
    }
    const TDocument rest = ParseJson(text, {"Children"}, [&](const TValue& element) {
        if (!leaving.empty()) leaving.pop_back();
        OpenChild(element, loadResources);
    });
    leaving.clear();
    Open(rest, loadResources);
}

void TVGroup::OpenChildren(const TArray& array, bool loadResources) {
    for (const TValue& element : array) OpenChild(element, loadResources);
}

void TVGroup::OpenChild(const TValue& element, bool loadResources) {
    const TDocument& doc = element.AsDocument();
    const int ordinal = doc["_type"].AsInteger();
    TVMedia* child = CreateClass(EnumFromOrdinal(ordinal, kLastMediaType, mediaNone), *this);
    if (!child) throw EDocumentError(QStringLiteral("Unknown kind of item (%1)").arg(ordinal));

    auto dropHalfRead = qScopeGuard([&] { Delete(*child); });
    child->Open(doc, loadResources);
    dropHalfRead.dismiss();
}

TDocument TVGroup::Save() const {
    TDocument doc = SaveWithoutChildren();
    if (!FChildren.IsEmpty()) doc.Set("Children", SaveChildren());
    return doc;
}

QByteArray TVGroup::SaveJson() const {
    TJsonWriter writer;
    WriteJson(writer);
    return writer.Finish();
}

void TVGroup::SaveJson(const TJsonTextSink& sink) const {
    TJsonWriter writer(sink);
    WriteJson(writer);
    writer.Finish();
}

void TVGroup::WriteJson(TJsonWriter& writer) const {
    const TDocument own = SaveWithoutChildren();
    for (const auto& [name, value] : own.Members()) writer.Add(name, value);
    if (!FChildren.IsEmpty()) {
        writer.BeginArray("Children");
        for (const TVMedia* child : FChildren) writer.AddElement(child->Save());
        writer.EndArray();
    }
}

TDocument TVGroup::SaveWithoutChildren() const {
    TDocument doc = TVActionContent::Save();
    if (FBookmarks.Available()) doc.Set("Bookmarks", FBookmarks.Save());
    return doc;
}

TArray TVGroup::SaveChildren() const {
    TArray array;
    array.reserve(FChildren.Count());
    for (const TVMedia* child : FChildren) array.emplace_back(child->Save());
    return array;
}

void TVGroup::Assign(const TVMedia& source) {
    if (const auto* group = dynamic_cast<const TVGroup*>(&source)) {
        Playhead = group->Playhead;
        FBookmarks.Assign(group->FBookmarks);
        for (const TVMedia* child : group->FChildren.ToVector()) child->DuplicateInto(*this);
    }
    TVActionContent::Assign(source);
}

void TVGroup::SelectAll() {
    for (TVMedia* child : FChildren.ToVector()) child->SetSelected(true);
}

void TVGroup::UnselectAll() {
    for (TVMedia* child : FChildren.ToVector()) child->SetSelected(false);
}

void TVGroup::CloneAll() {
    for (TVMedia* child : FChildren) child->Clone();
    FBookmarks.Clone();
}

void TVGroup::RestoreCloneAll() {
    for (TVMedia* child : FChildren) child->RestoreClone();
    FBookmarks.RestoreClone();
    Sort();
}

std::optional<float> TVGroup::EarlyEnd() const {
    const float end = ChildrenDuration();
    return InRangeExclusive(end, 0, Duration()) ? std::optional(end) : std::nullopt;
}

void TVGroup::GetTimelineSnapValues(std::vector<float>& values) const {
    TVActionContent::GetTimelineSnapValues(values);
    if (const std::optional<float> end = EarlyEnd()) values.push_back(A() + *end);
}

void TVGroup::GetTimelineInsideSnapValues(std::vector<float>& values) const {
    TVActionContent::GetTimelineInsideSnapValues(values);
    values.push_back(A() + ChildrenDuration());
}

void TVGroup::DrawTimelineInsideTo(TD2DCanvas& canvas, const TRectF& rect, float pixelsPerMill) const {
    TVActionContent::DrawTimelineInsideTo(canvas, rect, pixelsPerMill);
    if (const std::optional<float> end = EarlyEnd()) {
        canvas.SetPen(kBlack, 1, TPenStyle::Dash);
        canvas.DrawVerticalLine(rect.Left + *end * pixelsPerMill, rect.Top, rect.Bottom);
    }
}
