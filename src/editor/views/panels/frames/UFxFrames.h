// The settings of the effects.
#pragma once

class TFx;
class TVForm;
class TVMedia;

/// Fills a form that is dropping down with the frame for that kind of effect. The form closes when `item` dies.
void ShowProperties(TFx& fx, TVMedia& item, TVForm& form);
