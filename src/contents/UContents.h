// The kinds of item that a movie can hold.
#pragma once

/// Makes every kind known to `TVMedia::CreateClass`. Called at start-up, before any movie or library item is opened.
void RegisterContents();
