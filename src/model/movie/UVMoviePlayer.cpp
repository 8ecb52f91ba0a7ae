#include "model/movie/UVMoviePlayer.h"

void TVMoviePlayer::Open(const TDocument& doc) {
    Enabled = doc["Enabled"].ToBoolean();
    PlayBtn = doc["PlayBtn"].ToBoolean();
    AtEndAction = EnumFromOrdinal(doc["AtEndAction"].AsInteger(), atEndGotoURL, TVMoviePlayer().AtEndAction);
    AtEndURL = doc["AtEndURL"].ToString();
}

TDocument TVMoviePlayer::Save() const {
    return {{"Enabled", Enabled}, {"PlayBtn", PlayBtn}, {"AtEndAction", AtEndAction}, {"AtEndURL", AtEndURL}};
}
