// The settings of the transition styles.
#pragma once

class TVForm;
class TVTransitionStyle;

/// Fills a form that is dropping down with the frame for that kind of style. The form closes when the item dies.
void ShowProperties(TVTransitionStyle& style, TVForm& form);
