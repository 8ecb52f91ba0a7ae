// Recording a voice-over while the movie plays silently.
#pragma once

class TVButtonRec;
class TVMeter;

/// Follows the button: what is recorded between its start and its stop becomes an audio clip at the playhead.
class TNarration {
public:
    TNarration(TVButtonRec& button, TVMeter& meter);
    ~TNarration();
    TNarration(const TNarration&) = delete;
    TNarration& operator=(const TNarration&) = delete;

    /// Keeps what was recorded.
    void Stop();

private:
    void Start();
    void Finish();
    void ShowMeter(bool isShown);

    TVButtonRec& FButton;
    TVMeter& FMeter;
};
