#include "contents/cursors/UVCursorEffects.h"

#include "foundation/settings/UVApp.h"

void TVCursorCustom::Open(const TDocument& doc) {
    Enabled = doc["Enabled"].ToBoolean();
    Size = doc["Size"].ToSingle();
    Color = doc["Color"].ToInteger();
    Opacity = doc["Opacity"].ToSingle();
    OutlineSize = doc["OutlineSize"].ToSingle();
    OutlineColor = doc["OutlineColor"].ToInteger();
}

TDocument TVCursorCustom::Save() const {
    return {{"Enabled", Enabled},
            {"Size", Size},
            {"Color", Color},
            {"Opacity", Opacity},
            {"OutlineSize", OutlineSize},
            {"OutlineColor", OutlineColor}};
}

QString TVCursorSound::Folder() {
    return VApp().DirSounds() + "Clicks/";
}

QString TVCursorSound::Path() const {
    return Folder() + Filename.mid(std::max(Filename.lastIndexOf('/'), Filename.lastIndexOf('\\')) + 1);
}

void TVCursorSound::Open(const TDocument& doc) {
    Enabled = doc["Enabled"].ToBoolean();
    Filename = doc["Filename"].ToString({});
    Volume = doc["Volume"].ToSingle();
}

TDocument TVCursorSound::Save() const {
    return {{"Enabled", Enabled}, {"Filename", Filename}, {"Volume", Volume.Get()}};
}

void TVCursorShadow::Open(const TDocument& doc) {
    Enabled = doc["Enabled"].ToBoolean();
    Angle = doc["Angle"].ToSingle();
    Color = doc["Color"].ToInteger();
    Offset = doc["Offset"].ToSingle();
    Opacity = doc["Opacity"].ToSingle();
    Blur = doc["Blur"].ToSingle();
}

TDocument TVCursorShadow::Save() const {
    return {{"Enabled", Enabled}, {"Angle", Angle},     {"Color", Color},
            {"Offset", Offset},   {"Opacity", Opacity}, {"Blur", Blur}};
}

void TVCursorHighlight::Open(const TDocument& doc) {
    Enabled = doc["Enabled"].ToBoolean();
    Color = doc["Color"].ToInteger();
    Radius = doc["Radius"].ToSingle();
    Blur = doc["Blur"].ToSingle();
    Opacity = doc["Opacity"].ToSingle();
}

TDocument TVCursorHighlight::Save() const {
    return {{"Enabled", Enabled}, {"Color", Color}, {"Radius", Radius}, {"Blur", Blur}, {"Opacity", Opacity}};
}

void TVCursorRings::Open(const TDocument& doc) {
    Enabled = doc["Enabled"].ToBoolean();
    Color = doc["Color"].ToInteger();
    Radius = doc["Radius"].ToSingle();
    Opacity = doc["Opacity"].ToSingle();
    Duration = doc["Duration"].ToSingle();
    Size = doc["Size"].ToSingle(TVCursorRings{}.Size);
}

TDocument TVCursorRings::Save() const {
    return {{"Enabled", Enabled}, {"Color", Color},       {"Radius", Radius},
            {"Opacity", Opacity}, {"Duration", Duration}, {"Size", Size}};
}

void TVCursorSettings::OpenCursorKeys(const TDocument& doc) {
    CursorsVisible = doc["CursorsVisible"].ToBoolean();
    CursorsScale = doc["CursorsScale"].ToSingle();
    CursorsOpacity = doc["CursorsOpacity"].ToSingle();
    CursorsCustom.Open(doc["CursorsCustom"].AsDocument());
    CursorsLeftClickSound.Open(doc["CursorsLeftClickSound"].AsDocument());
    CursorsShadow.Open(doc["CursorsShadow"].AsDocument());
    CursorsHighlight.Open(doc["CursorsHighlight"].AsDocument());
    CursorsLeftClickRings.Open(doc["CursorsLeftClickRings"].AsDocument());
    CursorsRightClickRings.Open(doc["CursorsRightClickRings"].AsDocument());
}

void TVCursorSettings::SaveCursorKeys(TDocument& doc) const {
    doc.Set("CursorsVisible", CursorsVisible);
    doc.Set("CursorsScale", CursorsScale);
    doc.Set("CursorsOpacity", CursorsOpacity);
    doc.Set("CursorsCustom", CursorsCustom.Save());
    doc.Set("CursorsLeftClickSound", CursorsLeftClickSound.Save());
    doc.Set("CursorsShadow", CursorsShadow.Save());
    doc.Set("CursorsHighlight", CursorsHighlight.Save());
    doc.Set("CursorsLeftClickRings", CursorsLeftClickRings.Save());
    doc.Set("CursorsRightClickRings", CursorsRightClickRings.Save());
}
