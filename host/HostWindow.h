#pragma once

#include "host/HostOptions.h"

namespace engine
{
class Application;
}

// Runs the frame loop in a window on the wall clock until the window closes.
// Answers the process's exit code.
[[nodiscard]] int runWindow(const HostOptions& options, engine::Application& application);
