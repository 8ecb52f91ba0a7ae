// The world a test runs in: an empty home folder of its own, no sound server, and no display unless it asks for one.
//
// A suite whose name ends in "OnDisplay" gets a private X server with a window manager; if it ends in
// "OnDisplayAtScale2", Qt also doubles every pixel. Process-wide objects are made afresh for each test.
#pragma once

#include <QGuiApplication>
#include <functional>
#include <memory>

using TMakeApplication = std::function<std::unique_ptr<QGuiApplication>(int& argc, char** argv)>;

/// `prepareTest` runs before each test, once its home folder is in place.
int RunTests(int argc, char** argv, TMakeApplication makeApplication, std::function<void()> prepareTest);
